/*
 * Carries out a parsed route line by line: the verb picks a handler from a table, and the handler
 * acts through the player's finger. Before most actions the runner lets the game and its stage
 * come to rest, unless the line carries a '!'. The waits go through waitFor, which also deals with
 * popups and notices a play that has ended too early. `beginStage` has to come first, because it
 * sets the game screen that the stage handlers work on. What goes wrong surfaces as an exception,
 * to which run adds the line and the step.
 */
#include "playtest/RouteRunner.h"

#include <charconv>
#include <set>

#include "frame/Main.h"
#include "frame/Tables.h"
#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "pop/ItemGetPop.h"
#include "save/Pro.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

// Limits bringIntoView to kMostTiles - 1, that is two, presses of an arrow.
constexpr int kMostTiles = 3;

const std::string& argument(const Route::Line& line, std::size_t index) {
    if (index >= line.arguments.size()) throw PlayFailure("the line is incomplete");
    return line.arguments[index];
}

int numberIn(const std::string& word) {
    int value = 0;
    const char* end = word.data() + word.size();
    // Parsing must reach the end of the word, so "4x" is refused. A leading minus is accepted and
    // a leading plus is not.
    if (std::from_chars(word.data(), end, value).ptr != end) throw PlayFailure(word + " is not a number");
    return value;
}

// The set sorts the numbers and drops duplicates, so "CLEAR 4 1" in a route matches an outcome of
// "CLEAR 1 4".
std::string describe(std::string_view endTag, const std::set<int>& stickers) {
    std::string text(endTag);
    for (const int sticker : stickers) text += ' ' + std::to_string(sticker);
    return text;
}

// Sticker numbers here are local to the selected stage and count from 1, as they do in an `expect`
// line.
std::set<int> stickersWon(const Main& main) {
    const int stageNo = main.pro->getStageSelectNo();
    std::set<int> won;
    for (int local = 1; local <= main._tables->getStickerNum(stageNo); ++local) {
        if (isObtained(main.pro->getStickerStatSelectScene(stageNo, local))) won.insert(local);
    }
    return won;
}

}  // namespace

void RouteRunner::run(const Route& route) {
    for (const Line& line : route.lines) {
        try {
            lineBegun.emit(line);
            run(line);
            // Checked only after the last line has run, so a failure of that line itself is the
            // one reported.
            if (&line == &route.lines.back() && line.verb != "expect")
                throw PlayFailure("a route ends with \"expect\"");
        } catch (const std::exception& error) {
            // The play may have ended or the screen gone by now, so the step is added only while
            // there is still a stage to ask.
            const std::string step =
                game_ && game_->stage() ? " in step " + std::to_string(game_->stage()->step()) : "";
            throw PlayFailure("line " + std::to_string(line.number) + " (" + line.text + ")" + step + ": " +
                              error.what());
        }
    }
}

void RouteRunner::run(const Line& line) {
    static const std::map<std::string, void (RouteRunner::*)(const Line&)> kVerbs{
        {"stage", &RouteRunner::beginStage}, {"tap", &RouteRunner::tap},     {"drop", &RouteRunner::drop},
        {"move", &RouteRunner::move},        {"start", &RouteRunner::start}, {"extra", &RouteRunner::extra},
        {"wait", &RouteRunner::wait},        {"until", &RouteRunner::until}, {"expect", &RouteRunner::expect},
        {"press", &RouteRunner::press},
    };
    const auto verb = kVerbs.find(line.verb);
    if (verb == kVerbs.end()) throw PlayFailure("unknown action");
    (this->*verb->second)(line);
}

void RouteRunner::beginStage(const Line& line) {
    const bool retry = line.arguments.size() > 1;
    if (retry && argument(line, 1) != "retry") throw PlayFailure("only \"retry\" may follow the tag");
    // enterStage returns as soon as the stage has started, which can be before the cover is gone.
    // The wait that follows keeps the next line from acting under the cover, and the watch for the
    // ending begins after it.
    game_ = player_.enterStage(argument(line, 0), retry);
    player_.waitForScene<GameScene>();
    watchForEnd();
}

