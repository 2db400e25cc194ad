/*
 * Plays stages through `Pro` without their scenes and checks stage states, stickers, hints and
 * prompts, both at once and after a relaunch. `finish` stands for one play of a stage. `_loop`
 * writes the deferred save, so it must come before `launch` wherever a change is not saved at
 * once. Stage states are compared as digits: a new game has five stages at 3 and the others at 0.
 */
#include "save/Pro.h"

#include <gmock/gmock.h>

#include "platform/native/Analytics.h"
#include "save/MySqlLite.h"
#include "support/GameFixture.h"

namespace pellimo {
namespace {

using enum StageStat;
using testing::ElementsAre;

struct RecordedAnalytics final : Analytics {
    bool isSupported() const override { return true; }
    bool initialise() override { return true; }
    bool logEvent(const AnalyticsEvent& event) override {
        names.push_back(event.name);
        return true;
    }

    std::vector<std::string> names;
};

class Progress : public GameFixture {
protected:
    Progress() {
        // The recorder must be in place before the launch; the frames after it give the answer to
        // `get_firebase_stat` time to arrive.
        boot().platform().native.analytics = analytics;
        host->http().answer("get_firebase_stat", "1");
        launch();
        host->runFrames(2);
    }

    Pro& pro() { return *main->pro; }

    // The order counts: selecting fixes the stage that local sticker numbers refer to, and the end
    // tag settles what was collected since the reset.
    void finish(int stageNo, std::string_view endTag = "CLEAR", const std::vector<int>& stickers = {}) {
        pro().setStageSelectNo(stageNo);
        pro().stickerArrReset();
        for (const int localNo : stickers) pro().setStickerStatGameScene(localNo);
        pro().setEndFlg(endTag);
    }

    /// One digit for each of the first eight stages.
    std::string stages() {
        std::string digits;
        for (int stageNo = 1; stageNo <= 8; ++stageNo)
            digits += std::to_string(int(pro().checkStageStat(stageNo)));
        return digits;
    }

