/*
 * Plays short player stories on a scripted device and checks which advert, if any, is up when the
 * story ends. The steps of Player drive the fake host and its clock and can be chained, so that a
 * row of the table needs no more than one expression. The parameterized test brings the game to a
 * common starting point, runs the row's story and lets shown() reduce the state of the video
 * player and of the overlay to one value. The starting point has to be reached first, since it
 * restarts the spacing from which the stories count their seconds.
 */
#include "ads/InterAdMC.h"
#include "ads/VideoRewardBase.h"
#include "platform/display/Bitmap.h"
#include "save/MySqlLite.h"
#include "save/Pro.h"
#include "support/AdvertFixture.h"

namespace pellimo {
namespace {

// The last three share one overlay and differ in the reason it was started for; Video is the kit's
// own full-screen advert.
enum class Shown { Nothing, Video, AtSceneChange, AtResume, WhenIdle };

/// Plays the part of the game screen, so that no stage's own doings come into it.
struct Game final : IFScene {
    explicit Game(Main& main) : IFScene(main) {
        add<Shape>(std::make_shared<Box>(Rect{0, 0, Main::stageWidth, Main::stageHeight}));
    }
    void _start() override {}
    void play_loop() override {}
    void _remove() override {}
    void _delete() override {}
};

/// A player on the game screen who has cleared three stages, with videos in stock, the review-mode gate
/// open and the spacing just restarted. Each step gives the player back, so that a case reads as a story.
class Player : public AdvertFixture {
public:
    // The loop begins at stage 2, so the default of 3 ends stages 2 and 3 with a clear, 2 ends
    // just one, and 1 skips the loop; stage 1 is dealt with before it.
    void reachTheGameScreen(int clears = 3) {
        Pro& pro = *launchWithVideos().pro;
        pro.setStageSelectNo(1);
        pro.tutorialEnd();
        for (int stage = 2; stage <= clears; ++stage) {
            pro.changeStageStat(stage, StageStat::STEP_NEW);
            pro.setStageSelectNo(stage);
            pro.setEndFlg("CLEAR");
        }
        // A recent clear shortens the spacing, so the clears made above must not count when the
        // story begins.
        pro.resetInterClearFlg();
        pro.setStageSelectNo(1);
        openReviewGate();
        main->sceneController->registScence<Game>();
        EXPECT_TRUE(goTo<Game>());
        // Comes last, so that the time the set-up took does not count towards the story's seconds.
        adverts().restartSpacing();
    }

    // The result of goTo is dropped on purpose: in some stories an advert holds the switch up, and
    // the final check looks at that.
    template <typename Scene>
    Player& to() {
        return then([&] { goTo<Scene>(); });
    }
    /// Time that counts for the spacing; the player is busy, so it is not idle time.
    Player& plays(int seconds) {
        return then([&] { skipWallClock(seconds * 1000); });
    }
    // Unlike plays(), this advances the host itself, so the idle count runs: 59 seconds are too
    // few for the idle interstitial and 61 are enough.
    Player& rests(int seconds) {
        return then([&] { host->advance(seconds * 1000); });
    }
    Player& touches() {
        return then([&] { host->tap({320, 560}); });
    }
    // The absence lies between the two host events. After 899 seconds the resume interstitial
    // comes; from 900 on it does not.
    Player& leavesFor(int seconds) {
        return then([&] {
            host->deactivate();
            host->advance(seconds * 1000);
            host->activate();
        });
    }
    Player& ends(std::string_view tag) {
        return then([&] { main->pro->setEndFlg(tag); });
    }
    // The report is JSON text with the code under "what", the form in which VideoTest sends its
    // Android reports. Settling afterwards lets the game act on it before the next step.
    Player& videoReports(int code) {
        return then([&] {
            fakes.extensions->videoContext->status.emit({"", R"({"what": )" + std::to_string(code) + "}"});
            settle();
        });
    }
    // Taps the middle of the button as it lies on the stage, so closing goes through the same
    // touch handling as a player's finger.
    Player& closesIt() {
        return then([&] {
            host->tap(adverts().interAdMC->clip("close_btn").stageBounds().centre());
            settle();
        });
    }
    Player& withoutVideos() {
        return then([&] { fakes.extensions->videosInStock = false; });
    }
    // Takes back what openReviewGate() did during the set-up. A video may still play, but the
    // overlay interstitial may not.
    Player& inReviewMode() {
        return then([&] { adverts().checkOKFlg = false; });
    }
    // Runs the step at once; nothing is queued, so the order in the chain is the order in which
    // things happen.
    Player& then(const std::function<void()>& step) {
        step();
        return *this;
    }

    using GameFixture::main;

