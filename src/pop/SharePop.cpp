/*
 * Fills two layouts with the same content, the card on view and the photo set, and shares a
 * drawing of the latter with the text. Opening hides the parts of both; setStage, setResult or
 * setSticker then shows the ones it needs and writes captions and text. share builds nothing anew
 * and relies on what the last filling left.
 */
#include "pop/SharePop.h"

#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/Tables.h"
#include "platform/display/TextField.h"
#include "pop/ShareText.h"
#include "pop/StickerMarks.h"
#include "save/Pro.h"
#include "services/MyShare.h"

namespace pellimo {
namespace {

constexpr Size kPictureSize{795, 565};
// Half of the picture's size, rounded up from 397.5 and 282.5.
constexpr Point kPictureCentre{398, 283};

}  // namespace

SharePop::SharePop(Main& main)
    : DialogPopUp(main, "SharePop", {.closeButton = "_in._closeBtn", .seconds = 1}) {
    photoSet_.setVisible(false);
    addButton(clip("_in._shareBtn"), [this] { share(); });
}

void SharePop::_open() {
    DialogPopUp::_open();
    // The fillings only show parts and never hide any, so without this a sticker opened after a
    // stage would appear together with it.
    for (MovieClip* part :
         {&stageGroup_.art, &stageLine_, &stickerCard_.art, &setStageGroup_.art, &setStickerCard_}) {
        part->setVisible(false);
    }
}

void SharePop::setStage(int stageNo) {
    fillStage(stageNo, ShareText::stageHeadline(main, stageNo));
}

// The outcome is added to the headline only; the captions in the picture stay the same as for
// setStage.
void SharePop::setResult(int stageNo, EndTag endTag) {
    fillStage(stageNo, ShareText::stageHeadline(main, stageNo) + (isClear(endTag) ? " クリア" : " 失敗"));
}

void SharePop::fillStage(int stageNo, const std::string& headline) {
    fillStageGroup(stageGroup_, stageNo);
    fillStageGroup(setStageGroup_, stageNo);
    stageLine_.setVisible(true);
    stageLine_.textField("_in").setText(ShareText::day(stageNo));
    setCaptions(ShareText::day(stageNo), main._tables->getStageName(stageNo));
    setHeadline(headline);
}

void SharePop::fillStageGroup(StageGroup& group, int stageNo) {
    group.art.setVisible(true);
    group.photo.show(main.bitmapDataMaster->getStageBmp(stageNo));
    showStickerMarks(main, group.art.clip("_getStickerCheckMC"), stageNo);
}

void SharePop::setSticker(int stickerNo) {
    const std::string label = Pro::hoseiStickerNo(stickerNo);
    const std::string& title = main._tables->getStickerName(stickerNo);
    stickerCard_.setSticker(stickerNo);
    setStickerCard_.setVisible(true);
    setSticker_.show(main.bitmapDataMaster->getStickerBmp(stickerNo));
    setCaptions(label, title);
    setHeadline(label + " - " + title);
}

void SharePop::setCaptions(const std::string& number, const std::string& title) {
    photoSet_.textField("_noTxt").setText(number);
    photoSet_.textField("_titleTxt").setText(title);
}

void SharePop::setHeadline(const std::string& headline) {
    // The text on view is the same string that share sends, so the two cannot differ.
    shareText_ = ShareText::whole(main, headline);
    textField("_in._shareTxt").setText(shareText_);
}

void SharePop::share() {
    // Moves the origin of the photo set to the middle of the picture; undisplaced, it would fall
    // on the top left corner.
    const Matrix centred = Matrix::translation(kPictureCentre.x, kPictureCentre.y);
    main.myShare->shareStrImage(shareText_, BitmapData::draw(kPictureSize, kWhite, photoSet_, centred));
}

}  // namespace pellimo
