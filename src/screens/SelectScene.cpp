/*
 * Runs the stage select as a state machine, one step a frame. A pass goes from the clear check
 * through the stamps to the unlock check and its animations, and ends in STEP_ALL_CLEAR, where
 * idle() collects the requests that buttons, dots and the page have left in flags. startSlide()
 * makes the new page current at once, stepSlide() moves both pages, and arrival starts the next
 * pass. The constructor has to build the pages before it opens one.
 */
#include "screens/SelectScene.h"

#include <algorithm>

#include "ads/Ad.h"
#include "ads/AdManager.h"
#include "ads/InterAdMC.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "frame/Tables.h"
#include "frame/Tutility.h"
#include "pop/KokutiPop.h"
#include "pop/LumbraPop.h"
#include "pop/ReviewPop.h"
#include "save/Pro.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

constexpr int ONE_PAGE_MAX = PageMC::HITOWAKU_MAX;
/// Where a page rests after a slide, and where the one that the scene opens on does.
constexpr double DEFAULT_PAGE_X = 319;
constexpr double DEFAULT_PAGE_Y = 490;
constexpr double kOpeningPageX = 320;
constexpr int kSlideFrames = 4;
constexpr double kSlideFade = 0.2;
constexpr double kPassWaitSeconds = 0.5;

}  // namespace

// The pages are built here, behind the loading cover, so that it opens on the finished screen.
SelectScene::SelectScene(Main& main) : IFScene(main, "SelectScene") {
    popUps_.regist<LumbraPop>();
    reviewPop_ = &popUps_.regist<ReviewPop>();
    popUps_.regist<KokutiPop>();
    popUps_._init();
    buildPages();
    openOnLastStage();
    changeDispPos();
    Tutility::toEnabled(_footerMC, false);
    visibleFlg = true;
}

void SelectScene::buildPages() {
    // Rounds up: 12 stages give (12 + 4) / 5 = 3 pages.
    const int count = (main._tables->getStageNum() + ONE_PAGE_MAX - 1) / ONE_PAGE_MAX;
    footer_.setPageDot(count, [this](int number) { pageJumpFlg = number; });
    for (int number = 1; number <= count; ++number) {
        auto& added = clip("stages").add<PageMC>(main);
        added.setName("page" + std::to_string(number));
        added.setWaku(number);
        added.setVisible(false);
        PAGE_ARR.push_back(&added);
    }
}

void SelectScene::openOnLastStage() {
    // Stage 8 becomes index 7, so page 2 and frame 3; a last stage of 0 counts as stage 1.
    const int index = std::clamp(main.pro->getLastStageNo(), 1, main._tables->getStageNum()) - 1;
    pageNo = index / ONE_PAGE_MAX + 1;
    // Setting up a frame also stops it, so this must come before the selection starts one.
    page().setUpAllWaku();
    page().wakuSelectAnim(index % ONE_PAGE_MAX + 1);
    page().setPosition({kOpeningPageX, DEFAULT_PAGE_Y});
    page().setVisible(true);
    page()._animEnd();
    footer_.dotAnimStart(pageNo);
    showArrows();
}

// Shifts from the present positions, so a second call would move header and footer further.
void SelectScene::changeDispPos() {
    _headerMC.setY(_headerMC.y() - main.pro->topSa() * 0.5);
    _footerMC.setY(_footerMC.y() + main.pro->bottomSa() * 0.5);
}

void SelectScene::showArrows() {
    footer_.getLeftBtn().setVisible(pageNo > 1);
    footer_.getRightBtn().setVisible(pageNo < PAGE_MAX());
}

void SelectScene::_start() {
    startLoop();
    addButtons();
    main.soundMaster->playBGM("BGM_MAIN");
    main.ad_fotter->_start();
    main.adManager->interAdMC->setHouchiOn(true);
    main.adManager->interAdMC->setChudanFukkiOn(true);
}

void SelectScene::addButtons() {
    // The handlers only set a flag, which play_loop() or takePageRequests() takes later; a later
    // press overwrites one not yet taken.
    const auto latch = [this](MovieClip& button, auto& flag, auto code) {
        main.buttonManager->addEventListenerDownUp(
            button, [&flag, code] { flag = code; }, ButtonManager::kPressScale);
    };
    latch(_soundBtn, btnFlg, Button::Sound);
    latch(_headerMC.clip("_stickerBtn"), btnFlg, Button::Album);
    latch(_headerMC.clip("_lumbraBtn"), btnFlg, Button::OtherGames);
    latch(footer_.getLeftBtn(), pageMoveFlg, PageTurn::Previous);
    latch(footer_.getRightBtn(), pageMoveFlg, PageTurn::Next);
}

void SelectScene::play_loop() {
    // Taken every frame, so a press made during a pass or a slide is dropped, not saved up.
    const Button pressed = std::exchange(btnFlg, Button::None);
    popUps_.play_loop();
    switch (stepStat) {
        case Step::STEP_CLEAR_CHECK: checkClears(); break;
        case Step::STEP_CLEAR_TAIKI: waitForStamps(); break;
        case Step::STEP_KAIHO_CHECK: checkUnlocks(); break;
        case Step::STEP_KAIHO_TAIKI: waitForUnlocks(); break;
        case Step::STEP_ALL_CLEAR: idle(pressed); break;
    }
    // One frame of a page out of sight a frame, while no page slides.
    if (slide_) return;
    for (PageMC* page : PAGE_ARR)
        if (page->setUpNextWaku()) break;
}

// Only a stamp starts the count afresh, so a pass after a page turn does not wait.
bool SelectScene::waited() {
    // At 60 frames a second this turns true on the 30th call and stays true until checkClears()
    // resets the count.
    return ++stepDelay >= int(main.fps * kPassWaitSeconds);
}

