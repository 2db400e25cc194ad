/*
 * Stops nested movie clips by walking down from a container, going deeper only through children
 * that are clips.
 */
#include "frame/MyFuncs.h"

#include "platform/display/MovieClip.h"

namespace pellimo::MyFuncs {

void childStop(Container& clip) {
    for (const auto& child : clip.children()) {
        if (MovieClip* inner = child->asClip()) {
            inner->stop();
            childStop(*inner);
        }
    }
}

}  // namespace pellimo::MyFuncs
