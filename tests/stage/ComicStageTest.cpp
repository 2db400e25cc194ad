/*
 * Tries the rules that ComicStage gives its stages, through a small probe stage whose flags the
 * tests set and whose counters they read. A test calls playOn to start a play of the probe on a
 * row of the stage table, sets flags on the probe it gets back, then taps, drags or presses and
 * lets frames run. The probe's handlers record what reached them, while its playStep turns the
 * flags into waits, endings or a greyed button. Flags belong to one probe, so they are set after
 * playOn, never before it.
 */
#include "frame/PictureHolder.h"
#include "game/PlayFixture.h"
#include "host/renderer/Renderer.h"
#include "pop/ItemGetPop.h"
#include "sound/SoundMaster.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

/// A stage on the shared pattern, on the plain art of the probe: its target takes taps and items, and the
/// test says what they do.
class ComicProbe final : public ComicStage {
public:
    static constexpr int kBusy = 3;
    // The hang reports expected further down say "step 4" because of this value.
    static constexpr int kEnding = 4;

    explicit ComicProbe(Main& main) : ComicStage(main, "PROBE", {}) {}

    void _start() override {
        onTap(target, [this] { onTapped(); });
        // The handlers for kItem on this one target are tried in the order they are registered. An
        // open target uses the drop; a closed one passes it on to the refusal, which either
        // answers and ends the search or lets the last handler have it. Changing the order changes
        // which counter goes up.
        onDrop(
            kItem, target, [this] { ++dropsUsed; }, [this] { return open; });
        refuseDrop(
            kItem, target, [this] { return refusing; }, [this] { ++refusalsAnswered; });
        onDrop(kItem, target, [this] { ++dropsUsedBelow; });
        onDrop(kSequenceItem, target, [this] { changeAnimStat(kBusy); });
    }
    void playStep() override {
        // The busy step ends by itself after a short wait, so a test that needs it must act soon
        // after it begins.
        if (animStat == kBusy && waited(1)) changeAnimStat(STEP_TAIKI);
        if (animStat == kEnding) ending();
        // Called whatever the step is, so that the button is also brought back to full strength
        // once the stage is idle again.
        if (greysStart) greyStartWhileBusy();
    }
    bool takesStart() const override {
        // The base's rule is kept and only widened: with startsWhileBusy set, the busy step takes
        // the button as well.
        return ComicStage::takesStart() || (startsWhileBusy && animStat == kBusy);
    }
    void callBackItemGet(int no) override { confirmedItems.push_back(no); }
    void missed(const ItemMC& /*item*/) override { ++misses; }
    void tappedTooSoon(int tap) override { tapsTooSoon.push_back(tap); }
    bool startPressed() override {
        ++starts;
        // From here on playStep calls ending() in each step until the play ends or a test changes
        // the step.
        beginEnding(kEnding);
        return true;
    }

    /// A tap begins a sequence, or gives two items at once.
    void onTapped() {
        if (givesItems) {
            getItem(2);
            getItem(3);
        } else {
            changeAnimStat(kBusy);
        }
    }
    // The first flag that applies decides: waits, then dismays, then the two single waits, and
    // with none of them set the ordinary hold. The single waits drop their result, so the probe
    // stays in its step however they come out, which gives a hang report something to describe.
    void ending() {
        if (waits) return waits(*this);
        if (dismays) {
            // The frame of the clip is noted at the moment the dismay takes over, for the test to
            // compare with the clip's last frame.
            if (dismayAfter(loops, onlooker, rests, EndTag::BAD, 1)) turnedOnFrame = loops.currentFrame();
            return;
        }
        if (waitForResting) passes(rests, "turn");
        if (waitForLooping) finished(loops);
        if (!waitForResting && !waitForLooping) endAfterHold(rests, EndTag::BAD, 1, hold);
    }

    static constexpr int kItem = 1;
    static constexpr int kSequenceItem = 2;

    using ComicStage::atLastFrame;
    using ComicStage::capture;
    using ComicStage::fadeInMusic;
    using ComicStage::fadeOutMusic;
    using ComicStage::finished;
    using ComicStage::getNoPopItem;
    using ComicStage::passes;

