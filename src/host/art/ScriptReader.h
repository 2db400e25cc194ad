#pragma once

#include "host/art/ArtNode.h"
#include "platform/timeline/ClipDefinition.h"

namespace pellimo {

/// Reads a clip's `scripts`. Its labels and children, which the scripts may name, are complete.
void addScripts(ClipDefinition& clip, const ArtNode& scripts);

}  // namespace pellimo
