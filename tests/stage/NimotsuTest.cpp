#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "playtest/RouteRunner.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

constexpr int kIdle = 1;
constexpr int kTeaTurnedDown = 9;
constexpr int kLoadingCart = 11;
constexpr int kCalling = 12;
constexpr int kCoin = 1;

// A second finger can press the start button in the very frame in which an item is let go, or while a short
// moment plays. Only the idle boy on his tile is sent off: a press while he turns the tea down (when neither
// the boy with his things nor the boy with the cart is on show) or while he loads the cart changes nothing,
// so that the button stays for the real start and the play still ends as it should.
TEST(StageNimotsu, TheStartButtonSendsOnlyTheIdleBoyOff) {
    Player player;
    std::vector<int> refusedIn;
    std::vector<int> stepAfter;
    bool onTheFirstTile = false;
    auto press = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        auto& stage = dynamic_cast<ComicStage&>(*game->stage());
        const int step = stage.step();
        const bool away = step == kIdle && game->tile() == 1 && game->isIdle();
        const bool busy = step == kTeaTurnedDown || step == kLoadingCart;
        if ((!busy && !away) || std::ranges::find(refusedIn, step) != refusedIn.end()) return;
        if (away && onTheFirstTile) return;
        onTheFirstTile = onTheFirstTile || away;
        if (!stage.goToStartGame()) refusedIn.push_back(step);
        stepAfter.push_back(stage.step());
        EXPECT_TRUE(stage.clip("startBtn").visible());
    });

    RouteRunner(player).run(routeIn(R"(
stage NIMOTSU retry
drop 1 _zihankiHitAreaMC
until _haitatsuTaikiMC last
drop 2 _hiHitAreaMC
drop 2 _haitatsuHitAreaMC
tap _daisyaHitAreaMC
drop 3 _hiHitAreaMC
start
expect CLEAR 5
)"));
    EXPECT_EQ(refusedIn, (std::vector{kIdle, kTeaTurnedDown, kLoadingCart}));
    EXPECT_EQ(stepAfter, (std::vector{kIdle, kTeaTurnedDown, kLoadingCart}));
}

// The coin let go on the phone as the view slides away to the first tile would put up the choice of whom to
// call out of sight, with the arrows gone for good. The phone takes it only with the view on it.
TEST(StageNimotsu, ThePhoneTakesTheCoinOnlyWithTheViewOnIt) {
    Player player;
    GameScene& game = player.enterStage("NIMOTSU", true);
    player.waitForScene<GameScene>();
    auto& stage = dynamic_cast<ComicStage&>(*game.stage());
    player.waitFor("the stage", [&] { return game.isIdle() && stage.isIdle() && game.slotOf(kCoin); });
    const DisplayObject& phone = stage.clip("_denwaHitAreaMC");
    ItemMC coin(player.main());
    coin._start(ItemMC::tagOf("NIMOTSU", kCoin), 1);
    const auto letGoOnThePhone = [&] {
        coin.setPosition(phone.stageBounds().centre());
        return stage.hitCheck(coin);
    };

    player.tap(game.clip("leftBtn"));
    ASSERT_LT(phone.stageBounds().centre().x, 640) << "the phone has already gone from the view";
    EXPECT_FALSE(letGoOnThePhone());
    EXPECT_EQ(stage.step(), kIdle);

    player.waitFor("the slide", [&] { return game.isIdle(); });
    player.tap(game.clip("rightBtn"));
    player.waitFor("the slide back", [&] { return game.isIdle(); });
    EXPECT_TRUE(letGoOnThePhone());
    EXPECT_EQ(stage.step(), kCalling);
}

