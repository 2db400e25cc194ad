#pragma once

namespace pellimo {

class Container;

/// Input and playback of a clip together with everything in it.
namespace Tutility {

/// Switched on again, descendants that are off themselves stay off.
void toEnabled(Container& clip, bool enabled);
void _playAllClips(Container& container);
void _stopAllClips(Container& container);

}  // namespace Tutility
}  // namespace pellimo
