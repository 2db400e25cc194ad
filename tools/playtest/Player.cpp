/*
 * Plays the game on the headless host by touch: it looks up objects by path, finds a point where a
 * touch would reach them, and presses, moves and releases with frames between. Waits and touches
 * go through runFrames(), whose signals let an observer follow each frame, and a wait or a tap on
 * an object that cannot succeed throws a PlayFailure. The last methods take a short cut and write
 * progress into Pro before a stage is asked for.
 */
#include "playtest/Player.h"

#include <deque>

#include "frame/Main.h"
#include "frame/SceneController.h"
#include "frame/Tables.h"
#include "game/GameScene.h"
#include "save/Pro.h"
#include "stage/StageRegistry.h"

namespace pellimo {
namespace {

/// A minute: longer than any scene of the game.
constexpr int kLongestWait = 24 * 60;
/// A box is tried at this many points to each side of its middle, each way.
constexpr int kProbes = 8;
constexpr int kDragFrames = 4;
/// The slowest popup takes this long to open.
constexpr int kFramesToSettle = 30;

// Lists parents before their children and skips a hidden container with what is in it. Objects
// that are no containers are left out.
void collectShown(DisplayObject& object, std::vector<Container*>& containers) {
    Container* container = object.asContainer();
    if (!container || !object.visible() || !object.present()) return;
    containers.push_back(container);
    for (const auto& child : container->children()) collectShown(*child, containers);
}

int stageNumberOf(const Tables& tables, std::string_view tag) {
    for (int no = 1; no <= tables.getStageNum(); ++no) {
        if (tables.getStageTag(no) == tag) return no;
    }
    throw PlayFailure("there is no stage " + std::string(tag));
}

}  // namespace

Player::Player(const HeadlessOptions& options)
    : host_(options), main_(std::make_unique<Main>(host_.platform())) {}

// Defined here, where Main is a complete type, as its deletion needs.
Player::~Player() = default;

void Player::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        beforeFrame.emit();
        host_.runFrames();
        afterFrame.emit();
    }
}

// Tests before the first frame, so a condition that already holds costs none. One that comes true
// on the last of the 1440 frames still passes.
void Player::waitFor(const std::string& what, const std::function<bool()>& done) {
    for (int frames = 0; !done(); ++frames) {
        if (frames == kLongestWait) throw PlayFailure("stuck waiting for " + what);
        runFrames();
    }
}

DisplayObject* Player::uncoveredScene() const {
    const SceneController& controller = *main_->sceneController;
    return controller.started() && !controller.covered() ? controller.scene() : nullptr;
}

// Goes breadth first, so a match nearer the root wins. Hidden objects are found too, unlike in
// reachable().
DisplayObject* Player::search(const Container& root, std::string_view path) {
    for (std::deque<const Container*> open{&root}; !open.empty(); open.pop_front()) {
        if (DisplayObject* found = open.front()->find(path)) return found;
        for (const auto& child : open.front()->children()) {
            if (const Container* container = child->asContainer()) open.push_back(container);
        }
    }
    return nullptr;
}

std::vector<Container*> Player::shownContainers(Display& display) {
    std::vector<Container*> containers;
    collectShown(display.root(), containers);
    return containers;
}

// The phone's layer comes first because it takes touches before the game. A match that no touch
// reaches is passed over, and the search goes on in the other containers.
DisplayObject* Player::reachable(std::string_view path) {
    for (Display* layer : {&host_.systemLayer(), &host_.display()}) {
        for (const Container* container : shownContainers(*layer)) {
            DisplayObject* found = container->find(path);
            if (found && pointOn(*found)) return found;
        }
    }
    return nullptr;
}

void Player::tapWhenReady(const std::string& path) {
    waitFor(path, [&] { return reachable(path) != nullptr; });
    runFrames(kFramesToSettle);
    // Waited for again, as the button may have gone or been covered in the meantime; it is then
    // looked up afresh.
    waitFor(path, [&] { return reachable(path) != nullptr; });
    tap(*reachable(path));
}