    MovieClip& target = clip("_target");
    // Starts hidden and stopped on frame 1, as the hang reports quote it. Tests that need it
    // elsewhere move it themselves.
    MovieClip& rests = actor("_rests", Hidden);
    MovieClip& loops = actor("_loops", Playing);
    MovieClip& onlooker = clip("_actor");
    bool open = false;
    bool refusing = false;
    bool givesItems = false;
    bool startsWhileBusy = false;
    bool greysStart = false;
    bool waitForResting = false;
    bool waitForLooping = false;
    bool dismays = false;
    /// What the ending waits for, in place of the usual.
    std::function<void(ComicProbe&)> waits;
    // Stays 0 until the dismay takes over, so a test can wait for it to rise above 0.
    int turnedOnFrame = 0;
    int hold = StageDefaults::endHold;
    // Counted apart from dropsUsedBelow, so that a test can tell which of the two handlers took
    // the item.
    int dropsUsed = 0;
    int dropsUsedBelow = 0;
    int refusalsAnswered = 0;
    int misses = 0;
    int starts = 0;
    std::vector<int> confirmedItems;
    std::vector<int> tapsTooSoon;
};

// The factory ignores the stage's name and builds the probe for whichever row is selected, so the
// probe's code runs under that row's settings.
class ComicProbeScene final : public GameScene {
public:
    explicit ComicProbeScene(Main& main)
        : GameScene(main, [](Main& main, std::string_view) { return std::make_shared<ComicProbe>(main); }) {}
};

class ComicStageTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        main->sceneController->registScence<ComicProbeScene>();
    }
    /// A play of the probe on that stage's row of the table, up to the end of the title call.
    ComicProbe& playOn(std::string_view tag) {
        select(tag);
        game = &switchTo<ComicProbeScene>();
        waitUntilIdle();
        // The cast holds because the scene's factory builds nothing but a ComicProbe.
        return static_cast<ComicProbe&>(*game->stage());
    }
    void dropOnTarget(int itemNo, Point where = kOnTarget) {
        // The item must already be in the bar, since slotOf gives null for one that is not held.
        // The point may also lie beside the target, for a drop that is meant to miss.
        host->drag(game->slotOf(itemNo)->localToGlobal({}), where);
        host->runFrames();
    }
    // Writes both arrows as one text, "<" when only the left one is visible and "" when neither
    // is, so a single comparison checks the pair.
    std::string arrows() const {
        return std::string(game->clip("leftBtn").visible() ? "<" : "") +
               (game->clip("rightBtn").visible() ? ">" : "");
    }
};

TEST_F(ComicStageTest, AStartPressIsAnsweredOnlyInAStepThatTakesItAndARefusedOneChangesNothing) {
    ComicProbe& probe = playOn("NIMOTSU");
    MovieClip& startBtn = probe.clip("startBtn");
    probe.getNoPopItem(ComicProbe::kItem);
    ASSERT_TRUE(host->runUntil([&] { return game->isBarUp(); }, 24));
    ASSERT_EQ(arrows(), "<");

    host->tap(kOnTarget);
    host->runFrames();
    ASSERT_EQ(probe.step(), ComicProbe::kBusy);
    // The tap has begun the busy step, and startsWhileBusy is off here, so the base's rule alone
    // decides about this press.
    press(probe, "startBtn");
    host->runFrames();
    EXPECT_EQ(probe.starts, 0);
    EXPECT_TRUE(startBtn.visible());
    EXPECT_TRUE(game->isBarUp());
    EXPECT_EQ(arrows(), "<");

    waitUntilIdle();
    ASSERT_TRUE(host->runUntil([&] { return probe.step() == STAGE_BASE::STEP_TAIKI; }, 48));
    press(probe, "startBtn");
    EXPECT_EQ(probe.starts, 1);
    host->runFrames();
    EXPECT_FALSE(startBtn.visible());
    EXPECT_EQ(arrows(), "");
}

