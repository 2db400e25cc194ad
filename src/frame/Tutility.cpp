/*
 * Applies one playback call to a whole tree of clips, and switches a clip's input on or off as a
 * unit.
 */
#include "frame/Tutility.h"

#include "platform/display/MovieClip.h"

namespace pellimo::Tutility {
namespace {

// Parent first, then down through the children. A container that is no clip is passed over itself
// but still searched, so clips nested in it are reached.
void forEachClip(Container& container, void (MovieClip::*operation)()) {
    if (MovieClip* clip = container.asClip()) (clip->*operation)();
    for (const auto& child : container.children()) {
        if (Container* inner = child->asContainer()) forEachClip(*inner, operation);
    }
}

}  // namespace

void toEnabled(Container& clip, bool enabled) {
    clip.setPointerEnabled(enabled);
    clip.setPointerChildren(enabled);
}

void _playAllClips(Container& container) {
    forEachClip(container, &MovieClip::play);
}

void _stopAllClips(Container& container) {
    forEachClip(container, &MovieClip::stop);
}

}  // namespace pellimo::Tutility