void SelectScene::checkClears() {
    if (!waited()) return;
    const bool stamped = page().clearTaikiCheck();
    if (stamped) stepDelay = 0;
    stepStat = stamped ? Step::STEP_CLEAR_TAIKI : Step::STEP_KAIHO_CHECK;
}

void SelectScene::waitForStamps() {
    page()._loop();
    if (!page().stamping() && waited()) stepStat = Step::STEP_KAIHO_CHECK;
}

void SelectScene::checkUnlocks() {
    if (!page().kaihoTaikiCheck()) return endPass();
    stepStat = Step::STEP_KAIHO_TAIKI;
    // At the opening the footer is already off, so only a pass after a page turn has to switch it
    // off here.
    if (std::exchange(visibleFlg, true)) return;
    footer_.getLeftBtn().setVisible(false);
    footer_.getRightBtn().setVisible(false);
    Tutility::toEnabled(_footerMC, false);
}

void SelectScene::waitForUnlocks() {
    page()._loop();
    if (page().unlocking()) return;
    // The unlocked stages became new after the page came into view, so their new marks are started
    // now.
    page()._animEnd();
    endPass();
}

void SelectScene::endPass() {
    stepStat = Step::STEP_ALL_CLEAR;
    // startSlide() disabled both pages; only the one in view is enabled again.
    Tutility::toEnabled(page(), true);
    if (std::exchange(visibleFlg, false)) {
        showArrows();
        Tutility::toEnabled(_footerMC, true);
    }
    openReviewPop();
    openKokutiPop();
}

void SelectScene::openReviewPop() {
    if (main.adManager->sinsaCheck() && main.pro->getReviewTiming()) popUps_.openPopUp<ReviewPop>();
}

void SelectScene::openKokutiPop() {
    // The timing is asked last, because it answers yes only once.
    if (reviewPop_->visible() || main.pro->getFirstKokutiFlg()) return;
    if (main.pro->getKokutiTiming()) popUps_.openPopUp<KokutiPop>();
}

void SelectScene::idle(Button pressed) {
    if (slide_) return stepSlide();
    takePageRequests();
    page()._loop();
    // If a slide has just begun, page() is already the new one; a stage request found there is
    // cleared but not obeyed.
    if (const int stageNo = std::exchange(page().touchNo, 0); stageNo > 0 && !slide_) {
        main.pro->setStageSelectNo(stageNo);
        main.sceneController->toScene<GameScene>();
    } else {
        act(pressed);
    }
    main.pro->_loop();
}

void SelectScene::takePageRequests() {
    const PageTurn swipe = std::exchange(page().pageMoveFlg, PageTurn::None);
    const PageTurn arrow = std::exchange(pageMoveFlg, PageTurn::None);
    // A swipe beats an arrow, and a dot counts only when the chosen turn leads to no page. All are
    // cleared, obeyed or not.
    const PageTurn turn = swipe != PageTurn::None ? swipe : arrow;
    const int dot = std::exchange(pageJumpFlg, 0);
    if (turn == PageTurn::Previous && pageNo > 1)
        startSlide(pageNo - 1, turn);
    else if (turn == PageTurn::Next && pageNo < PAGE_MAX())
        startSlide(pageNo + 1, turn);
    else if (dot > 0 && dot != pageNo)
        startSlide(dot, PageTurn::None);
}

void SelectScene::startSlide(int to, PageTurn turn) {
    const int from = std::exchange(pageNo, to);
    footer_.dotAnimEnd(from);
    footer_.dotAnimStart(to);
    showArrows();
    Tutility::toEnabled(page(from), false);
    Tutility::toEnabled(page(to), false);

    page(to).setPosition({to > from ? Main::stageWidth + DEFAULT_PAGE_X : -DEFAULT_PAGE_X, DEFAULT_PAGE_Y});
    // _animEnd() reads the stage states of the frames, so the set-up must come before it.
    page(to).setUpAllWaku();
    page(to).setVisible(true);
    page(to)._animEnd();
    page(from)._animSet(turn);
    // Going back from 319 to a page placed at -319 gives -638 / 4 = -159.5 a frame, and
    // subtracting it moves both pages right.
    slide_ = Slide{from, (page(to).x() - page(from).x()) / kSlideFrames};
}

void SelectScene::stepSlide() {
    PageMC& outgoing = page(slide_->from);
    page().setX(page().x() - slide_->moveSpeedX);
    // After a turn _animSet() keeps this from acting on touches; after a jump it still runs.
    outgoing._loop();
    outgoing.setX(outgoing.x() - slide_->moveSpeedX);
    outgoing.setAlpha(outgoing.alpha() - kSlideFade);

    // In that example four steps bring the page to exactly 319, which is not yet past the mark, so
    // a fifth ends the slide and x is set back to 319.
    const bool arrived = pageNo < slide_->from ? page().x() > DEFAULT_PAGE_X : page().x() < DEFAULT_PAGE_X;
    if (!arrived) return;
    page().setX(DEFAULT_PAGE_X);
    outgoing.setVisible(false);
    outgoing.setAlpha(1);
    slide_.reset();
    stepStat = Step::STEP_CLEAR_CHECK;
}

void SelectScene::act(Button pressed) {
    switch (pressed) {
        case Button::None: break;
        case Button::Sound: changeSound(); break;
        case Button::Album: main.sceneController->toScene<StickerScene>(); break;
        case Button::OtherGames: popUps_.openPopUp<LumbraPop>(); break;
    }
}

}  // namespace pellimo
