/*
 * Builds the album's pages and, once a frame, steps the popups, the page change and the requests
 * in that order. A page change has two phases held in change_: the old page fades, then the new
 * page's slots appear one by one. Buttons and popups leave numbers or codes in flags;
 * followViewer(), callStickerPop() and takePageRequests() act on them. turnTo() disables both
 * pages and kyouseiNextPage() enables them again.
 */
#include "screens/StickerScene.h"

#include <algorithm>

#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/SceneController.h"
#include "frame/Tutility.h"
#include "platform/display/TextField.h"
#include "pop/SharePop.h"
#include "pop/StickerHintPop.h"
#include "pop/StickerPop.h"
#include "save/Pro.h"
#include "screens/StickerListMC.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

constexpr int oneListStickerMax = StickerListMC::ONE_LIST_STICKER_MAX;
/// Where the first page lies when the album opens, and where a page that is turned to does.
constexpr Point kOpeningPagePosition{320, 520};
constexpr double defaultPageX = 319;
constexpr double defaultPageY = 537;
constexpr double kFadePerFrame = 0.5;
constexpr int kAppearFrames = 24;

/// Cut off after the first decimal, so that only a full album reads 100%.
std::string percentage(int part, int whole) {
    // 199 of 200 gives 995 tenths, shown as 99.5%; a zero decimal is dropped, and a whole of 0
    // gives 0%.
    const int tenths = whole > 0 ? part * 1000 / whole : 0;
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") + "%";
}

}  // namespace

// The pages are built here, behind the loading cover, so that it opens on the finished screen.
StickerScene::StickerScene(Main& main)
    : IFScene(main, "StickerScene"),
      stickerPop(popUps_.regist<StickerPop>()),
      stickerHintPop(popUps_.regist<StickerHintPop>()),
      sharePop(popUps_.regist<SharePop>()) {
    popUps_._init();
    stickerPop.setStickerArr();
    Tutility::toEnabled(clip("_compMC"), false);
    buildPages();
    showCompletion();
    showPageNo();
    showArrows();
}

void StickerScene::buildPages() {
    // At least one page is built even without stickers, since the calls after the loop need one.
    const int count = std::max(1, (main.pro->getStickerMAX() + oneListStickerMax - 1) / oneListStickerMax);
    for (int number = 1; number <= count; ++number) {
        auto& added = clip("_pages").add<StickerListMC>(main);
        added.setName("page" + std::to_string(number));
        added.setFirstStat(number);
        added.setPosition(kOpeningPagePosition);
        added.setVisible(number == pageNo);
        PAGE_ARR.push_back(&added);
    }
    page(count).listEnd();
    // Only the page in view gets its pictures now; the others make theirs slot by slot when they
    // appear.
    page().showStickers();
}

void StickerScene::showCompletion() {
    textField("_compMC._perTxt").setText(percentage(main.pro->getStickerGetMAX(), main.pro->getStickerMAX()));
}

void StickerScene::showPageNo() {
    textField("_pageNoDisp._currentNo").setText(MyUtil::twoDigits(pageNo));
    textField("_pageNoDisp._maxNo").setText(MyUtil::twoDigits(listMax()));
}

void StickerScene::showArrows() {
    _leftBtn.setVisible(pageNo > 1);
    _rightBtn.setVisible(pageNo < listMax());
}

void StickerScene::_start() {
    startLoop();
    const auto latch = [this](MovieClip& button, Button code) {
        main.buttonManager->addEventListenerDownUp(
            button, [this, code] { pageMoveFlg = code; }, ButtonManager::kPressScale);
    };
    latch(_leftBtn, Button::Previous);
    latch(_rightBtn, Button::Next);
    latch(clip("_backBtn"), Button::Back);
    // The page makes the sound, when it does turn.
    main.buttonManager->changeSoundEfect(_leftBtn, "");
    main.buttonManager->changeSoundEfect(_rightBtn, "");
}

