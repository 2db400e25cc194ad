/*
 * Keeps the stage, hint and sticker progress in arrays indexed by save slot and carries it to and
 * from the main save store. `createPlayData` comes first, then `addToPlayData` once the tables are
 * read, and only after that do the arrays mirror the save. Most changes touch the arrays and raise
 * `soFlushFlg`, which `_loop` turns into one full `save`; hints and the end of the tutorial are
 * flushed at once. During a play, stickers are queued in `RESULT_STICKER_ARR`, and `setEndFlg`
 * records a clear and then grants them.
 */
#include "save/Pro.h"

#include <algorithm>
#include <utility>

#include "frame/Main.h"
#include "frame/Tables.h"
#include "save/MySqlLite.h"
#include "services/MyFireBase.h"

namespace pellimo {
namespace {

using enum StageStat;

// Only the width of the zero rows in a first save; the number of stickers loaded comes from the
// tables.
constexpr int STICKER_STAGE_MAX = 10;
constexpr std::size_t STICKER_NO_KETA_MAX = 3;
constexpr int kLargestTopOffset = 80;
constexpr int kStagesOpenAtFirst = 5;
constexpr int kClearsForFirstReview = 5;
constexpr int kClearsForSecondReview = 8;
constexpr int kClearsForNotice = 30;

// These keys are part of the save: after a renaming, the progress stored under the old key would
// no longer be found.
constexpr const char* kStageStats = "stageStatArr";
constexpr const char* kHints = "hintKaihoArr";
constexpr const char* kStickers = "stickerKaihoArr";
constexpr const char* kStickerHints = "stickerHintKaihoArr";

// Pairs of current and next state. No pair leads backwards, so selecting a cleared stage, which
// requests `STEP_TAIKI`, leaves it cleared.
constexpr std::pair<StageStat, StageStat> kStageSteps[] = {
    {STEP_MIKAIHO, STEP_KAIHO_TAIKI}, {STEP_KAIHO_TAIKI, STEP_NEW},   {STEP_KAIHO_TAIKI, STEP_TAIKI},
    {STEP_NEW, STEP_TAIKI},           {STEP_TAIKI, STEP_CLEAR_TAIKI}, {STEP_CLEAR_TAIKI, STEP_CLEAR},
};

StageStat readStageStat(const SaveValue& stored) {
    const auto stat = StageStat(stored.toInt());
    return stat >= STEP_MIKAIHO && stat <= STEP_CLEAR ? stat : STEP_MIKAIHO;
}

// The valid numbers have a gap, so a range check would not do: a stored 50 lies between
// `HintUnlocked` and `New` and reads as `Missing`.
StickerStat readStickerStat(const SaveValue& stored) {
    const auto stat = StickerStat(stored.toInt());
    return isObtained(stat) || stat == StickerStat::HintUnlocked ? stat : StickerStat::Missing;
}

SaveValue rowOfZeros(int count) {
    SaveValue row;
    for (int entry = 1; entry <= count; ++entry) row.element(entry) = 0;
    return row;
}

/// One row among numbers would have the whole array stored as rows, and the numbers lost at every start.
void dropRows(SaveValue& numbers) {
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        if (numbers.at(index).isArray()) numbers.element(index) = 0;
    }
}

/// The digit of an end tag only chooses the result picture.
bool isClearTag(std::string_view endTag) {
    // Drops at most one digit: "CLEAR2" counts as a clear, but "CLEAR0" and "CLEAR12" do not.
    std::string tag(endTag);
    const auto digit = tag.find_first_of(Tables::numberExp);
    if (digit != std::string::npos && tag[digit] != '0') tag.erase(digit, 1);
    return tag == "CLEAR";
}

}  // namespace

// Only the header's offset is capped. With 400 units of spare height a quarter is 100, so the
// header moves by 80 and the footer by 100.
Pro::Pro(Main& main)
    : main_(main),
      displayTopSa(std::min((main.displayHeight - Main::stageHeight) / 4, kLargestTopOffset)),
      displayBottomSa((main.displayHeight - Main::stageHeight) / 4) {}

// Loading and saving

void Pro::createPlayData() {
    auto& data = main_.so->data;
    if (data["ini"].toInt() == 0) {
        // Marks the defaults as written. A key added to the list below later on would not be set
        // in a save that already has this mark.
        data["ini"] = 1;
        for (const char* key : {"op", "ed", "review", "bgmNg", "seNg", "tutorial", "kokutiFlg", "reviewFlg",
                                "lastStageNo", "iniStage"}) {
            data[key] = 0;
        }
        for (const char* key : {kStageStats, kHints, kStickers, kStickerHints})
            data[key] = SaveValue::Array();
        main_.so->flush();
    }
    isTutorial = data["tutorial"].toInt() > 0;
    reviewFlg = ReviewStat(data["reviewFlg"].toInt());
    // Taken over unchecked, because the real number of stages is not known until `addToPlayData`;
    // `getLastStageNo` checks the range.
    lastStageNo = data["lastStageNo"].toInt();
    kokutiFlg = data["kokutiFlg"].toInt() > 0;
}

