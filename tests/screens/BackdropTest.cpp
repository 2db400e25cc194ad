/*
 * Boots the game at two screen shapes and, in each of three scenes, lets expectBackdrops go over
 * the dialogs and compares the count it returns.
 */
#include "screens/ScreenFixture.h"
#include "screens/SelectScene.h"
#include "screens/StickerScene.h"
#include "screens/TitleScene.h"
#include "support/Backdrops.h"

namespace pellimo {
namespace {

using BackdropTest = ScreenFixture;

TEST_F(BackdropTest, EveryDialogTakesTheTapsOfTheTallestAndTheWidestScreen) {
    // Height is about 2.16 times the width in the first size, but only 1.33 times in the second.
    for (const Size size : {Size{1170, 2532}, Size{1536, 2048}}) {
        boot({.screen = size});
        start();
        EXPECT_EQ(expectBackdrops(host->display(), switchTo<SelectScene>()), 3);
        EXPECT_EQ(expectBackdrops(host->display(), switchTo<StickerScene>()), 5);
        EXPECT_EQ(expectBackdrops(host->display(), switchTo<TitleScene>()), 1);
    }
}

}  // namespace
}  // namespace pellimo