std::optional<Point> Player::pointOn(const DisplayObject& object) {
    const Rect box = object.stageBounds().intersected(host_.display().visibleArea());
    if (box.empty() || !object.shown()) return std::nullopt;
    for (int ring = 0; ring <= kProbes; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // Walks only the rim of each square: its top and bottom rows in full, the others at
            // both ends. In ring 0 the step is 1, where 2 * ring would be 0 and never end.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                // The outermost offset is 8/17 of the box, so the points stay inside: 80 from the
                // middle of a box 170 wide, whose edge is at 85.
                const Point point =
                    box.centre() + Point{box.width * column, box.height * row} * (1.0 / (2 * kProbes + 1));
                if (landsOn(point, object)) return point;
            }
        }
    }
    return std::nullopt;
}

// A hit on something inside the object counts as a hit on the object.
bool Player::landsOn(Point point, const DisplayObject& object) {
    const DisplayObject* target = host_.systemLayer().targetAt(point);
    if (!target) target = host_.display().targetAt(point);
    return target && (target == &object || target->isBelow(object));
}

void Player::tap(const DisplayObject& object) {
    if (const auto point = pointOn(object)) return tap(*point);
    const bool onScreen = object.stageBounds().intersects(host_.display().visibleArea());
    throw PlayFailure(object.name() + (!object.shown() ? " is hidden"
                                       : onScreen      ? " is covered"
                                                       : " is off screen"));
}

void Player::tap(Point point) {
    host_.press(point);
    acted.emit(point);
    runFrames();
    host_.release(point);
    runFrames();
}

// Presses one button at most, in this order: where both can be reached, cancel goes before allow.
void Player::dismissInterruption() {
    for (const char* wayOut : {"close", "cancel", "allow", "close_btn", "_closeBtn"}) {
        if (const DisplayObject* button = reachable(wayOut)) return tap(*button);
    }
}

void Player::drag(Point from, Point to) {
    host_.press(from);
    runFrames();
    // From 0 to 100 the finger passes 25, 50, 75 and 100, with a frame after each.
    for (int step = 1; step <= kDragFrames; ++step) {
        host_.move(from + (to - from) * (double(step) / kDragFrames));
        runFrames();
    }
    // The scene hears of a move one frame late.
    runFrames();
    acted.emit(to);
    host_.release(to);
    runFrames();
}

void Player::unlockAndSelect(std::string_view tag) {
    Pro& pro = *main_->pro;
    if (pro.getTutorialFlg()) {
        pro.setStageSelectNo(1);
        pro.tutorialEnd();
    }
    const int stageNo = stageNumberOf(*main_->_tables, tag);
    pro.changeStageStat(stageNo, StageStat::STEP_KAIHO_TAIKI);
    pro.setStageSelectNo(stageNo);
}

void Player::winEverything() {
    Pro& pro = *main_->pro;
    for (const std::string_view tag : StageRegistry::tags()) {
        unlockAndSelect(tag);
        pro.stickerArrReset();
        // unlockAndSelect() has just selected this stage, so the sticker count is its own.
        for (int local = 1; local <= main_->_tables->getStickerNum(pro.getStageSelectNo()); ++local)
            pro.setStickerStatGameScene(local);
        pro.setEndFlg(nameOf(EndTag::CLEAR));
    }
    pro.setReviewFlg(ReviewStat::Never);
}

// Runs no frame itself, so the caller has to run some before using the new scene.
void Player::requestStage(std::string_view tag, bool retry) {
    unlockAndSelect(tag);
    main_->pro->setRetryFlg(retry);
    main_->sceneController->toScene<GameScene>();
}

// Waits for the scene to start, not for the loading cover to go, so the stage may still be covered
// on return.
GameScene& Player::enterStage(std::string_view tag, bool retry) {
    requestStage(tag, retry);
    const SceneController& controller = *main_->sceneController;
    waitFor("the game screen", [&] { return controller.started(); });
    auto* game = dynamic_cast<GameScene*>(controller.scene());
    if (!game || !game->stage()) throw PlayFailure("the stage " + std::string(tag) + " has not been built");
    return *game;
}

}  // namespace pellimo
