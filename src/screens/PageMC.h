#pragma once

#include <vector>

#include "screens/WakuMC.h"

namespace pellimo {

enum class PageTurn { None, Previous, Next };

/// A page of the stage select with its five frames. It turns the finger into a selection, a request to start
/// the selected stage or a request to turn the page, and runs its frames' stamps and unlock animations.
/// Frames count from 1.
class PageMC final : public MovieClip {
public:
    static constexpr int HITOWAKU_MAX = 5;

    explicit PageMC(Main& main);

    /// Gives the frames the stages of that page, to be set up later.
    void setWaku(int pageNo);
    /// Sets up the next of the frames, with its stage's photo; false once all are set up. Making the
    /// photos of every page at once would hold up the opening of the screen, so a page out of sight is set
    /// up frame by frame, or all at once when it comes into view.
    bool setUpNextWaku();
    void setUpAllWaku() {
        while (setUpNextWaku()) {
        }
    }
    void wakuSelectAnim(int wakuNo);

    /// The page comes into view: it takes touches, and shows its stamps and new marks.
    void _animEnd();
    /// The page slides away; after a turn, unlike a jump, it takes no more touches.
    void _animSet(PageTurn turn);

    /// Stamps the stages that have been cleared, and starts the animation of those that have been unlocked,
    /// since the page was last seen. Each says whether there were any.
    bool clearTaikiCheck();
    bool kaihoTaikiCheck();
    bool stamping() const { return selectSceneClearTaikiNo != nullptr; }
    bool unlocking() const { return selectSceneKaihoTaikiNo != nullptr; }

    /// The per-frame step.
    void _loop();

    /// The page's requests, which the scene takes and clears: the stage to start (0 for none) and a swipe.
    int touchNo = 0;
    PageTurn pageMoveFlg = PageTurn::None;

private:
    enum class Touch { None, Press, Release, RollOut, Move };

    void select(WakuMC& waku);
    void wakuAllStop();
    void stepUnlock();
    void onMove(Point point);
    void press();
    void release();
    void drag();
    WakuMC* letGo();

    Main& main_;
    std::vector<WakuMC> WAKU_ARR;
    int firstStageNo_ = 0;
    std::size_t wakuSetUp_ = 0;

    Touch touchFlg = Touch::None;
    Point touchPos;
    Point movePos;
    /// The frame under the finger, and the selected one.
    WakuMC* touchStock = nullptr;
    WakuMC* touchOld = nullptr;
    /// The finger went up or down first, so it turns no page until it is lifted.
    bool notSwipeFlg = false;
    PageTurn animStat = PageTurn::None;

    /// The frames whose stamp and unlock are waited for, and the one that is selected after the unlock.
    WakuMC* selectSceneClearTaikiNo = nullptr;
    WakuMC* selectSceneKaihoTaikiNo = nullptr;
    WakuMC* firstKaihoNo = nullptr;
};

}  // namespace pellimo
