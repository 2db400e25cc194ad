#pragma once

#include <string>

#include "frame/DialogPopUp.h"
#include "game/EndTag.h"
#include "pop/StickerPopInMC.h"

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
    /// A stage's photo, and a mark for each of its stickers.
    struct StageGroup {
        MovieClip& art;
        PictureHolder photo{art.clip("_stageMC.stagePhotoMC")};
    };

    void fillStage(int stageNo, const std::string& headline);
    void fillStageGroup(StageGroup& group, int stageNo);
    void setCaptions(const std::string& number, const std::string& title);
    void setHeadline(const std::string& headline);
    void share();

    StageGroup stageGroup_{clip("_in._stageMatomeMC")};
    MovieClip& stageLine_ = clip("_in._noTxt");
    StickerPopInMC stickerCard_{main, clip("_in._stickerMC")};
    MovieClip& photoSet_ = clip("_in._satueiSetMC");
    StageGroup setStageGroup_{photoSet_.clip("_satueiStageMC")};
    MovieClip& setStickerCard_ = photoSet_.clip("_satueiStickerMC");
    PictureHolder setSticker_{setStickerCard_.clip("_in._stickerMC")};
    std::string shareText_;
};

}  // namespace pellimo