void Pro::addToPlayData() {
    STAGE_MAX = main_._tables->getStageNum();
    if (main_.so->data["iniStage"].toInt() == 0) writeStageDefaults();
    // A second load would append every sticker to `STICKER_ARR` again and double the sticker
    // count.
    if (std::exchange(iniStageFlg, true)) return;
    dropRows(main_.so->data[kStageStats]);
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) loadStage(stageNo);
    openStagesIfStuck();
}

void Pro::writeStageDefaults() {
    auto& data = main_.so->data;
    data["iniStage"] = 1;
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        const int slot = saveSlotOf(stageNo);
        data[kStageStats].element(slot) = int(stageNo <= kStagesOpenAtFirst ? STEP_TAIKI : STEP_MIKAIHO);
        data[kHints].element(slot) = rowOfZeros(kHintsPerStage);
        data[kStickers].element(slot) = rowOfZeros(STICKER_STAGE_MAX);
        data[kStickerHints].element(slot) = rowOfZeros(STICKER_STAGE_MAX);
    }
    main_.so->flush();
}

void Pro::loadStage(int stageNo) {
    auto& data = main_.so->data;
    const int slot = saveSlotOf(stageNo);
    STAGE_STAT_ARR[slot] = readStageStat(data[kStageStats].at(slot));
    for (int hintNo = 1; hintNo <= kHintsPerStage; ++hintNo) {
        HINT_KAIHO_ARR[slot][hintNo] = data[kHints].at(slot).at(hintNo).toInt() == 1;
    }
    const auto artName = main_._tables->getStageTag(stageNo) + "_STICKER_";
    // The placeholder at entry 0 lets a local number index the row directly, so a stage with 10
    // stickers has a row of 11.
    STICKER_KAIHO_ARR[slot] = {StickerStat::Missing};
    for (int localNo = 1; localNo <= main_._tables->getStickerNum(stageNo); ++localNo) {
        STICKER_KAIHO_ARR[slot].push_back(readStickerStat(data[kStickers].at(slot).at(localNo)));
        // The order of loading defines the sticker numbers: if stage 1 has 10 stickers, sticker 3
        // of stage 2 is number 13.
        STICKER_ARR.push_back({artName + std::to_string(localNo), slot, localNo});
    }
}

/// Only a first clear unlocks a stage. So after the loss of the stage states, or when stages were added
/// to a finished game, the locked ones would stay locked for ever.
void Pro::openStagesIfStuck() {
    std::vector<int> lockedSlots;
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        if (checkStageStat(stageNo) == STEP_MIKAIHO) lockedSlots.push_back(saveSlotOf(stageNo));
    }
    // A sum below `STAGE_MAX` means that some stage is open and not yet cleared, and its first
    // clear will unlock another. With 20 stages, 12 cleared and 7 locked make 19, so nothing is
    // done; 17 and 3 make 20, and the three are opened.
    if (std::ssize(lockedSlots) + clearedStages() < STAGE_MAX) return;
    if (std::ssize(lockedSlots) > kStagesOpenAtFirst) lockedSlots.resize(kStagesOpenAtFirst);
    for (const int slot : lockedSlots) STAGE_STAT_ARR[slot] = STEP_TAIKI;
}

void Pro::_loop() {
    if (soFlushFlg) save();
}

// Must not run before `addToPlayData`: the arrays would still be in their initial state and would
// overwrite the stored progress with locked stages and hints.
void Pro::save() {
    auto& data = main_.so->data;
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        const int slot = saveSlotOf(stageNo);
        data[kStageStats].element(slot) = int(STAGE_STAT_ARR[slot]);
        for (int hintNo = 1; hintNo <= kHintsPerStage; ++hintNo) {
            data[kHints].element(slot).element(hintNo) = int(HINT_KAIHO_ARR[slot][hintNo]);
        }
        for (std::size_t localNo = 1; localNo < STICKER_KAIHO_ARR[slot].size(); ++localNo) {
            data[kStickers].element(slot).element(localNo) = int(STICKER_KAIHO_ARR[slot][localNo]);
        }
    }
    main_.so->flush();
    soFlushFlg = false;
}