    // The video is asked about first, and the reason is read only while the overlay is up. A
    // reason other than Idle or Resume counts as a scene change.
    Shown shown() {
        if (main->videoRewards->isPlayingVideo()) return Shown::Video;
        if (!adverts()._is_disp_interAdMC()) return Shown::Nothing;
        if (adverts().interKubun == InterReason::Idle) return Shown::WhenIdle;
        return adverts().interKubun == InterReason::Resume ? Shown::AtResume : Shown::AtSceneChange;
    }
};

// The story is a plain function pointer, so its lambda can capture nothing and reaches the game
// through the Player it is given. The stage count stands last with a default, so that only rows
// that need fewer clears name it.
struct Case {
    const char* name;
    Shown expected;
    void (*story)(Player&);
    int clears = 3;
};

// These are the interstitial's numbers; the rewarded video reports the same two events as 10 and
// 12.
constexpr int kHidden = 4;
constexpr int kDisplayFailed = 6;
using enum Shown;
using Select = SelectScene;

// clang-format off
const Case kCases[] = {
    {"RetryAfterTheSpacing",      Video,         [](Player& p) { p.plays(120).to<Game>(); }},
    {"BackToSelect",              Video,         [](Player& p) { p.plays(120).to<Select>(); }},
    {"ASecondTooEarly",           Nothing,       [](Player& p) { p.plays(119).to<Select>(); }},
    {"OnlyTwoStagesCleared",      Nothing,       [](Player& p) { p.plays(500).to<Select>(); }, 2},
    {"ToAndFromTheTitle",         Nothing,       [](Player& p) { p.plays(500).to<TitleScene>().to<Select>(); }},
    {"ToAndFromTheAlbum",         Nothing,       [](Player& p) { p.plays(500).to<StickerScene>().to<Select>(); }},
    {"SelectToGame",              Nothing,       [](Player& p) { p.to<Select>().plays(500).to<GameScene>(); }},
    {"AClearHalvesTheSpacing",    Video,         [](Player& p) { p.ends("CLEAR2").plays(60).to<Game>(); }},
    {"ButNoFurther",              Nothing,       [](Player& p) { p.ends("CLEAR").plays(59).to<Game>(); }},
    {"ABadEndingDoesNot",         Nothing,       [](Player& p) { p.ends("BAD").plays(100).to<Game>(); }},
    {"AnEarlySwitchSpendsIt",     Nothing,       [](Player& p) { p.ends("CLEAR").to<Game>().plays(100).to<Game>(); }},
    {"AVideoRestartsTheSpacing",  Nothing,       [](Player& p) { p.plays(120).to<Game>().plays(500).videoReports(kHidden).to<Game>(); }},
    {"NoVideoInStock",            AtSceneChange, [](Player& p) { p.withoutVideos().plays(120).to<Game>(); }},
    {"TheVideoFails",             AtSceneChange, [](Player& p) { p.plays(120).to<Game>().videoReports(kDisplayFailed); }},
    {"ClosingItEndsTheSwitch",    Nothing,       [](Player& p) { p.withoutVideos().plays(120).to<Game>().closesIt(); }},
    {"ReviewModeAllowsAVideo",    Video,         [](Player& p) { p.inReviewMode().plays(120).to<Game>(); }},
    {"ButNothingInItsPlace",      Nothing,       [](Player& p) { p.inReviewMode().plays(120).to<Game>().videoReports(kDisplayFailed); }},
    {"AdFree",                    Nothing,       [](Player& p) { p.main->so->data["noad"] = 1; p.plays(120).to<Game>(); }},

    {"Resume",                    AtResume,      [](Player& p) { p.leavesFor(899); }, 1},
    {"ResumeAfterALongAbsence",   Nothing,       [](Player& p) { p.leavesFor(900).settle(); }},
    {"ResumeInReviewMode",        Nothing,       [](Player& p) { p.inReviewMode().leavesFor(5); }},
    {"ResumeDuringASwitch",       Nothing,       [](Player& p) { p.main->sceneController->toScene<Game>(); p.leavesFor(5).settle(); }},
    {"ResumeOverTheHouseAdvert",  Nothing,       [](Player& p) { p.adverts()._start_jishaZengamen(); p.leavesFor(1); }},
    {"ResumeKeepsTheSpacing",     Video,         [](Player& p) { p.leavesFor(120).closesIt().to<Game>(); }},

    {"Idle",                      WhenIdle,      [](Player& p) { p.rests(61); }, 1},
    {"NotYetIdle",                Nothing,       [](Player& p) { p.rests(59); }},
    {"ATouchRestartsTheCount",    Nothing,       [](Player& p) { p.rests(40).touches().rests(40); }},
    {"IdleInReviewMode",          Nothing,       [](Player& p) { p.inReviewMode().rests(61); }},
    {"IdleThenResume",            AtResume,      [](Player& p) { p.rests(61).leavesFor(5); }},
};
// clang-format on

class InterstitialPolicy : public Player, public testing::WithParamInterface<Case> {};

// The rows fix both sides of each limit. With a spacing of 120 seconds a switch after 119 shows
// nothing; a clear halves it to 60, so 60 seconds are enough and 59 are not. A switch made too
// early uses the halving up, and 100 seconds after it are then too few.
TEST_P(InterstitialPolicy, Decides) {
    const auto& [name, expected, story, clears] = GetParam();
    reachTheGameScreen(clears);
    story(*this);
    EXPECT_EQ(shown(), expected);
    // Only a scene-change interstitial keeps the next scene waiting.
    EXPECT_EQ(main->sceneController->started(), expected != Video && expected != AtSceneChange);
}

// The row's name becomes the test's name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, InterstitialPolicy, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The music is looked for by the "BGM" in its name, so the check holds whichever tune the screen
// plays. Its return after closing shows that it was only held back.
TEST_F(Player, TheIdleInterstitialSilencesTheMusicUntilItIsClosed) {
    reachTheGameScreen();
    const auto music = testing::Contains(testing::HasSubstr("BGM"));
    rests(61);
    EXPECT_THAT(host->speaker().playing(), testing::Not(music));
    closesIt();
    EXPECT_THAT(host->speaker().playing(), music);
}

}  // namespace
}  // namespace pellimo
