#pragma once

#include "playtest/Player.h"
#include "playtest/Route.h"

namespace pellimo {

/// Has a player follow one route through the real game.
class RouteRunner {
public:
    explicit RouteRunner(Player& player) : player_(player) {}

    /// Throws a `PlayFailure` that names the line and the stage's step.
    void run(const Route& route);

    /// A line is about to be carried out.
    Signal<const Route::Line&> lineBegun;

    /// How long the last play's ending took: from the last frame in which the stage waited for the player
    /// to the frame that ended the play.
    double endingSeconds() const;

private:
    using Line = Route::Line;

    void run(const Line& line);
    void beginStage(const Line& line);
    void tap(const Line& line);
    void drop(const Line& line);
    void move(const Line& line);
    void start(const Line& line);
    void extra(const Line& line);
    void press(const Line& line);
    void wait(const Line& line);
    void until(const Line& line);
    void expect(const Line& line);

    void waitFor(const std::string& what, const std::function<bool()>& done);
    void waitUntilIdle(const Line& line);
    void pressArrow(const std::string& side);
    void bringIntoView(const DisplayObject& target, const Line& line);
    void tapOnStage(const std::string& path, const Line& line);
    std::function<bool()> condition(const Line& line);
    DisplayObject& part(const std::string& path) const;
    GameScene& game() const;
    ComicStage& stage() const;

    void watchForEnd();

    Player& player_;
    Weak<GameScene> game_;
    Subscription watcher_;
    int framesSinceIdle_ = 0;
    int endingFrames_ = -1;
};

}  // namespace pellimo
