#pragma once

#include <map>

#include "playtest/Player.h"

namespace pellimo {

/// Plays at random, roughly and without sense, and now and then leaves the game alone to see whether it
/// comes back to something that can be played. The same seed gives the same run.
class Monkey {
public:
    /// With a tag it keeps to that stage; without, it begins at the first launch and visits them all.
    Monkey(std::uint64_t seed, std::string tag);

    /// Throws a `PlayFailure` when the game is stuck.
    void play(std::int64_t frames);

    Player& player() { return player_; }
    /// How often each screen, popup and ending was seen.
    const std::map<std::string, int>& sights() const { return sights_; }
    /// Sums up everything that was on screen after each act.
    std::uint64_t digest() const { return digest_; }

private:
    struct Act {
        int weight;
        void (Monkey::*perform)();
    };

    void act();
    void tapSomething();
    void tapAnywhere();
    void dropAnItem();
    void swipe();
    void tapTwiceInAFrame();
    void idle();
    void suspend();
    void suspendWhilePressing();
    void upsetTheServers();
    void paint();

    void visitAStage();
    void leaveAlone();
    bool takesInput();
    bool gameTakesInput(GameScene& game);
    bool phoneCoversTheGame();
    void takeNotes();

    int below(int count) { return int(random_.next() * count); }
    Point anywhere();
    std::optional<Point> somethingToTap();

    Random random_;
    std::string tag_;
    Player player_;
    bool serversUpset_ = false;
    std::vector<std::string> inSight_;
    std::map<std::string, int> sights_;
    std::uint64_t digest_ = 0;
};

}  // namespace pellimo
