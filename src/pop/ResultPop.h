#pragma once

#include <string>
#include <vector>

#include "frame/PopUpManager.h"
#include "frame/SceneClass.h"
#include "game/EndTag.h"

namespace pellimo {

class StageResultBase;
class StickerPop;

/// Closes a play. It fades in while the stage's ending plays on, brings in the ending's picture, then the
/// logo, the sticker won and an advert, and a second later its buttons. Every way out switches the scene,
/// so it serves one ending only.
class ResultPop final : public PopUp {
public:
    /// A popup of the owner's to be opened over this one.
    enum class Request { None, Hint, ShareResult, Messenger, ShareSticker };

    explicit ResultPop(Main& main);

    /// The library symbol of the picture that an ending of a stage shows.
    static std::string pictureOf(EndTag tag, const std::string& stageTag);

    /// Builds the result; the owner then opens the popup.
    void _set(EndTag tag);
    /// Starts the animation.
    void _openStart();
    /// The popup's own step, apart from the fade.
    void _loop();
    /// Brings the advert back when a popup over this one has closed.
    void closeCallBack();
    void _remove() override;

    bool resultStartFlg = false;
    // The owner acts on these and clears them.
    /// The stage is covered, and can be stopped.
    bool mcStopFlg = false;
    bool resultTVFlg = false;
    Request openFlg = Request::None;
    int stickerToShare = 0;

private:
    enum class Step { Appearing, BeforeButtons, Buttons };
    enum Button { None, Retry, StageSelect, Messenger, Share, Hint, Sticker, NextStage };

    void createResult();
    void takeStickers();
    void stepViewer();
    void showLogo();
    void act(Button button);
    void openViewer();
    void leaveTo(SceneClass scene);

    PopUpManager popupManager;
    StickerPop& stickerPop;
    const int BUTTON_DELAY_MAX;
    StageResultBase* result_ = nullptr;
    EndTag endTag_ = EndTag::None;
    std::string stageTag;
    std::vector<int> stickers_;
    Step animStat = Step::Appearing;
    int delayCnt = 1;
};

}  // namespace pellimo
