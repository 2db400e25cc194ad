#include "playtest/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/PopUp.h"
#include "frame/SceneController.h"
#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "stage/ComicStage.h"
#include "stage/StageRegistry.h"

namespace pellimo {
namespace {

constexpr std::int64_t kFramesBetweenChecks = 400;
constexpr std::int64_t kFramesBetweenVisits = 1500;
constexpr int kMostItems = 9;
constexpr Milliseconds kLongAbsence = 1'000'000;
constexpr std::array<Size, 3> kScreens{{{1080, 1890}, {1170, 2532}, {1536, 2048}}};

/// Where one of these can be reached the player has a way on: from the title, the select, the album or a
/// result.
constexpr auto kWaysOn = std::to_array<std::string_view>({"_startBtn", "_leftBtn", "_rightBtn", "_retryBtn"});
constexpr auto kPhoneButtons =
    std::to_array<std::string_view>({"close", "end.close", "cancel", "save", "allow", "refuse"});

HeadlessOptions phoneFor(std::uint64_t seed) {
    HeadlessOptions options;
    options.device = seed % 2 == 0 ? DeviceKind::Ios : DeviceKind::Android;
    options.screen = kScreens[seed % kScreens.size()];
    options.seed = seed;
    options.standIns = true;
    return options;
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, std::string tag)
    : random_(~seed), tag_(std::move(tag)), player_(phoneFor(seed)) {}

void Monkey::play(std::int64_t frames) {
    const auto now = [&] { return player_.host().frameCount(); };
    std::int64_t nextCheck = 0;
    std::int64_t nextVisit = tag_.empty() ? kFramesBetweenVisits : 0;
    while (now() < frames) {
        if (now() >= nextCheck) {
            leaveAlone();
            nextCheck = now() + kFramesBetweenChecks;
        }
        if (now() >= nextVisit && !player_.main().chudanFlg) {
            visitAStage();
            nextVisit = now() + kFramesBetweenVisits;
        }
        act();
        takeNotes();
    }
    leaveAlone();
}

void Monkey::act() {
    static constexpr Act kActs[] = {
        {160, &Monkey::tapSomething}, {30, &Monkey::tapAnywhere},         {70, &Monkey::dropAnItem},
        {20, &Monkey::swipe},         {25, &Monkey::tapTwiceInAFrame},    {80, &Monkey::idle},
        {3, &Monkey::suspend},        {1, &Monkey::suspendWhilePressing}, {1, &Monkey::upsetTheServers},
        {1, &Monkey::paint},
    };
    int total = 0;
    for (const Act& each : kActs) total += each.weight;
    int draw = below(total);
    for (const Act& each : kActs) {
        if ((draw -= each.weight) < 0) return (this->*each.perform)();
    }
}

Point Monkey::anywhere() {
    const Rect area = player_.host().display().visibleArea().grown(20);
    return {area.x + random_.next() * area.width, area.y + random_.next() * area.height};
}

/// A point on something that listens; on a stage, mostly on one of the stage's own targets.
std::optional<Point> Monkey::somethingToTap() {
    std::vector<DisplayObject*> targets = player_.main().myClickManager->listeners();
    const GameScene* game = player_.scene<GameScene>();
    if (phoneCoversTheGame()) {
        targets.clear();
        for (const std::string_view path : kPhoneButtons) targets.push_back(player_.reachable(path));
    } else if (game && game->stage() && game->isIdle() && below(4) > 0) {
        std::erase_if(targets, [&](const DisplayObject* target) { return !target->isBelow(*game->stage()); });
    }
    std::erase_if(targets, [](const DisplayObject* target) { return !target || !target->shown(); });
    while (!targets.empty()) {
        const auto chosen = targets.begin() + below(int(targets.size()));
        if (const auto point = player_.pointOn(**chosen)) return point;
        targets.erase(chosen);
    }
    return std::nullopt;
}

void Monkey::tapSomething() {
    const auto point = somethingToTap();
    point ? player_.tap(*point) : player_.runFrames();
}

void Monkey::tapAnywhere() {
    const Point point = anywhere();
    // A stage of the select starts at the second tap.
    for (int taps = 1 + below(2); taps > 0; --taps) player_.tap(point);
}

void Monkey::dropAnItem() {
    const GameScene* game = player_.scene<GameScene>();
    if (!game || !game->stage()) return;
    std::vector<Point> grips;
    for (int item = 1; item <= kMostItems; ++item) {
        if (const ItemMC* slot = game->slotOf(item)) grips.push_back(slot->stageBounds().centre());
    }
    if (grips.empty()) return;
    const auto targets = dynamic_cast<const ComicStage&>(*game->stage()).dropTargets();
    const bool aims = !targets.empty() && below(4) > 0;
    const Point to = aims ? targets[std::size_t(below(int(targets.size())))]->stageBounds().centre() +
                                Player::kFingerBelowItem
                          : anywhere();
    player_.drag(grips[std::size_t(below(int(grips.size())))], to);
}

void Monkey::swipe() {
    const Point from = anywhere();
    player_.drag(from, anywhere());
}

/// Past the host, which would give each of them a frame of its own.
void Monkey::tapTwiceInAFrame() {
    Display& display = player_.host().display();
    for (int taps = 0; taps < 2 && !player_.main().chudanFlg; ++taps) {
        const Point point = somethingToTap().value_or(Point{});
        display.press(point);
        display.release(point);
    }
    player_.runFrames();
}

void Monkey::idle() {
    player_.runFrames(1 + below(below(8) == 0 ? 150 : 20));
}

void Monkey::suspend() {
    HeadlessHost& host = player_.host();
    host.deactivate();
    player_.runFrames(below(30));
    if (below(5) == 0) host.clock().setWallClock(host.clock().sinceEpoch() + kLongAbsence);
    host.activate();
}

void Monkey::suspendWhilePressing() {
    player_.host().press(somethingToTap().value_or(Point{}));
    player_.runFrames(below(3));
    suspend();
    player_.host().release(anywhere());
    player_.runFrames();
}

void Monkey::upsetTheServers() {
    ScriptedHttp& http = player_.host().http();
    if (std::exchange(serversUpset_, false)) return http.dropNewestRule();
    if (below(3) > 0) return;
    serversUpset_ = true;
    std::string garbage(std::size_t(below(400)), ' ');
    std::ranges::generate(garbage, [&] { return char(below(256)); });
    const int trouble = below(3);
    trouble == 0 ? http.fail("") : trouble == 1 ? http.hang("") : http.answer("", garbage);
}

void Monkey::paint() {
    constexpr double kThumbnail = 0.2;
    player_.host().screenshot(kThumbnail);
}

void Monkey::visitAStage() {
    const auto tags = StageRegistry::tags();
    const std::string_view tag = tag_.empty() ? tags[std::size_t(below(int(tags.size())))] : tag_;
    player_.requestStage(tag, below(3) == 0);
}

/// Adverts are closed rather than counted: one comes to any idle screen, stuck or not.
void Monkey::leaveAlone() {
    player_.waitFor("anything that takes input", [&] {
        player_.dismissInterruption();
        return takesInput();
    });
}

bool Monkey::phoneCoversTheGame() {
    return player_.host().systemLayer().targetAt({Main::stageWidth / 2.0, 1}) != nullptr;
}

bool Monkey::takesInput() {
    const auto canReach = [&](std::string_view path) { return player_.reachable(path) != nullptr; };
    if (phoneCoversTheGame() || player_.main().chudanFlg) return false;
    if (GameScene* game = player_.scene<GameScene>(); game && gameTakesInput(*game)) return true;
    if (std::ranges::any_of(kWaysOn, canReach)) return true;

    return std::ranges::any_of(player_.main().myClickManager->listeners(), [&](DisplayObject* listener) {
        const Container* above = listener->parent();
        while (above && !dynamic_cast<const PopUp*>(above)) above = above->parent();
        return above && static_cast<const PopUp*>(above)->stat == PopUp::STAT_OPENED &&
               player_.pointOn(*listener);
    });
}

bool Monkey::gameTakesInput(GameScene& game) {
    const auto* stage = dynamic_cast<const ComicStage*>(game.stage());
    return stage && game.isIdle() && stage->isIdle() && stage->pointerChildren();
}

void Monkey::takeNotes() {
    std::vector<std::string> inSight;
    for (Container* container : Player::shownContainers(player_.host().display())) {
        const bool notable = dynamic_cast<PopUp*>(container) || dynamic_cast<IFScene*>(container);
        if (notable) inSight.push_back(container->asClip()->symbol());
        digest_ = digest_ * 31 + std::uint64_t(std::llround(container->x() + container->y())) +
                  std::uint64_t(container->asClip() ? container->asClip()->currentFrame() : 0);
    }
    if (const GameScene* game = player_.scene<GameScene>(); game && game->endTag() != EndTag::None) {
        inSight.push_back(game->stage()->symbol() + ':' + std::string(nameOf(game->endTag())));
    }
    if (phoneCoversTheGame()) inSight.emplace_back("the phone's own");
    for (const std::string& sight : inSight) {
        if (std::ranges::find(inSight_, sight) == inSight_.end()) ++sights_[sight];
    }
    inSight_ = std::move(inSight);
}

}  // namespace pellimo