// Once he has the tea, the delivery man is in the picture in every frame: he bows, sits down with it and
// drinks on, even when the cart is taken in the very frame it is left free and its pop-up holds the scene
// still.
TEST(StageNimotsu, TheDeliveryManStaysInViewFromTheTeaOn) {
    Player player;
    bool tookTheTea = false;
    std::vector<int> framesWithoutHim;
    int frame = 0;
    const auto look = player.afterFrame.connect([&] {
        auto* game = player.scene<GameScene>();
        if (!game || !game->stage()) return;
        auto& stage = dynamic_cast<ComicStage&>(*game->stage());
        const bool bowing = stage.clip("_haitatsuWatashiMC").shown();
        tookTheTea = tookTheTea || bowing;
        if (!tookTheTea || stage.clip("_hiClearGo1MC").shown()) return;
        ++frame;
        if (!bowing && !stage.clip("_haitatsuOchaMC").shown()) framesWithoutHim.push_back(frame);
    });
    RouteRunner(player).run(routeIn(R"(
stage NIMOTSU
drop 1 _zihankiHitAreaMC
until _haitatsuTaikiMC last
drop 2 _haitatsuHitAreaMC
tap _daisyaHitAreaMC
drop 3 _hiHitAreaMC
start
expect CLEAR 5
)"));
    EXPECT_TRUE(tookTheTea);
    EXPECT_EQ(framesWithoutHim, std::vector<int>{});
}

// Every ending is a short joke: it is over within six seconds of the deciding action. And wherever the boy
// comes home to the front door, he is in the picture whole from the moment the white begins to lift, walking
// in rather than cut off by the edge of the view.
TEST(StageNimotsu, EveryEndingIsShortAndTheBoyComesHomeInTheView) {
    constexpr double kLongestEnding = 6.0;
    const char* const boysAtTheDoor[] = {"_iemaeHiBadMC", "_iemaeHiMotherMC", "_iemaeHiClearMC",
                                         "_iemaeHiLimMC"};
    for (const Route& route : routesOf("NIMOTSU")) {
        SCOPED_TRACE(route.title());
        Player player;
        RouteRunner runner(player);
        int framesSeenAtTheDoor = 0;
        const auto look = player.afterFrame.connect([&] {
            auto* game = player.scene<GameScene>();
            if (!game || !game->stage()) return;
            auto& stage = dynamic_cast<ComicStage&>(*game->stage());
            const MovieClip& cover = stage.clip("_whiteOutMC");
            if (cover.shown() && cover.children().front()->alpha() >= 1) return;
            const Rect view = player.host().display().visibleArea();
            for (const char* path : boysAtTheDoor) {
                const MovieClip& boy = stage.clip(path);
                if (!boy.shown()) continue;
                ++framesSeenAtTheDoor;
                const Rect seen = boy.stageBounds();
                EXPECT_GE(seen.x, view.x) << path << " on frame " << boy.currentFrame();
                EXPECT_LE(seen.right(), view.right()) << path << " on frame " << boy.currentFrame();
            }
        });
        runner.run(route);
        EXPECT_LE(runner.endingSeconds(), kLongestEnding);
        // Grandpa's ending alone stays at the school gate.
        const bool stayedAtSchool = route.title().ends_with("BAD 3");
        EXPECT_EQ(framesSeenAtTheDoor > 0, !stayedAtSchool);
    }
}

// The phone stands at the back of the pavement, and whoever is drawn over it, the boy with his things or his
// cart above all, stands nearer: each foot and wheel is lower on the screen than the phone's foot, so that
// its post goes down behind them rather than seeming to hold the cart up.
TEST(StageNimotsu, WhoeverIsDrawnOverThePhoneStandsInFrontOfIt) {
    const std::string_view atTheSchoolGate[] = {"_hi", "_gchan", "_unten", "_lim"};
    int framesWithTheCartOverIt = 0;
    std::set<std::string> behind;
    for (const Route& route : routesOf("NIMOTSU")) {
        SCOPED_TRACE(route.title());
        Player player;
        const auto look = player.afterFrame.connect([&] {
            auto* game = player.scene<GameScene>();
            if (!game || !game->stage()) return;
            const auto& children = game->stage()->children();
            const auto phone =
                std::ranges::find_if(children, [](const auto& c) { return c->name() == "_denwaMC"; });
            ASSERT_NE(phone, children.end());
            if (!(*phone)->shown()) return;
            const Rect post = (*phone)->stageBounds();
            for (auto each = std::next(phone); each != children.end(); ++each) {
                const DisplayObject& over = **each;
                const std::string_view name = over.name();
                if (!over.shown() || !over.stageBounds().intersects(post) ||
                    std::ranges::none_of(atTheSchoolGate,
                                         [&](auto prefix) { return name.starts_with(prefix); }))
                    continue;
                if (name == "_hiClearGo1MC" || name == "_hiClearGo2MC") ++framesWithTheCartOverIt;
                if (over.stageBounds().bottom() <= post.bottom()) behind.emplace(name);
            }
        });
        RouteRunner(player).run(route);
    }
    EXPECT_GT(framesWithTheCartOverIt, 0);
    EXPECT_EQ(behind, std::set<std::string>{}) << "drawn over the phone, yet standing behind its foot";
}

}  // namespace
}  // namespace pellimo
