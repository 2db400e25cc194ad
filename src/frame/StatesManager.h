#pragma once

#include <vector>

namespace pellimo {

class MySqlLite;

/// A record that lasts for one run and is never saved; the player's progress is `Pro`.
struct States {
    int selectStageNo = 1;
    std::vector<int> stageInitFlgs;
};

/// Notes in a save store of its own that the game has once got as far as its first scene.
class StatesManager {
public:
    static constexpr const char* kStoreName = "gameMain";

    explicit StatesManager(MySqlLite& store) : store_(store) {}

    void _init();

    States states;

private:
    MySqlLite& store_;
};

}  // namespace pellimo
