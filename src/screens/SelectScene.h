#pragma once

#include <optional>
#include <vector>

#include "frame/IFScene.h"
#include "frame/PopUpManager.h"
#include "frame/SoundSwitch.h"
#include "screens/FooterMC.h"
#include "screens/PageMC.h"

namespace pellimo {

class ReviewPop;

/// The stage select: pages of five frames under a header that leads to the album and the other games.
///
/// Whenever a page comes to rest the scene makes a *check pass* over it: fresh clears are stamped, fresh
/// unlocks animated, and then the review prompt or the all-clear notice may open. Only between passes does
/// it turn pages, start stages and save.
class SelectScene final : public IFScene {
public:
    explicit SelectScene(Main& main);

    void _start() override;
    void play_loop() override;
    void _remove() override { stopLoop(); }
    void _delete() override { stopLoop(); }

private:
    enum class Step {
        STEP_CLEAR_CHECK,
        STEP_CLEAR_TAIKI,
        STEP_KAIHO_CHECK,
        STEP_KAIHO_TAIKI,
        STEP_ALL_CLEAR
    };
    enum class Button { None, Sound, Album, OtherGames };
    struct Slide {
        int from;
        /// What the x of both pages decreases by in a frame.
        double moveSpeedX;
    };

    void buildPages();
    void openOnLastStage();
    void changeDispPos();
    void addButtons();
    PageMC& page(int number) const { return *PAGE_ARR.at(number - 1); }
    PageMC& page() const { return page(pageNo); }
    int PAGE_MAX() const { return int(PAGE_ARR.size()); }
    void showArrows();

    bool waited();
    void checkClears();
    void waitForStamps();
    void checkUnlocks();
    void waitForUnlocks();
    void endPass();
    void openReviewPop();
    void openKokutiPop();

    void idle(Button pressed);
    void takePageRequests();
    void startSlide(int to, PageTurn turn);
    void stepSlide();
    void act(Button pressed);
    void changeSound() { soundSwitch_.toggle(); }

    MovieClip& _headerMC = clip("_headerMC");
    MovieClip& _soundBtn = _headerMC.clip("_soundBtn");
    MovieClip& _footerMC = clip("_footerMC");
    SoundSwitch soundSwitch_{main, _soundBtn};
    FooterMC footer_{main, _footerMC};
    PopUpManager popUps_{main, clip("popDummy")};
    const ReviewPop* reviewPop_ = nullptr;
    std::vector<PageMC*> PAGE_ARR;

    Step stepStat = Step::STEP_CLEAR_CHECK;
    int stepDelay = 0;
    int pageNo = 1;
    std::optional<Slide> slide_;
    /// The footer is out of use until the pass ends.
    bool visibleFlg = false;

    Button btnFlg = Button::None;
    PageTurn pageMoveFlg = PageTurn::None;
    /// The page whose dot was pressed; 0 for none.
    int pageJumpFlg = 0;
};

}  // namespace pellimo
