#pragma once

namespace pellimo {

class Container;
class Main;
class STAGE_BASE;
class TitleMC;

/// The end of the tutorial: the title screen fades in over the first stage and then runs inside the game
/// scene, step by step as the stage's `tutorialStat` says.
class TitleHandOver {
public:
    TitleHandOver(Main& main, Container& scene) : main_(main), scene_(scene) {}

    void step(STAGE_BASE& stage);

private:
    void prepare();
    /// True at its last step.
    bool fadeIn();

    Main& main_;
    Container& scene_;
    TitleMC* titleMC = nullptr;
    int delayCnt = 0;
};

}  // namespace pellimo
