#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "save/ProgressStates.h"

namespace pellimo {

class Main;

/// The player's progress, and the only way for screens and stages to read or change it. It lives in
/// memory and reaches the main save store through `_loop`, at most once a frame.
///
/// Everything counts from 1. A *stage number* is a row of the stage table, and a *save slot* is where
/// that stage's progress is stored. A *local* sticker number counts within one stage, a *sticker number*
/// over all stages. A number out of range reads as "nothing yet", and changes nothing.
class Pro {
public:
    static constexpr int kHintsPerStage = 3;

    /// The visible height must be known by now.
    explicit Pro(Main& main);

    /// Writes the first run's defaults if the store has none, and loads the flags.
    void createPlayData();
    /// Loads the progress of each stage, once the tables are read. What is garbled reads as zero.
    void addToPlayData();
    /// The deferred save: flushes the progress if it has changed.
    void _loop();

    /// How far a header moves up, and a footer down, on a tall screen.
    int topSa() const { return displayTopSa; }
    int bottomSa() const { return displayBottomSa; }

    // Stages.
    int getStageSelectNo() const { return stageSelectNo; }
    /// Makes the stage current, and playable if it is unlocked.
    void setStageSelectNo(int stageNo);
    /// The stage last made current, in this run or an earlier one; 1 before any.
    int getLastStageNo() const;
    StageStat checkStageStat(int stageNo) const;
    /// Ignores a request that is not the stage's next step.
    void changeStageStat(int stageNo, StageStat requested);
    /// Records the ending of the current play, such as "CLEAR2" or "BAD", and grants the queued stickers.
    void setEndFlg(std::string_view endTag);
    bool getRetryFlg() const { return isRetryFlg; }
    void setRetryFlg(bool retry) { isRetryFlg = retry; }

    // Stickers.
    void stickerArrReset() { RESULT_STICKER_ARR.clear(); }
    /// Queues a sticker of the current stage; it is won when the play reaches any ending.
    void setStickerStatGameScene(int localNo);
    StickerStat getStickerStat(int stickerNo) const;
    StickerStat getStickerStatSelectScene(int stageNo, int localNo) const;
    /// The player has seen the sticker in the album.
    void setStickerStatWatch(int stickerNo);
    /// Durable at once, as a stage's hint is.
    void setStickerHintKaiho(int stickerNo);
    /// The library name of the sticker's picture, such as "TV_STICKER_1".
    std::string getStickerTag(int stickerNo) const;
    /// How many stickers there are, and how many of them the player has.
    int getStickerMAX() const { return int(STICKER_ARR.size()); }
    int getStickerGetMAX() const;
    /// "No.007".
    static std::string hoseiStickerNo(int stickerNo);

    // Hints.
    bool getHintKaihoFlg(int saveSlot, int hintNo) const;
    /// Durable at once: the player has watched a video for it.
    void setHintKaihoFlg(int saveSlot, int hintNo);

    /// True until the tutorial has been finished.
    bool getTutorialFlg() const { return !isTutorial; }
    /// Clears the current stage as the tutorial, and saves at once.
    void tutorialEnd();

    // Gates.
    /// Whether at least so many stages are cleared.
    bool checkInterConditions(int threshold = 3) const;
    /// Whether a clear ending was reached since the last reset.
    bool getInterClearFlg() const { return interClearFlg; }
    void resetInterClearFlg() { interClearFlg = false; }
    bool getReviewTiming() const;
    ReviewStat getReviewFlg() const { return reviewFlg; }
    /// `AskLater` is granted once, and only while the second asking still lies ahead.
    void setReviewFlg(ReviewStat answer);
    /// True once a run, when every stage is cleared.
    bool getKokutiTiming();
    /// Whether the notice is suppressed.
    bool getFirstKokutiFlg() const { return kokutiFlg; }

    /// The number of stages, once `addToPlayData` has run.
    int STAGE_MAX = kLastSaveSlot;
    /// The numbers of the stickers won in the current play: ascending, each once.
    std::vector<int> RESULT_STICKER_ARR;

private:
    static constexpr int kLastSaveSlot = 100;
    template <typename T>
    using BySaveSlot = std::array<T, kLastSaveSlot + 1>;

    struct Sticker {
        std::string tag;
        int saveSlot = 0;
        int localNo = 0;
    };

    static bool isHint(int saveSlot, int hintNo);
    /// 0, which no stage uses, for a stage that does not exist.
    int saveSlotOf(int stageNo) const;
    const Sticker* findSticker(int stickerNo) const;
    StickerStat stickerStat(int saveSlot, int localNo) const;
    void setStickerStat(const Sticker& sticker, StickerStat stat);
    void writeStageDefaults();
    void loadStage(int stageNo);
    void openStagesIfStuck();
    void recordClear();
    void grantQueuedStickers();
    int clearedStages() const;
    void save();
    void send(const std::string& event);

    Main& main_;
    int stageSelectNo = 0;
    int lastStageNo = 0;
    bool isTutorial = false;
    ReviewStat reviewFlg = ReviewStat::NotAsked;
    bool kokutiFlg = false;
    bool onePlayKokutiFlg = false;
    bool isRetryFlg = false;
    bool interClearFlg = false;
    bool soFlushFlg = false;
    bool iniStageFlg = false;
    BySaveSlot<StageStat> STAGE_STAT_ARR{};
    /// Entry 0 of these rows is unused, as it is in the save.
    BySaveSlot<std::array<bool, kHintsPerStage + 1>> HINT_KAIHO_ARR{};
    BySaveSlot<std::vector<StickerStat>> STICKER_KAIHO_ARR;
    /// Sticker 1 comes first.
    std::vector<Sticker> STICKER_ARR;
    int displayTopSa = 0;
    int displayBottomSa = 0;
};

}  // namespace pellimo
