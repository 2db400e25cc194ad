#pragma once

namespace pellimo {

class MySqlLite;

/// Notes in a save store of its own that the game has once got as far as its first scene.
class StatesManager {
public:
    static constexpr const char* kStoreName = "gameMain";

    explicit StatesManager(MySqlLite& store) : store_(store) {}

    void _init();

private:
    MySqlLite& store_;
};

}  // namespace pellimo
