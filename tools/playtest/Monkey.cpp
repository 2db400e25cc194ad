/*
 * Plays the game by weighted random acts and stops between bursts to see that it still responds.
 * play() alternates romp(), which draws its acts through actOn(), with a wait for input and
 * moveOn(), which ends the play or leaves for another screen. An act picks a point and passes it
 * to the Player or the host; takeNotes() then counts what is in sight and updates the digest. The
 * choices come from one generator, so the order and number of draws decide what a seed gives.
 * Server trouble is one rule at a time, tracked by serversUpset_.
 */
#include "playtest/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ads/AdManager.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/PopUp.h"
#include "frame/SceneController.h"
#include "frame/Tables.h"
#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "save/DataIkouPop.h"
#include "save/Pro.h"
#include "screens/TitleMC.h"
#include "screens/TitleScene.h"
#include "stage/ComicStage.h"
#include "stage/StageRegistry.h"

namespace pellimo {
namespace {

constexpr int kLongestRomp = 700;
/// Many times what blind play needs to end any stage.
constexpr std::int64_t kLongestPlay = 40'000;
constexpr int kMostItems = 9;
constexpr int kMostSkipped = 12;
constexpr int kTriesPerTarget = 4;
constexpr Milliseconds kLongAbsence = 1'000'000;
/// Long enough for the advert that comes to an idle screen.
constexpr int kDozeFrames = 24 * 62;
constexpr std::array<Size, 3> kScreens{{{1080, 1890}, {1170, 2532}, {1536, 2048}}};

/// Buttons that are not known to the game's click manager: the phone's own, and those of the house adverts.
constexpr auto kOtherButtons =
    std::to_array<std::string_view>({"close", "end.close", "cancel", "save", "allow", "refuse", "close_btn"});

bool startsOffline(std::uint64_t seed) {
    return seed % 5 == 0;
}

// Remainder 3 against the 0 of startsOffline(), so no seed gets both rules. serversUpset_ accounts
// for the offline rule alone, and mending drops whichever rule is newest.
bool getsNoVideos(std::uint64_t seed) {
    return seed % 5 == 3;
}

// Derives the phone from remainders of the seed. Seed 8 gives iOS, the 1536 by 2048 screen and, as
// 8 % 5 is 3, no videos. The lambda holds a copy of the seed because it outlives this call.
HeadlessOptions phoneFor(std::uint64_t seed) {
    HeadlessOptions options;
    options.device = seed % 2 == 0 ? DeviceKind::Ios : DeviceKind::Android;
    options.screen = kScreens[seed % kScreens.size()];
    options.seed = seed;
    options.standIns = true;
    options.equip = [seed](Phone& phone) {
        auto& http = dynamic_cast<ScriptedHttp&>(phone.platform().http);
        if (startsOffline(seed)) http.fail("");
        if (getsNoVideos(seed)) http.answer("get_max.php", "");
    };
    return options;
}

}  // namespace

// The phone gets the seed itself and the monkey its complement. serversUpset_ has to agree with
// the rule set in phoneFor(), or the first mending would leave the phone offline.
Monkey::Monkey(std::uint64_t seed, std::string tag)
    : random_(~seed), tag_(std::move(tag)), player_(phoneFor(seed)), serversUpset_(startsOffline(seed)) {}

// The frames count from the host's first, not from this call. The limit is looked at between
// rounds, so a round under way may run well past it.
void Monkey::play(std::int64_t frames) {
    check_.awaitInput();
    if (!tag_.empty()) visitAStage();
    while (now() < frames) {
        romp(below(kLongestRomp));
        // A transfer that waits to be withdrawn rightly holds the game until its server answers.
        if (player_.main().dataIkouPop->isShown() || below(2) == 0) mendTheServers();
        check_.awaitInput();
        takeNotes();
        moveOn();
    }
}

// The weights are relative and add up to 3996: tapSomething makes up somewhat over a quarter of
// the acts, and doze comes about once in 4000.
void Monkey::romp(std::int64_t frames) {
    static constexpr Act kActs[] = {
        {1100, &Monkey::tapSomething},
        {500, &Monkey::tapTheStage},
        {300, &Monkey::tapAnywhere},
        {700, &Monkey::dropAnItem},
        {200, &Monkey::swipe},
        {250, &Monkey::tapTwiceInAFrame},
        {50, &Monkey::tapWhileCarrying},
        {800, &Monkey::idle},
        {1, &Monkey::doze},
        {20, &Monkey::suspend},
        {15, &Monkey::suspendWhilePressing},
        {10, &Monkey::upsetTheServers},
        {40, &Monkey::openTheTransfer},
        {10, &Monkey::paint},
    };
    // An act is not cut short, so a doze can overrun the end by more than a thousand frames.
    // tapTheStage runs no frame when it finds no target; acts such as idle keep the time going.
    for (const std::int64_t end = now() + frames; now() < end;) actOn(kActs);
}

// In the tutorial a play is finished and the screen is never left from here. Elsewhere a play in
// progress is finished three times in four; of the rest, one in four stays for another romp, so 3
// in 16 are abandoned halfway.
void Monkey::moveOn() {
    const bool inTutorial = player_.main().pro->getTutorialFlg();
    if (playInProgress() && (inTutorial || below(4) > 0)) return finishThePlay();
    if (inTutorial || below(4) == 0) return;
    mendTheServers();
    const bool skips = tag_.empty() && !playInProgress() && below(6) == 0;
    if (skips) skipAhead();
    check_.leaveScreen();
    if (skips) return;
    check_.awaitInput();
    if (!tag_.empty() || below(3) > 0) visitAStage();
    if (below(2) == 0) {
        check_.awaitInput();
        finishThePlay();
    }
}

/// Records some clears unplayed, for what only a long career brings: the review prompt and the notice.
void Monkey::skipAhead() {
    Pro& pro = *player_.main().pro;
    const int selected = pro.getStageSelectNo();
    pro.stickerArrReset();
    for (int count = 1 + below(kMostSkipped); count > 0; --count) {
        // Climbs one stage per clear and stays on the last: with 20 stages and 18 already skipped,
        // three clears record 19, 20 and 20 again.
        skipped_ = std::min(skipped_ + 1, player_.main()._tables->getStageNum());
        pro.changeStageStat(skipped_, StageStat::STEP_KAIHO_TAIKI);
        pro.setStageSelectNo(skipped_);
        pro.setEndFlg(nameOf(EndTag::CLEAR));
    }
    // The clears needed other stages selected, so the earlier selection is put back.
    pro.setStageSelectNo(selected);
}

/// Interrupts the stage but keeps off the menu's ways out of it, so that it takes an ending to get on.
void Monkey::finishThePlay() {
    static constexpr Act kActs[] = {
        {30, &Monkey::tapTheStage},       {30, &Monkey::dropAnItem}, {20, &Monkey::idle},
        {8, &Monkey::tapTheStageAndMore}, {1, &Monkey::suspend},
    };
    // Remembered because the end of the tutorial counts as an end too, even if a play still seems
    // to be in progress.
    const bool inTutorial = player_.main().pro->getTutorialFlg();
    const std::int64_t deadline = now() + kLongestPlay;
    while (playInProgress() && player_.main().pro->getTutorialFlg() == inTutorial) {
        if (now() > deadline) throw PlayFailure("stuck in a play that comes to no end");
        // The loop condition has just found a play and no frame has run since, so the pointer is
        // not null here. Afterwards the play may be over; the acts then find no target or item.
        if (!playInProgress()->isIdle() || check_.phoneCoversTheGame()) check_.clearTheWay();
        actOn(kActs);
    }
}

/// Null also once the tutorial has made way for the title.
const GameScene* Monkey::playInProgress() const {
    const GameScene* game = player_.scene<GameScene>();
    const bool playing = game && game->stage() && game->endTag() == EndTag::None &&
                         game->stage()->step() != STAGE_BASE::STEP_END;
    return playing ? game : nullptr;
}

// This only asks for the stage; the caller has to wait for input before acting on it. One visit in
// three is a retry.
void Monkey::visitAStage() {
    const auto tags = StageRegistry::tags();
    const std::string_view tag = tag_.empty() ? tags[std::size_t(below(int(tags.size())))] : tag_;
    player_.requestStage(tag, below(3) == 0);
}

// Acts

void Monkey::actOn(std::span<const Act> acts) {
    int total = 0;
    for (const Act& each : acts) total += each.weight;
    // The weights are taken off the draw until it falls below zero. With 30, 30, 20, 8 and 1 the
    // total is 89, and a draw of 65 goes to 35, 5 and -15, which picks the third act. The draw is
    // below the total, so an act is always found.
    int draw = below(total);
    const auto chosen =
        std::ranges::find_if(acts, [&](const Act& each) { return (draw -= each.weight) < 0; });
    (this->*chosen->perform)();
    takeNotes();
    // At once, because the next tap would shake the item off.
    if (check_.itemIsCarried())
        player_.waitFor("an item to leave the finger", [&] { return !check_.itemIsCarried(); });
}

Point Monkey::anywhere() {
    return within(player_.host().display().visibleArea().grown(20));
}

// Braces fix the order of the two draws, x before y, whatever the compiler.
Point Monkey::within(const Rect& area) {
    return {area.x + random_.next() * area.width, area.y + random_.next() * area.height};
}

// Tries random points on a random target, as part of it may be covered. A target that takes none
// of four is struck off, so the loop ends. Nulls in the list are dropped here, which lets callers
// add the result of a search unchecked.
std::optional<Point> Monkey::pointOnOneOf(std::vector<DisplayObject*> targets) {
    std::erase_if(targets, [](const DisplayObject* target) { return !target || !target->shown(); });
    while (!targets.empty()) {
        const auto chosen = targets.begin() + below(int(targets.size()));
        const Rect box = (*chosen)->stageBounds().intersected(player_.host().display().visibleArea());
        for (int tries = 0; tries < kTriesPerTarget && !box.empty(); ++tries) {
            if (const Point point = within(box); player_.landsOn(point, **chosen)) return point;
        }
        targets.erase(chosen);
    }
    return std::nullopt;
}

/// A point on something that listens; on a stage, mostly on one of the stage's own targets.
std::optional<Point> Monkey::somethingToTap() {
    Main& main = player_.main();
    const GameScene* game = playInProgress();
    const bool covered = check_.phoneCoversTheGame() || main.adManager->isOverlayDisplayed();
    // Two times in three an uncovered, idle stage gets the tap. If none of its targets is hit the
    // answer is null, without turning to the other listeners.
    if (!covered && game && game->isIdle() && below(3) > 0) return pointOnOneOf(targetsOfTheStage());

    std::vector<DisplayObject*> targets = main.myClickManager->listeners();
    if (covered) {
        for (const std::string_view path : kOtherButtons) targets.push_back(player_.reachable(path));
    }
    return pointOnOneOf(std::move(targets));
}

/// With the arrows that lead to its other tiles.
std::vector<DisplayObject*> Monkey::targetsOfTheStage() {
    const GameScene* game = playInProgress();
    if (!game) return {};
    std::vector<DisplayObject*> targets = player_.main().myClickManager->listeners();
    std::erase_if(targets, [&](const DisplayObject* target) {
        return target != game->stage() && !target->isBelow(*game->stage());
    });
    // Added after the filter, which would drop arrows that lie outside the stage.
    for (const char* arrow : {"leftBtn", "rightBtn"}) targets.push_back(game->find(arrow));
    return targets;
}

std::optional<Point> Monkey::anItemToGrip() {
    const GameScene* game = playInProgress();
    std::vector<Point> grips;
    for (int item = 1; game && item <= kMostItems; ++item) {
        if (const ItemMC* slot = game->slotOf(item)) grips.push_back(slot->stageBounds().centre());
    }
    if (grips.empty()) return std::nullopt;
    return grips[std::size_t(below(int(grips.size())))];
}

void Monkey::tapSomething() {
    const auto point = somethingToTap();
    point ? player_.tap(*point) : player_.runFrames();
}

void Monkey::tapTheStage() {
    if (const auto point = pointOnOneOf(targetsOfTheStage())) player_.tap(*point);
}

void Monkey::tapAnywhere() {
    const Point point = anywhere();
    // A stage of the select starts at the second tap.
    for (int taps = 1 + below(2); taps > 0; --taps) player_.tap(point);
}

void Monkey::dropAnItem() {
    const auto grip = anItemToGrip();
    if (!grip) return;
    // There is a grip only while a play is in progress, so neither pointer is null here. The cast
    // throws for a stage that is no ComicStage.
    const auto targets = dynamic_cast<const ComicStage&>(*playInProgress()->stage()).dropTargets();
    const bool aims = !targets.empty() && below(4) > 0;
    const Point to = aims ? targets[std::size_t(below(int(targets.size())))]->stageBounds().centre() +
                                Player::kFingerBelowItem
                          : anywhere();
    player_.drag(*grip, to);
}

void Monkey::swipe() {
    // Drawn in a statement of its own, because C++ leaves open which argument of a call is
    // evaluated first, and the same seed could then give another swipe.
    const Point from = anywhere();
    player_.drag(from, anywhere());
}

void Monkey::tapTwiceInAFrame() {
    tapAtOnce(somethingToTap());
    tapAtOnce(somethingToTap());
    player_.runFrames();
}

/// Another target or a button in the same frame, or in one of the next.
void Monkey::tapTheStageAndMore() {
    tapAtOnce(pointOnOneOf(targetsOfTheStage()));
    player_.runFrames(below(3));
    // Asked again because the tap and the frames may have ended the play.
    const GameScene* game = playInProgress();
    if (!game) return;
    std::vector<DisplayObject*> targets = targetsOfTheStage();
    for (const char* button : {"_cameraBtn", "headerMC.menuBtn", "headerMC.soundBtn"})
        targets.push_back(game->find(button));
    tapAtOnce(pointOnOneOf(std::move(targets)));
    player_.runFrames();
}

/// Past the host, which would give each tap frames of its own.
void Monkey::tapAtOnce(std::optional<Point> point) {
    // The press goes straight to the game's display and would pass beneath the phone's own layer,
    // so nothing is tapped while that covers the game.
    if (!point || player_.main().chudanFlg || check_.phoneCoversTheGame()) return;
    player_.host().display().press(*point);
    player_.host().display().release(*point);
}

/// Holds an item while the stage goes on, and lets it go on a button with a tap straight after.
void Monkey::tapWhileCarrying() {
    const auto grip = anItemToGrip();
    if (!grip) return;
    HeadlessHost& host = player_.host();
    host.press(*grip);
    host.move(anywhere());
    idle();
    // Chosen after the pause, since the stage has moved on. Without a target a default point
    // serves, for the finger has to come up in any case.
    const Point point = somethingToTap().value_or(Point{});
    host.release(point);
    player_.tap(point);
    // The finger's events wait for a frame each.
    player_.runFrames(2);
}

void Monkey::idle() {
    // Mostly 1 to 20 frames, and one time in eight 1 to 150.
    player_.runFrames(1 + below(below(8) == 0 ? 150 : 20));
}

void Monkey::doze() {
    player_.runFrames(kDozeFrames);
}

void Monkey::suspend() {
    HeadlessHost& host = player_.host();
    host.phone().leaveFront();
    player_.runFrames(below(30));
    // The clock jumps before the return, so the game comes back to find the time gone.
    if (below(5) == 0) host.clock().setWallClock(host.clock().sinceEpoch() + kLongAbsence);
    host.phone().returnToFront();
}

void Monkey::suspendWhilePressing() {
    const auto grip = below(2) == 0 ? anItemToGrip() : std::nullopt;
    player_.host().press(grip ? *grip : somethingToTap().value_or(Point{}));
    player_.runFrames(below(3));
    suspend();
    player_.host().release(anywhere());
    player_.runFrames(2);
}

void Monkey::upsetTheServers() {
    // Keeps to one trouble rule at a time, as mending drops just one.
    mendTheServers();
    serversUpset_ = true;
    std::string garbage(std::size_t(below(400)), ' ');
    std::ranges::generate(garbage, [&] { return char(below(256)); });
    ScriptedHttp& http = player_.host().http();
    const int trouble = below(3);
    trouble == 0 ? http.fail("") : trouble == 1 ? http.hang("") : http.answer("", garbage);
}

void Monkey::mendTheServers() {
    // The exchange clears the flag, so a second call does nothing. Otherwise it would drop another
    // rule, which could be the video rule from phoneFor().
    if (std::exchange(serversUpset_, false)) player_.host().http().dropNewestRule();
}

/// No button leads to it: the game shows it over the title to a save that is on its way to another phone.
void Monkey::openTheTransfer() {
    if (player_.scene<TitleScene>()) player_.main().dataIkouPop->show();
}

void Monkey::paint() {
    constexpr double kThumbnail = 0.2;
    player_.host().screenshot(kThumbnail);
}

// What it has seen

void Monkey::takeNotes() {
    const GameScene* game = player_.scene<GameScene>();
    const Main& main = player_.main();
    std::vector<std::string> inSight;
    for (Container* container : Player::shownContainers(player_.host().display())) {
        const bool notable = dynamic_cast<PopUp*>(container) || dynamic_cast<IFScene*>(container);
        if (notable && !container->asClip()->symbol().empty())
            inSight.push_back(container->asClip()->symbol());
        if (dynamic_cast<TitleMC*>(container))
            inSight.emplace_back(game ? "title after the tutorial" : "title");
        // Takes in each shown container, not just the notable ones, and depends on their order.
        // Digest 2 with a container at (10.4, 5.2) on frame 3 becomes 62 + 16 + 3 = 81. The
        // unsigned sum wraps round.
        digest_ = digest_ * 31 + std::uint64_t(std::llround(container->x() + container->y())) +
                  std::uint64_t(container->asClip() ? container->asClip()->currentFrame() : 0);
    }
    if (game && game->stage()) inSight.push_back(game->stage()->symbol());
    if (game && game->endTag() != EndTag::None) {
        inSight.push_back(game->stage()->symbol() + ':' + std::string(nameOf(game->endTag())));
    }
    if (check_.phoneCoversTheGame()) inSight.emplace_back("the phone's own");
    if (main.adManager->isOverlayDisplayed()) inSight.emplace_back("full-screen advert");
    if (main.dataIkouPop->isShown()) inSight.emplace_back("DataIkouPop");
    for (const std::string& sight : inSight) {
        // Counts arrivals, not acts: a popup that stays through ten notes adds one, and one more
        // when it comes back.
        if (std::ranges::find(inSight_, sight) == inSight_.end()) ++sights_[sight];
    }
    inSight_ = std::move(inSight);
}

std::vector<std::string> Monkey::missedStickers() {
    const Main& main = player_.main();
    std::vector<std::string> missed;
    for (int stageNo = 1; stageNo <= main._tables->getStageNum(); ++stageNo) {
        const std::string tag(main._tables->getStageTag(stageNo));
        // With a tag the other stages are passed over; without one, those whose symbol takeNotes()
        // has not recorded, so an unvisited stage does not count as missed.
        if (tag_.empty() ? !sights_.contains("STAGE_" + tag) : tag != tag_) continue;
        for (int local = 1; local <= main._tables->getStickerNum(stageNo); ++local) {
            if (!isObtained(main.pro->getStickerStatSelectScene(stageNo, local)))
                missed.push_back(tag + ' ' + std::to_string(local));
        }
    }
    return missed;
}

}  // namespace pellimo