TEST_F(ComicStageTest, AStepThatTakesTheStartButtonStillRefusesItInTheFrameInWhichATapBeganIt) {
    ComicProbe& probe = playOn("NIMOTSU");
    probe.startsWhileBusy = true;
    const Point onStart = probe.clip("startBtn").localToGlobal({});
    // Two fingers, one on the scene and one on the button, within one frame.
    host->runFrames(3);
    Display& display = host->display();
    // The target is touched first. As startsWhileBusy would let the busy step take the button, a
    // refusal here can only come from the tap having begun that step in the same frame.
    for (const Point point : {kOnTarget, onStart}) {
        display.press(point);
        display.release(point);
    }
    host->runFrames(2);
    EXPECT_EQ(probe.step(), ComicProbe::kBusy);
    EXPECT_EQ(probe.starts, 0);

    // The same step takes a press that comes in a later frame.
    press(probe, "startBtn");
    EXPECT_EQ(probe.starts, 1);
}

TEST_F(ComicStageTest, TheStartButtonIsGreyedAndDeafWhileTheStageWouldRefuseAPress) {
    ComicProbe& probe = playOn("NIMOTSU");
    probe.greysStart = true;
    const MovieClip& startBtn = probe.clip("startBtn");
    host->runFrames();
    ASSERT_EQ(startBtn.alpha(), 1);

    host->tap(kOnTarget);
    host->runFrames(2);
    ASSERT_EQ(probe.step(), ComicProbe::kBusy);
    EXPECT_LT(startBtn.alpha(), 1);
    host->tap(startBtn.localToGlobal({}));
    host->runFrames();
    EXPECT_EQ(probe.starts, 0);

    ASSERT_TRUE(host->runUntil([&] { return probe.step() == STAGE_BASE::STEP_TAIKI; }, 48));
    // Only greyStartWhileBusy changes the button back, so a further step is run before the alpha
    // is read.
    host->runFrames();
    EXPECT_EQ(startBtn.alpha(), 1);
    press(probe, "startBtn");
    EXPECT_EQ(probe.starts, 1);
}

TEST_F(ComicStageTest, ARefusingTargetEndsTheSearchButOneThatIsClosedLetsTheNextTry) {
    ComicProbe& probe = playOn("ZOO");
    // The flag says whether the item comes with a popup. Without one it goes to the bar and there
    // is nothing to confirm.
    probe.itemRequests.push_back({ComicProbe::kItem, false});
    ASSERT_TRUE(host->runUntil([&] { return game->isBarUp(); }, 24));

    constexpr Point kBesideTarget{320, 700};
    // In the second row the target is closed but refusing: the first handler passes, the refusal
    // answers, and the search stops before the last handler. That gives used 0, usedBelow 0,
    // answered 1, and the item stays in the bar.
    const struct {
        bool open, refusing;
        Point where;
        int used, usedBelow, answered, missed;
        bool kept;
    } cases[] = {
        {true, true, kOnTarget, 1, 0, 0, 0, false},
        {false, true, kOnTarget, 0, 0, 1, 0, true},
        {false, false, kOnTarget, 0, 1, 0, 0, false},
        {true, false, kBesideTarget, 0, 0, 0, 1, true},
    };
    for (const auto& [open, refusing, where, used, usedBelow, answered, missed, kept] : cases) {
        SCOPED_TRACE(testing::Message() << open << refusing << where.y);
        probe.open = open;
        probe.refusing = refusing;
        probe.dropsUsed = probe.dropsUsedBelow = probe.refusalsAnswered = probe.misses = 0;
        // A drop that was used emptied the slot, so the item is asked for again. After a refusal
        // or a miss it is still there.
        if (!game->slotOf(ComicProbe::kItem)) probe.itemRequests.push_back({ComicProbe::kItem, false});
        ASSERT_TRUE(host->runUntil([&] { return game->isBarUp() && game->slotOf(ComicProbe::kItem); }, 24));
        dropOnTarget(ComicProbe::kItem, where);
        EXPECT_EQ(probe.dropsUsed, used);
        EXPECT_EQ(probe.dropsUsedBelow, usedBelow);
        EXPECT_EQ(probe.refusalsAnswered, answered);
        EXPECT_EQ(probe.misses, missed);
        EXPECT_EQ(game->slotOf(ComicProbe::kItem) != nullptr, kept);
    }
}

