/*
 * Fits a phone screen into windows of other shapes and maps window points back to screen points.
 */
#include "host/desktop/Letterbox.h"

#include <gtest/gtest.h>

namespace pellimo {
namespace {

TEST(Letterbox, KeepsThePointerTrueAndOnTheScreen) {
    // The scale is 500 / 2000 = 0.25, so the picture is 250 wide and starts at 475, half of the
    // remaining 951 rounded down.
    const Letterbox wide({1000, 2000}, {1201, 500});
    EXPECT_EQ(wide.area(), (Rect{475, 0, 250, 500}));
    EXPECT_EQ(wide.toScreen({500, 100}), (Point{100, 400}));
    // Points outside are moved to the nearest pixel of the area. The last row is 499, hence 499 *
    // 4 = 1996 and not 2000.
    EXPECT_EQ(wide.toScreen({-30, 900}), (Point{0, 1996}));

    const Letterbox tall({1000, 2000}, {500, 1400});
    EXPECT_EQ(tall.area(), (Rect{0, 200, 500, 1000}));
    EXPECT_EQ(tall.toScreen({250, 700}), (Point{500, 1000}));
}

}  // namespace
}  // namespace pellimo
