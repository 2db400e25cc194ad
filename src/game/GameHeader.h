#pragma once

#include "frame/SoundSwitch.h"
#include "game/EasedSlide.h"

namespace pellimo {

class Main;
class MovieClip;

/// The bar at the top of the game screen: the stage's number and title, and the sound switch. It slides
/// away when the play ends.
class GameHeader {
public:
    GameHeader(Main& main, MovieClip& headerMC, int stageNo);

    void toggleSound();
    void slideOut();
    void step();

private:
    Main& main_;
    MovieClip& headerMC;
    SoundSwitch soundSwitch_;
    EasedSlide slide_;
};

}  // namespace pellimo