    std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
};

TEST_F(Progress, OnlyAFirstClearUnlocksAStageAndStagesOnlyMoveForward) {
    EXPECT_EQ(stages(), "33333000");
    finish(2, "BAD3");
    EXPECT_FALSE(pro().getInterClearFlg());
    finish(2, "CLEAR2");
    EXPECT_TRUE(pro().getInterClearFlg());
    finish(2);
    finish(4);
    // Stages 2 and 4 went from 3 to 4 and unlocked 6 and 7, from 0 to 1; the second clear of 2
    // unlocked and logged nothing.
    EXPECT_EQ(stages(), "34343110");
    EXPECT_THAT(analytics->names, ElementsAre("stage_clear_2_KARASU", "stage_clear_4_SENTO"));

    // Stage 1 was not cleared and stays at 3, while 2 moves from 4 to 5 and 6 from 1 to 2.
    // Selecting takes 7 from 1 to 3 but leaves 8 at 0 and 4 at 4.
    pro().changeStageStat(1, STEP_CLEAR);
    pro().changeStageStat(2, STEP_CLEAR);
    pro().changeStageStat(6, STEP_NEW);
    for (const int stageNo : {8, 4, 7}) pro().setStageSelectNo(stageNo);
    pro()._loop();
    launch();
    EXPECT_EQ(stages(), "35343230");
    EXPECT_EQ(pro().getLastStageNo(), 7);
}

TEST_F(Progress, StickersAreWonOnceByAnyEndingAndNeverGoBack) {
    pro().setStageSelectNo(3);
    // The reset in `finish` drops this one, so sticker 7 is still Missing at the end.
    pro().setStickerStatGameScene(4);
    finish(3, "BAD", {2, 1, 2, 9});
    // Local numbers 1 and 2 of stage 3 are stickers 4 and 5; the repeated 2 counts once and 9
    // gives nothing.
    EXPECT_THAT(pro().RESULT_STICKER_ARR, ElementsAre(4, 5));
    finish(3, "BAD", {2});
    EXPECT_THAT(pro().RESULT_STICKER_ARR, ElementsAre());
    pro().setStickerStatWatch(4);
    // Sticker 5 is already won, so its hint logs nothing; 6 is logged as 33, the third sticker of
    // stage 3.
    pro().setStickerHintKaiho(5);
    pro().setStickerHintKaiho(6);
    EXPECT_THAT(analytics->names, ElementsAre("sticker_get_4", "sticker_get_5", "sticker_hint_kaiho_33"));

    pro()._loop();
    launch();
    EXPECT_EQ(pro().getStickerStat(4), StickerStat::Seen);
    EXPECT_EQ(pro().getStickerStatSelectScene(3, 2), StickerStat::New);
    EXPECT_EQ(pro().getStickerStat(6), StickerStat::HintUnlocked);
    EXPECT_EQ(pro().getStickerStat(7), StickerStat::Missing);
    EXPECT_EQ(pro().getStickerGetMAX(), 2);
    EXPECT_EQ(pro().getStickerTag(125), "KAZOKU_STICKER_6");
    EXPECT_EQ(Pro::hoseiStickerNo(7), "No.007");
}

TEST_F(Progress, TheTutorialAndHintsAreDurableWithoutTheDeferredSave) {
    EXPECT_TRUE(pro().getTutorialFlg());
    pro().setStageSelectNo(1);
    pro().setStickerStatGameScene(1);
    // Ending the tutorial clears stage 1 and unlocks stage 6, as an ordinary clear would.
    pro().tutorialEnd();
    pro().setHintKaihoFlg(12, 2);
    pro().setStickerHintKaiho(7);
    EXPECT_THAT(analytics->names,
                ElementsAre("stage_clear_1_TV", "sticker_get_1", "hint_kaiho_12:2", "sticker_hint_kaiho_34"));

    // No `_loop` comes before this launch, so each change must have been written when it was made.
    launch();
    EXPECT_FALSE(pro().getTutorialFlg());
    EXPECT_EQ(stages(), "43333100");
    EXPECT_EQ(pro().getStickerStat(1), StickerStat::New);
    EXPECT_TRUE(pro().getHintKaihoFlg(12, 2));
    EXPECT_FALSE(pro().getHintKaihoFlg(12, 1));
    EXPECT_EQ(pro().getStickerStat(7), StickerStat::HintUnlocked);
}

TEST_F(Progress, TheReviewIsAskedAtFiveAndEightClearsAndTheNoticeOnceAtThirty) {
    std::vector<int> reviews, notices;
    for (int cleared = 1; cleared <= 30; ++cleared) {
        finish(cleared);
        if (pro().getReviewTiming()) {
            reviews.push_back(cleared);
            // Putting it off at 5 brings the question back at 8; putting it off again ends it, and
            // the stored answer reads Never.
            pro().setReviewFlg(ReviewStat::AskLater);
        }
        // Asked twice after each clear, since the first yes must use the notice up.
        for (int asked = 0; asked < 2; ++asked) {
            if (pro().getKokutiTiming()) notices.push_back(cleared);
        }
    }
    EXPECT_THAT(reviews, ElementsAre(5, 8));
    EXPECT_THAT(notices, ElementsAre(30));
    pro()._loop();
    EXPECT_EQ(launch().pro->getReviewFlg(), ReviewStat::Never);
}

TEST_F(Progress, GarbledArraysReadAsZerosAndTheGameStaysPlayable) {
    using Array = SaveValue::Array;
    const SaveValue kGarbled[] = {nullptr, "text", Array(), Array{"", "x", -1, 77, 1e300},
                                  Array{"", Array{"", 55}, Array()}};
    for (const auto& garbled : kGarbled) {
        for (const char* key : {"stageStatArr", "hintKaihoArr", "stickerKaihoArr"})
            main->so->data[key] = garbled;
        main->so->data["lastStageNo"] = 999;
        // The garbage has to be in the file, as the launch reads the save anew.
        main->so->flush();
        launch();
        EXPECT_EQ(stages(), "33333000");
        EXPECT_EQ(pro().getLastStageNo(), 1);
        EXPECT_EQ(pro().getStickerStat(1), StickerStat::Missing);
        EXPECT_FALSE(pro().getHintKaihoFlg(1, 1));

        finish(5, "CLEAR", {5});
        pro().setHintKaihoFlg(30, 3);
        pro()._loop();
        launch();
        // Stage 5 went from 3 to 4 and unlocked 6; its fifth sticker is number 15.
        EXPECT_EQ(stages(), "33334100");
        EXPECT_EQ(pro().getStickerStat(15), StickerStat::New);
        EXPECT_TRUE(pro().getHintKaihoFlg(30, 3));
    }
}

}  // namespace
}  // namespace pellimo
