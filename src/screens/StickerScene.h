#pragma once

#include <optional>
#include <vector>

#include "frame/IFScene.h"
#include "frame/PopUpManager.h"

namespace pellimo {

class SharePop;
class StickerHintPop;
class StickerListMC;
class StickerPop;

/// The sticker album: every sticker, won or not, on pages of sixteen. A tap opens a won sticker in the viewer
/// and any other's hint. The album saves nothing itself; the stage select does when the player is back there.
class StickerScene final : public IFScene {
public:
    explicit StickerScene(Main& main);

    void _start() override;
    void play_loop() override;
    void _remove() override { stopLoop(); }
    void _delete() override { stopLoop(); }

private:
    enum class Button { None, Previous, Next, Back };
    /// The page that is left fades out, and then the slots of the current one appear one by one.
    struct PageChange {
        int from;
        bool appearing = false;
        int _animStickerNo = 0;
    };

    void buildPages();
    void showCompletion();
    void showPageNo();
    void showArrows();
    StickerListMC& page(int number) const { return *PAGE_ARR.at(number - 1); }
    StickerListMC& page() const { return page(pageNo); }
    int listMax() const { return int(PAGE_ARR.size()); }

    void stepPopUps();
    void followViewer();
    void callStickerPop(int stickerNo);
    void takePageRequests();
    void turnTo(int number);
    void fadeOldPage();
    void revealNextSlot();
    /// Ends the running page change, however far it has come.
    void kyouseiNextPage();

    MovieClip& _leftBtn = clip("_leftBtn");
    MovieClip& _rightBtn = clip("_rightBtn");
    PopUpManager popUps_{main, *this};
    StickerPop& stickerPop;
    StickerHintPop& stickerHintPop;
    SharePop& sharePop;
    std::vector<StickerListMC*> PAGE_ARR;

    int pageNo = 1;
    std::optional<PageChange> change_;
    Button pageMoveFlg = Button::None;
    /// The page that the viewer has browsed to; 0 for none.
    int pageJumpFlg = 0;
};

}  // namespace pellimo