// Stages

int Pro::saveSlotOf(int stageNo) const {
    // The arrays by slot have 101 entries, so the result can index them without another check.
    const int slot = main_._tables->getSaveKanriNo(stageNo);
    return slot >= 1 && slot <= kLastSaveSlot ? slot : 0;
}

void Pro::setStageSelectNo(int stageNo) {
    stageSelectNo = lastStageNo = stageNo;
    // Written to the store here because `save` copies only the arrays. The call below raises the
    // flag that gets it flushed.
    main_.so->data["lastStageNo"] = stageNo;
    changeStageStat(stageNo, STEP_TAIKI);
}

int Pro::getLastStageNo() const {
    return lastStageNo >= 1 && lastStageNo <= STAGE_MAX ? lastStageNo : 1;
}

StageStat Pro::checkStageStat(int stageNo) const {
    return STAGE_STAT_ARR[saveSlotOf(stageNo)];
}

void Pro::changeStageStat(int stageNo, StageStat requested) {
    const int slot = saveSlotOf(stageNo);
    if (slot != 0 && std::ranges::count(kStageSteps, std::pair(STAGE_STAT_ARR[slot], requested)) > 0) {
        STAGE_STAT_ARR[slot] = requested;
    }
    // Raised even when the step is refused, since `setStageSelectNo` relies on it to store the
    // last stage.
    soFlushFlg = true;
}

// Any ending grants the stickers, not just a clear. The queue stays filled until
// `stickerArrReset`; a repeated ending skips what is already obtained.
void Pro::setEndFlg(std::string_view endTag) {
    if (isClearTag(endTag)) recordClear();
    grantQueuedStickers();
}

void Pro::recordClear() {
    // Set before the check, so replaying a cleared stage counts here too, while the event and the
    // unlocking below happen only on a first clear.
    interClearFlg = true;
    if (checkStageStat(stageSelectNo) != STEP_TAIKI) return;
    send("stage_clear_" + std::to_string(stageSelectNo) + "_" + main_._tables->getStageTag(stageSelectNo));
    changeStageStat(stageSelectNo, STEP_CLEAR_TAIKI);
    for (int stageNo = 1; stageNo <= STAGE_MAX; ++stageNo) {
        // One first clear unlocks one stage, the lowest locked one: with 1 to 5 open, it is stage
        // 6.
        if (checkStageStat(stageNo) == STEP_MIKAIHO) return changeStageStat(stageNo, STEP_KAIHO_TAIKI);
    }
}

void Pro::tutorialEnd() {
    // `isTutorial` means finished, so a second call does nothing. The clear goes to the current
    // stage, which must have been selected before.
    if (std::exchange(isTutorial, true)) return;
    main_.so->data["tutorial"] = 1;
    setEndFlg("CLEAR");
    save();
}

// Stickers

const Pro::Sticker* Pro::findSticker(int stickerNo) const {
    return stickerNo >= 1 && stickerNo <= getStickerMAX() ? &STICKER_ARR[stickerNo - 1] : nullptr;
}

StickerStat Pro::stickerStat(int saveSlot, int localNo) const {
    const auto& row = STICKER_KAIHO_ARR[saveSlot];
    return localNo >= 1 && localNo < std::ssize(row) ? row[localNo] : StickerStat::Missing;
}

void Pro::setStickerStat(const Sticker& sticker, StickerStat stat) {
    STICKER_KAIHO_ARR[sticker.saveSlot][sticker.localNo] = stat;
    // Writing the store as well lets `setStickerHintKaiho` flush at once without a full `save`.
    main_.so->data[kStickers].element(sticker.saveSlot).element(sticker.localNo) = int(stat);
    soFlushFlg = true;
}

void Pro::setStickerStatGameScene(int localNo) {
    const int slot = saveSlotOf(stageSelectNo);
    const auto sticker = std::ranges::find_if(
        STICKER_ARR, [&](const Sticker& each) { return each.saveSlot == slot && each.localNo == localNo; });
    if (sticker == STICKER_ARR.end() || isObtained(stickerStat(slot, localNo))) return;
    const int stickerNo = int(sticker - STICKER_ARR.begin()) + 1;
    // The insertion keeps the queue ascending and free of duplicates: 7 goes between 3 and 9, and
    // a second 7 finds itself and is left out.
    const auto place = std::ranges::lower_bound(RESULT_STICKER_ARR, stickerNo);
    if (place == RESULT_STICKER_ARR.end() || *place != stickerNo) RESULT_STICKER_ARR.insert(place, stickerNo);
    soFlushFlg = true;
}

