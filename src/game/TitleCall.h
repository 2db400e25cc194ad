#pragma once

namespace pellimo {

class Main;
class MovieClip;

/// The card that announces a stage with its day, title and motif. A retry and the tutorial do without it,
/// but it runs all the same, unseen, because it also tells the stage when to begin.
class TitleCall {
public:
    TitleCall(Main& main, MovieClip& titleCallMC, int stageNo, bool shown);

    /// Keeps the card playing. True once, when it has reached its label "START".
    bool step();
    /// Holds a visible card where it is until the next step.
    void freeze();
    bool over() const;

private:
    void fill(Main& main, int stageNo);
    bool onShow() const;

    MovieClip& titleCallMC;
    const int startFrame_;
    bool started_ = false;
};

}  // namespace pellimo
