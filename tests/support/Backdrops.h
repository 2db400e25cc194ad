#pragma once

#include <gtest/gtest.h>

#include "frame/PopUp.h"
#include "platform/display/Display.h"

namespace pellimo {

/// Whether the popup takes the taps in the screen's far corners, on every frame of its timeline but the
/// resting first.
inline void expectCoversScreen(Display& display, PopUp& popup, bool covers = true) {
    const Rect area = display.visibleArea().grown(-1);
    for (int frame = 2; frame <= popup.totalFrames(); ++frame) {
        popup.gotoAndStop(frame);
        for (const Point corner : {Point{area.x, area.y}, Point{area.right(), area.bottom()}}) {
            const DisplayObject* target = display.targetAt(corner);
            ASSERT_EQ(target && (target == &popup || target->isBelow(popup)), covers)
                << typeid(popup).name() << " on frame " << frame;
        }
    }
}

/// Checks that every popup below `root` takes the taps while open and lets them through while closing, and
/// returns how many there are.
inline int expectBackdrops(Display& display, Container& root) {
    int count = 0;
    for (const auto& child : std::vector(root.children())) {
        auto* popup = dynamic_cast<PopUp*>(child.get());
        if (!popup) {
            if (Container* inner = child->asContainer()) count += expectBackdrops(display, *inner);
            continue;
        }
        root.raise(*popup);
        popup->_open();
        count += 1 + expectBackdrops(display, *popup);
        expectCoversScreen(display, *popup);
        popup->_close();
        expectCoversScreen(display, *popup, false);
        popup->setVisible(false);
    }
    return count;
}

}  // namespace pellimo