TEST_F(ComicStageTest, AnItemLetGoWhereNothingTakesItShowsThePuzzledMarkInEveryStep) {
    ComicProbe& probe = playOn("ZOO");
    probe.open = true;
    const MovieClip& mark = game->clip("missMC");
    constexpr Point kBesideTarget{320, 700};
    // The third row drops on the open target while the stage is busy. Drops are taken in the idle
    // step only, so the item is kept and the mark shows as for a miss.
    const struct {
        bool busy;
        Point where;
        bool marked;
    } cases[] = {
        {false, kBesideTarget, true},
        {true, kBesideTarget, true},
        {true, kOnTarget, true},
        {false, kOnTarget, false},
    };
    for (const auto& [busy, where, marked] : cases) {
        SCOPED_TRACE(testing::Message() << busy << where.y);
        waitUntilIdle();
        probe.dropsUsed = 0;
        if (!game->slotOf(ComicProbe::kItem)) probe.itemRequests.push_back({ComicProbe::kItem, false});
        // The mark from the case before must be gone, or it would be taken for this one's.
        ASSERT_TRUE(host->runUntil([&] { return game->isBarUp() && !mark.visible(); }, 48));
        // Set right before the drop, because the busy step soon goes back to idle by itself.
        if (busy) probe.changeAnimStat(ComicProbe::kBusy);
        dropOnTarget(ComicProbe::kItem, where);
        EXPECT_EQ(mark.visible(), marked);
        // Only a drop that is taken does anything, and only then is the item used up.
        EXPECT_EQ(probe.dropsUsed, marked ? 0 : 1);
        EXPECT_EQ(game->slotOf(ComicProbe::kItem) != nullptr, marked);
    }
}

TEST_F(ComicStageTest, TwoItemsGivenInOneStepBothComeWithTheirPopupsInTurn) {
    ComicProbe& probe = playOn("ZOO");
    probe.givesItems = true;
    host->tap(kOnTarget);
    for (std::size_t popups = 1; popups <= 2; ++popups) {
        press(await<ItemGetPop>(), "_in.okBtn");
        // The list grows by one for each confirmed item, so the second round cannot begin while
        // the first popup is still unanswered.
        ASSERT_TRUE(host->runUntil([&] { return probe.confirmedItems.size() == popups; }, 48));
    }
    waitUntilIdle();
    EXPECT_THAT(probe.confirmedItems, testing::ElementsAre(2, 3));
    EXPECT_NE(game->slotOf(2), nullptr);
    EXPECT_NE(game->slotOf(3), nullptr);
    EXPECT_EQ(timesPlayed("SE_ITEM_GET"), 2);
}

// A tap on the scene while an item's popup is on its way out waits for the popup to be gone, and is answered
// in the first step after it as a tap in that step would be: the idle step begins its sequence, and a busy
// one says "not yet".
TEST_F(ComicStageTest, ATapAsAnItemPopupLeavesIsAnsweredInTheFirstStepAfterIt) {
    for (const bool busy : {false, true}) {
        for (const int framesAfterOk : {0, 4, 8}) {
            SCOPED_TRACE(testing::Message()
                         << (busy ? "busy, " : "idle, ") << framesAfterOk << " frames after OK");
            ComicProbe& probe = playOn("ZOO");
            if (busy) {
                host->tap(kOnTarget);
                ASSERT_EQ(probe.step(), ComicProbe::kBusy);
            }
            probe.itemRequests.push_back({ComicProbe::kItem, true});
            ItemGetPop& itemPop = await<ItemGetPop>();
            press(itemPop, "_in.okBtn");
            host->runFrames(framesAfterOk);
            // The tap must fall while the popup is still leaving. Had it gone within the 8 frames,
            // this would be an ordinary tap.
            ASSERT_TRUE(itemPop.visible());
            host->tap(kOnTarget);
            const int heldIn = busy ? ComicProbe::kBusy : STAGE_BASE::STEP_TAIKI;
            ASSERT_TRUE(host->runUntil(
                [&] {
                    // The wait ends on the first frame without the popup, so the step read below
                    // is the first one after it.
                    if (!itemPop.visible()) return true;
                    EXPECT_EQ(probe.step(), heldIn) << "answered under the popup";
                    return false;
                },
                24));
            // Both cases stand in the busy step here, the idle one because the tap began it and
            // the busy one because it never left. The record of early taps tells them apart.
            EXPECT_EQ(probe.step(), ComicProbe::kBusy);
            EXPECT_EQ(probe.tapsTooSoon, busy ? std::vector{1} : std::vector<int>{});
        }
    }
}

