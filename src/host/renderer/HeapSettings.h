#pragma once

namespace pellimo {

/// Sets how the allocator serves the whole process, for the painting threads' sake. A host calls it as it
/// starts, before any thread of its own; later calls do nothing.
void keepHeapSmall();

}  // namespace pellimo