void StickerScene::play_loop() {
    stepPopUps();
    followViewer();
    // While the old page fades, the code goes on to takePageRequests(), which clears requests
    // without obeying them.
    if (change_ && !change_->appearing) {
        fadeOldPage();
    } else if (change_) {
        revealNextSlot();
        // A waiting button or jump cuts the appearance short and goes on to be handled below; one
        // that coincides with the natural end is left for the next frame.
        if (!change_ || (pageMoveFlg == Button::None && pageJumpFlg == 0)) return;
        kyouseiNextPage();
    }
    if (const int tapped = std::exchange(page().stickerPopCallFlg, 0)) return callStickerPop(tapped);
    takePageRequests();
}

// The popups' times are made for two steps a frame.
void StickerScene::stepPopUps() {
    popUps_.play_loop();
    for (PopUp* popUp : std::initializer_list<PopUp*>{&stickerHintPop, &stickerPop, &sharePop})
        if (popUp->visible()) popUp->play_loop();
}

void StickerScene::followViewer() {
    if (const int shared = std::exchange(stickerPop.openShareFlg, 0)) {
        popUps_.openPopUp<SharePop>();
        sharePop.setSticker(shared);
    }
    if (const int browsed = std::exchange(stickerPop.moveNo, 0)) {
        // Sticker 17 lies on page 2, in slot 1; sticker 16 is still in slot 16 of page 1.
        const int itsPage = std::min((browsed - 1) / oneListStickerMax + 1, listMax());
        if (itsPage != pageNo) pageJumpFlg = itsPage;
        if (std::exchange(stickerPop.moveCheckFlg, false))
            page(itsPage).checkNewMark((browsed - 1) % oneListStickerMax + 1);
    }
}

void StickerScene::callStickerPop(int stickerNo) {
    const StickerStat stat = main.pro->getStickerStat(stickerNo);
    if (isObtained(stat)) {
        stickerPop._stickerNo = stickerNo;
        popUps_.openPopUp<StickerPop>();
    } else if (stat == StickerStat::Missing || stat == StickerStat::HintUnlocked) {
        stickerHintPop._stickerNo = stickerNo;
        popUps_.openPopUp<StickerHintPop>();
    } else {
        // Any other state opens nothing and makes no sound.
        return;
    }
    main.soundMaster->playSE("SE_BUTTON");
}

void StickerScene::takePageRequests() {
    // Both are taken before the test of change_, so nothing pressed during a fade is carried over.
    const Button pressed = std::exchange(pageMoveFlg, Button::None);
    const int jump = std::exchange(pageJumpFlg, 0);
    if (change_) return;
    if (pressed == Button::Back) return main.sceneController->toScene<SelectScene>();
    if (pressed != Button::None) {
        main.soundMaster->playSE("SE_PAGE");
        turnTo(pressed == Button::Next ? pageNo + 1 : pageNo - 1);
    }
    // The jump yields to a button that turned the page; 0 means none, and turnTo() ignores it.
    if (!change_) turnTo(jump);
}

void StickerScene::turnTo(int number) {
    if (number < 1 || number > listMax() || number == pageNo) return;
    Tutility::toEnabled(page(), false);
    // pageNo changes here, so page() is the old page above and the new one below.
    change_ = PageChange{std::exchange(pageNo, number)};
    Tutility::toEnabled(page(), false);
    page().setPosition({defaultPageX, defaultPageY});
    page().setVisible(true);
    showArrows();
}

void StickerScene::fadeOldPage() {
    auto& left = page(change_->from);
    // Two steps of 0.5 use up the alpha; only then does the page number change, although the
    // arrows changed at the turn.
    left.setAlpha(left.alpha() - kFadePerFrame);
    if (left.alpha() > 0) return;
    change_->appearing = true;
    showPageNo();
}

void StickerScene::revealNextSlot() {
    const int count = ++change_->_animStickerNo;
    if (count <= oneListStickerMax) page().startAnimSticker(count);
    // Slots start on frames 1 to 16; the other 8 give the last ones some time before the pages are
    // enabled again.
    if (count >= kAppearFrames) kyouseiNextPage();
}

void StickerScene::kyouseiNextPage() {
    auto& left = page(change_->from);
    // The old page is made ready to be turned to again: opaque, and its slots back at the start of
    // their appearance.
    left.setAlpha(1);
    left.setVisible(false);
    left.standByAnimSticker();
    Tutility::toEnabled(left, true);
    Tutility::toEnabled(page(), true);
    // An empty change_ tells play_loop() that no page is changing.
    change_.reset();
}

}  // namespace pellimo
