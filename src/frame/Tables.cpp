/*
 * Reads the stage, hint and sticker tables from tab-separated text and answers lookups in them.
 * The stages are loaded first, because hints are attached to them and stickers are matched to them
 * by tag. A fault that the checks find throws an error with the file and line, so construction
 * fails rather than leaving half a table. Lookups count from 1 and give an empty entry for a
 * number out of range.
 */
#include "frame/Tables.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "frame/MyUtil.h"

namespace pellimo {
namespace {

constexpr int kMostSaveSlots = 100;
constexpr int kMostTiles = 3;
constexpr int kGoForwardButton = 100;
constexpr int kStampPlaces = 4;
constexpr int kHintColumns = 3;
constexpr int kHighestRarity = 3;
const std::string kNone = "none";
const std::string kNothing;

[[noreturn]] void failAt(const char* file, std::size_t line, const std::string& problem) {
    throw std::runtime_error("textfile/" + std::string(file) + ":" + std::to_string(line) + ": " + problem);
}

/// One line of a table, which knows where it stands so that it can complain.
struct Row {
    const char* file;
    std::size_t line;
    std::vector<std::string> cells;

    [[noreturn]] void fail(const std::string& problem) const { failAt(file, line, problem); }

    // The whole cell must be a number within the limits: `12a`, ` 7` and `+7` are all refused.
    // `column` counts from 0 and must exist, which `readRows` has made sure of; the message counts
    // from 1.
    int number(std::size_t column, int least, int most) const {
        const std::string& text = cells[column];
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
            fail("column " + std::to_string(column + 1) + " must be a number from " + std::to_string(least) +
                 " to " + std::to_string(most) + ", not \"" + text + "\"");
        }
        return value;
    }
};

/// The rows under the header: at least one, each with all its columns.
std::vector<Row> readRows(const char* file, std::string_view text, std::size_t columns) {
    std::vector<Row> rows;
    std::size_t line = 0;
    for (auto& cells : MyUtil::textFieldToArrayArray(text, '\t')) {
        if (++line == 1) continue;
        // A row of 8 cells where 10 are needed is reported as lacking column 9. Cells beyond the
        // needed ones are accepted and not read.
        if (cells.size() < columns)
            failAt(file, line, "column " + std::to_string(cells.size() + 1) + " is empty");
        rows.push_back({file, line, std::move(cells)});
    }
    if (rows.empty()) failAt(file, line + 1, "the table has no rows");
    return rows;
}

template <typename T>
const T& entryOr(const std::vector<T>& entries, int number, const T& fallback) {
    // Number 1 is the first entry; 0, negative and too large numbers give the fallback. The result
    // is a reference, so the fallback must outlive the call, as the static ones passed here do.
    return number >= 1 && number <= std::ssize(entries) ? entries[number - 1] : fallback;
}

}  // namespace

Tables::Tables(std::string_view stageText, std::string_view hintText, std::string_view stickerText) {
    loadStageData(stageText);
    loadHintData(hintText);
    loadStickerNameData(stickerText);
}

void Tables::loadStageData(std::string_view text) {
    for (const Row& row : readRows(kStageFile, text, 10)) {
        Stage stage{.saveSlot = row.number(0, 1, kMostSaveSlots), .tag = row.cells[1], .title = row.cells[2]};
        stage.tiles = row.number(3, 1, kMostTiles);
        // The limit is the tile count just read, so the two columns must be read in this order.
        stage.firstTile = row.number(4, 1, stage.tiles);
        stage.moveButtons = row.number(5, 0, 1);
        stage.upDownButtons = row.number(6, 0, 1);
        stage.startButton = row.number(7, 0, kGoForwardButton + stage.tiles);
        stage.stampTilt = row.cells[8];
        stage.stampPlace = row.number(9, 1, kStampPlaces);

        // The range check alone would let 4 to 99 through. With 3 tiles, this leaves 0 to 3 and
        // 100 to 103.
        if (stage.startButton % kGoForwardButton > stage.tiles) row.fail("the start button is on no screen");
        if (stage.stampTilt != "left" && stage.stampTilt != "right")
            row.fail("column 9 must be left or right");
        // Save slots must be unique because the hint rows find their stage by them.
        if (std::ranges::count(stages_, stage.saveSlot, &Stage::saveSlot)) row.fail("the number is taken");
        stages_.push_back(std::move(stage));
    }
}

void Tables::loadHintData(std::string_view text) {
    constexpr int kFirstHint = 2;
    const auto rows = readRows(kHintFile, text, kFirstHint + kHintColumns);
    for (const Row& row : rows) {
        const auto owner = std::ranges::find(stages_, row.number(0, 1, kMostSaveSlots), &Stage::saveSlot);
        // Number and tag must both fit the same stage, so a row that has slipped out of step with
        // the stage table is noticed.
        if (owner == stages_.end() || owner->tag != row.cells[1])
            row.fail("no stage has this number and tag");
        if (!owner->hints.empty()) row.fail("the stage has its hints already");
        owner->hints.assign(row.cells.begin() + kFirstHint, row.cells.begin() + kFirstHint + kHintColumns);
    }
    for (const Stage& stage : stages_) {
        // A hint row fills all the columns at once, so empty hints mean that the stage had no row.
        if (stage.hints.empty()) failAt(kHintFile, rows.back().line + 1, "no row for the stage " + stage.tag);
    }
}

void Tables::loadStickerNameData(std::string_view text) {
    const auto rows = readRows(kStickerFile, text, 5);
    int stageNo = 0;
    for (Stage& stage : stages_) {
        // Counts the stage's position in the table, not its save slot, and includes the stages
        // skipped below.
        ++stageNo;
        if (stage.tag == kNone || stage.tag == "NONE") continue;
        // Stickers are numbered by stage and then by row. If the first stage has 2 and the second
        // has 3, the second stage's are numbers 3 to 5. A row whose tag fits no stage is passed
        // over, and its rarity is not checked.
        for (const Row& row : rows) {
            if (row.cells[1] != stage.tag) continue;
            stickers_.push_back({stageNo, row.cells[2], row.cells[3], row.number(4, 1, kHighestRarity)});
            ++stage.stickerCount;
        }
    }
}

int Tables::getHintNum(int stageNo) const {
    const auto& hints = stage(stageNo).hints;
    // Counts the hints before the first `none`: a stage with a hint, `none` and another hint has
    // 1. Without any `none` it is all three, and for an unknown stage 0.
    return int(std::ranges::find(hints, kNone) - hints.begin());
}

const std::string& Tables::getHintContent(int stageNo, int hintNo) const {
    return entryOr(stage(stageNo).hints, hintNo, kNothing);
}

const Tables::Stage& Tables::stage(int stageNo) const {
    static const Stage kNoStage;
    return entryOr(stages_, stageNo, kNoStage);
}

const Tables::Sticker& Tables::sticker(int stickerNo) const {
    static const Sticker kNoSticker;
    return entryOr(stickers_, stickerNo, kNoSticker);
}

}  // namespace pellimo
