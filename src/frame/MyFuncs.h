#pragma once

namespace pellimo {

class Container;

namespace MyFuncs {

/// Stops the clips below `clip`, but neither itself nor anything inside a container without a timeline.
void childStop(Container& clip);

}  // namespace MyFuncs
}  // namespace pellimo