void Pro::grantQueuedStickers() {
    for (const int stickerNo : RESULT_STICKER_ARR) {
        const auto* sticker = findSticker(stickerNo);
        if (!sticker || isObtained(getStickerStat(stickerNo))) continue;
        send("sticker_get_" + std::to_string(stickerNo));
        setStickerStat(*sticker, StickerStat::New);
    }
}

StickerStat Pro::getStickerStat(int stickerNo) const {
    const auto* sticker = findSticker(stickerNo);
    return sticker ? stickerStat(sticker->saveSlot, sticker->localNo) : StickerStat::Missing;
}

StickerStat Pro::getStickerStatSelectScene(int stageNo, int localNo) const {
    return stickerStat(saveSlotOf(stageNo), localNo);
}

void Pro::setStickerStatWatch(int stickerNo) {
    if (const auto* sticker = findSticker(stickerNo)) setStickerStat(*sticker, StickerStat::Seen);
}

void Pro::setStickerHintKaiho(int stickerNo) {
    const auto* sticker = findSticker(stickerNo);
    // Without this check, a sticker already won would fall back to `HintUnlocked`.
    if (!sticker || isObtained(getStickerStat(stickerNo))) return;
    setStickerStat(*sticker, StickerStat::HintUnlocked);
    send("sticker_hint_kaiho_" + std::to_string(sticker->saveSlot) + std::to_string(sticker->localNo));
    main_.so->flush();
}

std::string Pro::getStickerTag(int stickerNo) const {
    const auto* sticker = findSticker(stickerNo);
    return sticker ? sticker->tag : std::string();
}

int Pro::getStickerGetMAX() const {
    int obtained = 0;
    for (const auto& row : STICKER_KAIHO_ARR) obtained += int(std::ranges::count_if(row, isObtained));
    return obtained;
}

std::string Pro::hoseiStickerNo(int stickerNo) {
    const auto digits = std::to_string(stickerNo);
    // The `min` keeps the unsigned subtraction from wrapping round: 1234 has four digits, gets no
    // zeros and becomes "No.1234".
    return "No." + std::string(STICKER_NO_KETA_MAX - std::min(digits.size(), STICKER_NO_KETA_MAX), '0') +
           digits;
}

// Hints

bool Pro::isHint(int saveSlot, int hintNo) {
    return saveSlot >= 1 && saveSlot <= kLastSaveSlot && hintNo >= 1 && hintNo <= kHintsPerStage;
}

bool Pro::getHintKaihoFlg(int saveSlot, int hintNo) const {
    return isHint(saveSlot, hintNo) && HINT_KAIHO_ARR[saveSlot][hintNo];
}

void Pro::setHintKaihoFlg(int saveSlot, int hintNo) {
    if (!isHint(saveSlot, hintNo)) return;
    // The array has to change along with the store, or the next `save` would write the hint back
    // as locked.
    HINT_KAIHO_ARR[saveSlot][hintNo] = true;
    main_.so->data[kHints].element(saveSlot).element(hintNo) = 1;
    send("hint_kaiho_" + std::to_string(saveSlot) + ":" + std::to_string(hintNo));
    main_.so->flush();
}

// Gates

int Pro::clearedStages() const {
    // Includes clears that are not stamped yet. Slots that no stage loads keep their zero state
    // and add nothing.
    return int(std::ranges::count_if(STAGE_STAT_ARR, isCleared));
}

bool Pro::checkInterConditions(int threshold) const {
    return clearedStages() >= threshold;
}

bool Pro::getReviewTiming() const {
    if (reviewFlg == ReviewStat::NotAsked) return checkInterConditions(kClearsForFirstReview);
    return reviewFlg == ReviewStat::AskLater && checkInterConditions(kClearsForSecondReview);
}

void Pro::setReviewFlg(ReviewStat answer) {
    // With 5 clears, a first `AskLater` is kept and the prompt returns at 8. The same answer
    // again, or any answer from 8 clears on, becomes `Never`.
    reviewFlg =
        answer == reviewFlg || checkInterConditions(kClearsForSecondReview) ? ReviewStat::Never : answer;
    main_.so->data["reviewFlg"] = int(reviewFlg);
    soFlushFlg = true;
}

bool Pro::getKokutiTiming() {
    // The order matters: the flag is used up only once enough stages are cleared, so earlier calls
    // do not spend the one notice of the run.
    return checkInterConditions(kClearsForNotice) && !std::exchange(onePlayKokutiFlg, true);
}

void Pro::send(const std::string& event) {
    // Without the service the event is dropped, and the progress is recorded all the same.
    if (main_.myFireBase) main_.myFireBase->send(event);
}

}  // namespace pellimo