// Counts the frames since game and stage were last both idle, and freezes that count in
// `endingFrames_` once an end tag shows. With 48 busy frames counted before the tag is seen,
// `endingFrames_` becomes 48, which at 24 frames a second is 2 seconds. The value -1 means that no
// ending has been seen, and a frozen count stays until the next `stage` line.
void RouteRunner::watchForEnd() {
    framesSinceIdle_ = 0;
    endingFrames_ = -1;
    watcher_ = player_.afterFrame.connect([this] {
        if (!game_ || !game_->stage() || endingFrames_ >= 0) return;
        if (game_->endTag() != EndTag::None) {
            endingFrames_ = framesSinceIdle_;
        } else if (game_->isIdle() && stage().isIdle()) {
            framesSinceIdle_ = 0;
        } else {
            ++framesSinceIdle_;
        }
    });
}

double RouteRunner::endingSeconds() const {
    return endingFrames_ < 0 ? 0 : double(endingFrames_) / player_.main().fps;
}

void RouteRunner::tap(const Line& line) {
    tapOnStage(argument(line, 0), line);
}

void RouteRunner::start(const Line& line) {
    tapOnStage("startBtn", line);
}

// The part is looked up again for the tap, since bringing it into view lets frames pass in which
// the stage may change.
void RouteRunner::tapOnStage(const std::string& path, const Line& line) {
    waitUntilIdle(line);
    bringIntoView(part(path), line);
    player_.tap(part(path));
}

// The item number and the target are resolved before any waiting, so a wrong line fails at once.
// With a '!' the bar is not waited for either, and the item must already be in it.
void RouteRunner::drop(const Line& line) {
    const int itemNo = numberIn(argument(line, 0));
    const DisplayObject& target = part(argument(line, 1));
    waitUntilIdle(line);
    if (!line.atOnce) waitFor("the item bar", [&] { return game().isBarUp(); });
    bringIntoView(target, line);

    const ItemMC* slot = game().slotOf(itemNo);
    if (!slot) throw PlayFailure("item " + std::to_string(itemNo) + " is not in the bar");
    const auto grip = player_.pointOn(*slot);
    if (!grip) throw PlayFailure("the item cannot be picked up");
    // Only the visible piece of the target is aimed at, so one that is half off screen can still
    // be hit. The item rides 50 above the finger: for a centre of (200, 300) the finger goes to
    // (200, 350).
    const Rect reachable = target.stageBounds().intersected(player_.host().display().visibleArea());
    if (reachable.empty()) throw PlayFailure(target.name() + " is off screen");
    player_.drag(*grip, reachable.centre() + Player::kFingerBelowItem);
}

void RouteRunner::move(const Line& line) {
    waitUntilIdle(line);
    pressArrow(argument(line, 0));
}

void RouteRunner::extra(const Line& line) {
    waitUntilIdle(line);
    player_.tap(game().clip("headerMC.magireBtn"));
}

// Searches beyond the stage and does not wait for it to be idle, so a button on a popup can be
// pressed while the stage is busy.
void RouteRunner::press(const Line& line) {
    const DisplayObject* button = player_.reachable(argument(line, 0));
    if (!button) throw PlayFailure(argument(line, 0) + " cannot be reached");
    player_.tap(*button);
}

void RouteRunner::wait(const Line& line) {
    player_.runFrames(numberIn(argument(line, 0)));
}

void RouteRunner::until(const Line& line) {
    waitFor("it", condition(line));
}

// Builds the test that `until` repeats. The clip is looked up once, so it must be on the stage
// when the line begins, and that same object is watched throughout. The first word "step" is taken
// for the stage's step and not for a part.
std::function<bool()> RouteRunner::condition(const Line& line) {
    if (argument(line, 0) == "step")
        return [this, step = numberIn(argument(line, 1))] { return stage().step() == step; };
    const MovieClip* clip = part(argument(line, 0)).asClip();
    if (!clip) throw PlayFailure(argument(line, 0) + " is not a clip");
    const std::string& state = argument(line, 1);
    if (state == "last") return [clip] { return clip->onLastFrame(); };
    if (state == "label") return [clip, label = argument(line, 2)] { return clip->currentLabel() == label; };
    if (state == "frame")
        return [clip, frame = numberIn(argument(line, 2))] { return clip->currentFrame() == frame; };
    if (state == "visible") return [clip] { return clip->shown(); };
    if (state == "hidden") return [clip] { return !clip->shown(); };
    throw PlayFailure("unknown condition");
}

