#pragma once

#include <string>

#include "frame/DialogPopUp.h"
#include "game/EndTag.h"

namespace pellimo {

/// Shows a card for a stage, a result or a sticker, and shares it as a text and a picture. The picture is
/// taken of a second, wider layout (the photo set) that is never on screen.
class SharePop final : public DialogPopUp {
public:
    explicit SharePop(Main& main);

    /// Opening empties the card, so one of the three fillings follows it.
    void _open() override;
    void setStage(int stageNo);
    void setResult(int stageNo, EndTag endTag);
    void setSticker(int stickerNo);

    /// Has the next closing call no callback.
    void setStickerShareGameSceneFlg(bool skip) { stickerShareGameSceneFlg = skip; }

private:
    void fillStage(int stageNo, const std::string& headline);
    void fillStageGroup(MovieClip& group, int stageNo);
    void fillStickerCard(MovieClip& card, int stickerNo);
    void setCaptions(const std::string& number, const std::string& title);
    void setHeadline(const std::string& headline);
    void share();

    MovieClip& stageGroup_ = clip("_in._stageMatomeMC");
    MovieClip& stageLine_ = clip("_in._noTxt");
    MovieClip& stickerCard_ = clip("_in._stickerMC");
    MovieClip& photoSet_ = clip("_in._satueiSetMC");
    MovieClip& photoStageGroup_ = photoSet_.clip("_satueiStageMC");
    MovieClip& photoStickerCard_ = photoSet_.clip("_satueiStickerMC");
    std::string shareText_;
};

}  // namespace pellimo
