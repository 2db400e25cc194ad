/*
 * Sets up a row of marks from the stage's sticker count and the saved state of each sticker.
 */
#include "pop/StickerMarks.h"

#include <algorithm>

#include "frame/Main.h"
#include "frame/Tables.h"
#include "platform/display/MovieClip.h"
#include "save/Pro.h"

namespace pellimo {
namespace {

constexpr int STICKER_MAX = 6;

MovieClip& markOf(Container& row, int localNo) {
    return row.clip("sticker" + std::to_string(localNo));
}

}  // namespace

Container& showStickerMarks(Main& main, Container& row, int stageNo) {
    // Kept within the marks that the row has: a count of 0 still shows one, and 9 would show six.
    const int count = std::clamp(main._tables->getStickerNum(stageNo), 1, STICKER_MAX);
    // Goes through all six, so marks left over from a stage with more stickers are hidden.
    for (int localNo = 1; localNo <= STICKER_MAX; ++localNo) {
        MovieClip& mark = markOf(row, localNo);
        const bool won = isObtained(main.pro->getStickerStatSelectScene(stageNo, localNo));
        mark.setVisible(localNo <= count);
        mark.clip("_check").setVisible(won);
        mark.clip("_none").setVisible(!won);
    }
    return markOf(row, count);
}

}  // namespace pellimo
