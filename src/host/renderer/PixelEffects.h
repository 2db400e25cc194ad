#pragma once

#include "host/renderer/Image.h"

namespace pellimo {

/// Lays a white edge, `width` pixels wide, beneath everything in the image.
void addRim(Image& image, double width);
/// Takes the colour out if asked to, then applies the transform.
void recolour(Image& image, bool grey, const ColorTransform& transform);

}  // namespace pellimo