TEST_F(ComicStageTest, AnEndingHoldsItsLastFrameForAsManyStepsAsItIsTold) {
    std::vector<int> frames;
    for (const int hold : {1, 2, 5}) {
        ComicProbe& probe = playOn("KONDATE");
        probe.hold = hold;
        // With the clip already on its last frame, the count holds the hold and not the clip's
        // playing time.
        probe.rests.gotoAndStop(probe.rests.totalFrames());
        press(probe, "startBtn");
        frames.push_back(0);
        // The limit of 20 frames keeps an ending that never comes from hanging the test.
        while (game->endTag() == EndTag::None && frames.back() < 20) {
            host->runFrames();
            ++frames.back();
        }
    }
    // The counts include some frames that do not depend on the hold, so only their differences are
    // compared: holds of 1, 2 and 5 give 2 - 1 = 1 and 5 - 1 = 4.
    EXPECT_EQ(frames[1] - frames[0], 1);
    EXPECT_EQ(frames[2] - frames[0], 4);
}

TEST_F(ComicStageTest, AMishapEndsInTheOnlookersDismayOnceItHasPlayedOutAndTheDismayHas) {
    ComicProbe& probe = playOn("KONDATE");
    probe.dismays = true;
    press(probe, "startBtn");
    ASSERT_TRUE(host->runUntil([&] { return probe.turnedOnFrame > 0; }, 12));
    EXPECT_EQ(probe.turnedOnFrame, probe.loops.totalFrames());
    // From the turn on, the clip of the dismay stands in the onlooker's place.
    EXPECT_FALSE(probe.onlooker.visible());
    EXPECT_TRUE(probe.rests.visible());

    int steps = 0;
    while (game->endTag() == EndTag::None && steps < 20) {
        host->runFrames();
        ++steps;
    }
    EXPECT_EQ(game->endTag(), EndTag::BAD);
    // The dismay's first frame is already showing at the turn, so a clip of 6 frames needs 5 more
    // steps.
    EXPECT_EQ(steps, probe.rests.totalFrames() - 1);
}

TEST_F(ComicStageTest, AWaitThatCanNeverEndNamesTheClipTheLabelAndTheStep) {
    ComicProbe& probe = playOn("KONDATE");
    probe.waitForResting = true;
    // The label "turn" is on the last frame, where the clip now rests, so it can never be seen to
    // pass it.
    probe.rests.gotoAndStop(probe.rests.totalFrames());
    press(probe, "startBtn");
    host->runFrames(60);
    EXPECT_EQ(
        probe.hangReport(),
        "step 4 waits for _rests to pass its label \"turn\", but _rests rests on it (frame 6 of 6), so the "
        "step finds it there on every frame");

    probe.waitForResting = false;
    probe.waitForLooping = true;
    host->runFrames(60);
    probe.waitForLooping = false;
    probe.waitForResting = true;
    // No code in playStep answers to step 5, so nothing waits there and the report of the step
    // before must not linger.
    probe.changeAnimStat(ComicProbe::kEnding + 1);
    EXPECT_EQ(probe.hangReport(), "");
}

