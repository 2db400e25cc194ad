#pragma once

namespace pellimo {

class Container;
class Main;

/// Fills a row of marks, `sticker1` to `sticker6`, each with the looks `_check` and `_none`: one mark for
/// every sticker of the stage, checked if it is won. Returns the last mark on show.
Container& showStickerMarks(Main& main, Container& row, int stageNo);

}  // namespace pellimo
