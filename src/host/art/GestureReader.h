#pragma once

#include "host/art/ArtNode.h"
#include "platform/puppet/Pose.h"

namespace pellimo {

/// Adds the tracks of a map of joints, such as {lean: 8, armR: {1: 0, 9: 90 back}}, to a gesture.
/// `hands` is the rig's map of hand shapes, whose order numbers them.
void readGesture(Gesture& gesture, const ArtNode& joints, int frames, const ArtNode& hands);

/// The same for the keys `pose`, `front`, `side` and `back` of a declaration.
void readGestures(std::array<Gesture, kViewCount>& views, const ArtNode& declaration, int frames,
                  const ArtNode& hands);

/// The place of `name` among the keys of a map; fails with "unknown `what`" when it is not there.
std::size_t numberAmong(const ArtNode& map, const ArtNode& name, const std::string& what);

/// Whether a channel moves the trunk, head or arms rather than the legs or the whole figure.
bool isAboveTheWaist(std::size_t channel);

}  // namespace pellimo
