#pragma once

namespace pellimo {

class MovieClip;

/// The teacher of the first play: two bands of instructions, each dismissed by a touch, and fingers that
/// show the way to a player who hesitates. Until it is told to explain something it shows nothing.
class TutorialGuide {
public:
    struct Clips {
        /// The bands on tapping and on dragging.
        MovieClip& tutorial1MC;
        MovieClip& tutorial2MC;
        /// The fingers that tap, swipe and press.
        MovieClip& tutorialFinger1MC;
        MovieClip& tutorialFinger2MC;
        MovieClip& tutorialFingerPush1MC;
    };

    TutorialGuide(Clips clips, int fps);

    void explainTapping();
    void explainDragging();
    /// Takes the last band and the fingers away.
    void finish();

    /// For every step in which the stage is idle.
    void step();
    void touch();
    bool bandComingIn() const { return tutorialMC != nullptr; }

    bool pointsAtCushion() const;
    /// The pressing finger takes over from the tapping one.
    void push();
    /// So many cushions are out of the way: the fingers move on, and wait again.
    void nextTutorialCushionStep(int cushionsMoved);

private:
    enum class Band { None, TapShown, TapRead, DragShown, DragRead };

    void bringIn(MovieClip& band);
    void dismiss(MovieClip& band, Band next);
    void hideFingers();

    Clips clips_;
    int patience_;
    MovieClip* tutorialMC = nullptr;
    Band tutorialObiStat = Band::None;
    int tutorialNoTouchCnt = 0;
};

}  // namespace pellimo