void RouteRunner::expect(const Line& line) {
    const std::string& endTag = argument(line, 0);
    std::set<int> stickers;
    for (std::size_t i = 1; i < line.arguments.size(); ++i) stickers.insert(numberIn(line.arguments[i]));
    waitFor("the end of the play", [&] { return game().endTag() != EndTag::None; });
    const std::string outcome = describe(nameOf(game().endTag()), stickersWon(player_.main()));
    if (outcome != describe(endTag, stickers)) throw PlayFailure("the play ended with " + outcome);
}

/// Waits as a player does, confirming any item that turns up meanwhile.
void RouteRunner::waitFor(const std::string& what, const std::function<bool()>& done) {
    bool ended = false;
    try {
        player_.waitFor(what, [&] {
            // `done` is asked before the end tag, because expect and pressArrow wait for that very
            // tag and would otherwise fail on it.
            if (done()) return true;
            ended = game().endTag() != EndTag::None;
            if (ended) throw PlayFailure("the play ended while waiting for " + what);
            const ItemGetPop* popup = player_.shown<ItemGetPop>();
            if (popup && popup->stat == PopUp::STAT_OPENED) player_.tap(popup->clip("_in.okBtn"));
            return false;
        });
    } catch (const PlayFailure& failure) {
        // A stage that cannot go on says why.
        const std::string why = ended || !game_ || !game_->stage() ? "" : stage().hangReport();
        // Rethrown unchanged when the play has ended, the stage is gone or it has no reason to
        // give, since there is nothing to add.
        if (why.empty()) throw;
        throw PlayFailure(std::string(failure.what()) + "; " + why);
    }
}

void RouteRunner::waitUntilIdle(const Line& line) {
    if (line.atOnce) return;
    // What the last action asked of the scene is carried out in the frame after it.
    player_.runFrames();
    waitFor("the stage to be idle", [&] { return game().isIdle() && stage().isIdle(); });
}

void RouteRunner::pressArrow(const std::string& side) {
    if (side != "left" && side != "right") throw PlayFailure("an arrow is left or right");
    player_.tap(game().clip(side + "Btn"));
    // An arrow press can itself end the play, after which the game might not become idle, so an
    // end tag also finishes this wait.
    waitFor("the slide", [&] { return game().isIdle() || game().endTag() != EndTag::None; });
}

// Presses an arrow until the middle of the target lies within the stage's width: an x of -10 calls
// for the left one, an x beyond the width for the right. It gives up quietly when that arrow is
// not shown or the presses are used up; drop then reports a target that is still off screen.
void RouteRunner::bringIntoView(const DisplayObject& target, const Line& line) {
    for (int moves = 1; moves < kMostTiles; ++moves) {
        const double x = target.stageBounds().centre().x;
        const std::string side = x < 0 ? "left" : "right";
        if ((x >= 0 && x <= Main::stageWidth) || !game().clip(side + "Btn").shown()) return;
        pressArrow(side);
        waitUntilIdle(line);
    }
}

DisplayObject& RouteRunner::part(const std::string& path) const {
    DisplayObject* found = Player::search(stage(), path);
    if (!found) throw PlayFailure("the stage has no " + path);
    return *found;
}

// Handlers reach the scene through here, so a screen that has gone away becomes a failure with a
// message instead of a null access.
GameScene& RouteRunner::game() const {
    if (!game_ || !game_->stage()) throw PlayFailure("the game screen is gone");
    return *game_.get();
}

ComicStage& RouteRunner::stage() const {
    // The cast is to a reference, so a stage of another class throws std::bad_cast, which run
    // turns into a failure of the line.
    return dynamic_cast<ComicStage&>(*game().stage());
}

}  // namespace pellimo