TEST_F(ComicStageTest, AWaitOnAHiddenClipSaysThatItIsHidden) {
    const struct {
        // Each lambda captures nothing, so it converts to a plain function pointer, and it drops
        // the result of its wait, which keeps the probe in step 4.
        void (*wait)(ComicProbe&);
        const char* report;
    } cases[] = {
        {[](ComicProbe& probe) { probe.finished(probe.rests); },
         "step 4 waits for _rests to finish on show, but _rests is hidden, stopped on frame 1 of 6"},
        {[](ComicProbe& probe) { probe.atLastFrame(probe.rests); },
         "step 4 waits for _rests's last frame, but _rests is hidden, stopped on frame 1 of 6"},
        {[](ComicProbe& probe) { probe.passes(probe.rests, "turn"); },
         "step 4 waits for _rests to pass its label \"turn\", but _rests is hidden, stopped on frame 1 of 6"},
    };
    for (const auto& each : cases) {
        ComicProbe& probe = playOn("KONDATE");
        probe.waits = each.wait;
        press(probe, "startBtn");
        host->runFrames(12);
        EXPECT_EQ(probe.hangReport(), each.report);
    }
    // Hidden but playing, it still gets to its last frame; only a wait that wants it on show is stuck.
    ComicProbe& probe = playOn("KONDATE");
    probe.waits = [](ComicProbe& probe) { probe.atLastFrame(probe.loops); };
    probe.loops.setVisible(false);
    press(probe, "startBtn");
    host->runFrames(3);
    EXPECT_EQ(probe.hangReport(), "");
}

TEST_F(ComicStageTest, AClipThatLoopsPastTheLastFrameThatAStepWaitsForIsNamed) {
    ComicProbe& probe = playOn("KONDATE");
    probe.waitForLooping = true;
    // A hidden clip would be reported as hidden, so it is put on show to get the report about
    // looping.
    probe.loops.setVisible(true);
    press(probe, "startBtn");
    host->runFrames(12);
    EXPECT_THAT(probe.hangReport(), testing::HasSubstr("_loops loops"));
}

TEST_F(ComicStageTest, ACaptureIsTheStageRectangleOverWhiteAndAHolderShowsItCentred) {
    ComicProbe& probe = playOn("ZOO");
    // The probe's backdrop is pale blue to x 640 and red beyond.
    const auto picture = probe.capture({600, 0, 100, 50});
    ASSERT_EQ(picture->width(), 100);
    const Image image = Renderer::rasterise(*picture);
    // The capture covers x 600 to 700, so the backdrop changes colour at 640 - 600 = 40 in the
    // picture: 20 falls in the blue and 80 in the red.
    EXPECT_EQ(image.pixel(20, 25), 0xffbfe6f7u);
    EXPECT_EQ(image.pixel(80, 25), 0xffff0000u);

    MovieClip holder;
    PictureHolder shown(holder);
    shown.show(picture);
    // A second picture replaces the first instead of joining it, hence the single child below.
    shown.show(picture);
    ASSERT_EQ(holder.children().size(), 1u);
    // Centred on the holder's origin, a picture of 100 by 50 begins at -50, -25.
    EXPECT_EQ(holder.localBounds(), (Rect{-50, -25, 100, 50}));
}

TEST_F(ComicStageTest, TheStagesMusicFadesInAndOut) {
    ComicProbe& probe = playOn("ZOO");
    probe.fadeInMusic("BGM_KOWAI");
    host->runFrames();
    const double start = host->speaker().played().back().volume;
    host->runFrames(48);
    // The place in the list is kept, and the list is read afresh on each call of track, so each
    // reading shows the volume and state of that moment.
    const std::size_t music = host->speaker().played().size() - 1;
    const auto track = [&] { return host->speaker().played()[music]; };
    EXPECT_EQ(track().name, "BGM_KOWAI");
    const double full = track().volume;
    EXPECT_LT(start, full / 2);

    probe.fadeOutMusic();
    // Six frames into the fade the track is still playing, only more softly; by the end of the 48
    // after that it must have stopped.
    host->runFrames(6);
    EXPECT_EQ(track().state, PlayedSound::State::Playing);
    EXPECT_LT(track().volume, full);
    host->runFrames(48);
    EXPECT_NE(track().state, PlayedSound::State::Playing);
}

}  // namespace
}  // namespace pellimo
