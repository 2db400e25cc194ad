#pragma once

#include <map>
#include <span>

#include "playtest/Player.h"
#include "playtest/StuckCheck.h"

namespace pellimo {

/// Plays at random, roughly and without sense. Now and then it stops to see that the game is not stuck: that
/// the screen still takes input, that it can be left, and that a stage can still be brought to an end.
/// The same seed gives the same run.
class Monkey {
public:
    /// With a tag it keeps to that stage; without, it begins at the first launch and visits them all.
    Monkey(std::uint64_t seed, std::string tag);

    /// Plays for at least so many frames. Throws a `PlayFailure` when the game is stuck.
    void play(std::int64_t frames);

    Player& player() { return player_; }
    /// How often each screen, popup and ending was seen.
    const std::map<std::string, int>& sights() const { return sights_; }
    /// The stickers of the stages played that were not won, such as "ZOO 2": the endings it never found.
    std::vector<std::string> missedStickers();
    /// Sums up everything that was on screen after each act.
    std::uint64_t digest() const { return digest_; }

private:
    struct Act {
        int weight;
        void (Monkey::*perform)();
    };

    void romp(std::int64_t frames);
    void finishThePlay();
    void moveOn();
    void skipAhead();
    void visitAStage();

    void actOn(std::span<const Act> acts);
    void tapSomething();
    void tapTheStage();
    void tapAnywhere();
    void dropAnItem();
    void swipe();
    void tapTwiceInAFrame();
    void tapTheStageAndMore();
    void tapWhileCarrying();
    void idle();
    void doze();
    void suspend();
    void suspendWhilePressing();
    void upsetTheServers();
    void mendTheServers();
    void openTheTransfer();
    void paint();

    void tapAtOnce(std::optional<Point> point);
    void takeNotes();
    std::int64_t now() { return player_.host().frameCount(); }
    int below(int count) { return int(random_.next() * count); }
    Point anywhere();
    Point within(const Rect& area);
    std::optional<Point> somethingToTap();
    std::optional<Point> pointOnOneOf(std::vector<DisplayObject*> targets);
    std::vector<DisplayObject*> targetsOfTheStage();
    std::optional<Point> anItemToGrip();
    const GameScene* playInProgress() const;

    Random random_;
    std::string tag_;
    Player player_;
    StuckCheck check_{player_};
    bool serversUpset_;
    /// The last stage whose clear was recorded unplayed.
    int skipped_ = 0;
    std::vector<std::string> inSight_;
    std::map<std::string, int> sights_;
    std::uint64_t digest_ = 0;
};

}  // namespace pellimo
