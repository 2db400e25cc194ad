/*
 * Builds a library name from a fixed tag and the stage, sticker or number asked for, then fetches
 * the picture through get, which keeps it in a map under that name. Stage tags come from the
 * tables and sticker tags from the save data.
 */
#include "frame/BitmapDataMaster.h"

#include "frame/Main.h"
#include "frame/Tables.h"
#include "platform/timeline/Library.h"
#include "save/Pro.h"

namespace pellimo {
namespace {

constexpr const char* stagePhotoGreyTag = "STAGE_GREY_BMP_";
constexpr const char* stageUnimplementedTag = "UNIMPLEMENTED_BMP";
constexpr const char* stageNoTag = "BMP_STAGE_NO_";
constexpr const char* titleCallTag = "BMP_TITLE_CALL_";
constexpr const char* susumuBtnTag = "BTN_SUSUMU";

}  // namespace

BitmapDataPtr BitmapDataMaster::getStageBmp(int stageNo) {
    const Tables& tables = *main_._tables;
    // With 30 stages, number 31 gives the announcing photo, and the table is not asked for a tag
    // it lacks.
    return get(stageNo > tables.getStageNum() ? stageUnimplementedTag
                                              : stagePhotoTag + tables.getStageTag(stageNo));
}

BitmapDataPtr BitmapDataMaster::getStageGreyBmp(int stageNo) {
    // Unlike getStageBmp, this has no substitute beyond the last stage, so the number must be one
    // the tables know.
    return get(stagePhotoGreyTag + main_._tables->getStageTag(stageNo));
}

BitmapDataPtr BitmapDataMaster::getStageNoBmp(int stageNo) {
    return get(stageNoTag + std::to_string(stageNo));
}

BitmapDataPtr BitmapDataMaster::getTitleMotifBmp(const std::string& stageTag) {
    return get(titleCallTag + stageTag);
}

BitmapDataPtr BitmapDataMaster::getStickerBmp(int stickerNo) {
    return get(main_.pro->getStickerTag(stickerNo));
}

BitmapDataPtr BitmapDataMaster::getDotStickerBmp(int stickerNo) {
    return get(main_.pro->getStickerTag(stickerNo) + "_DOT");
}

BitmapDataPtr BitmapDataMaster::getSusumuBmp() {
    return get(susumuBtnTag);
}

BitmapDataPtr BitmapDataMaster::get(const std::string& libraryName) {
    // The first request inserts a null entry, which the reference then fills. A picture that came
    // back null stays null here and is looked up again on the next request.
    BitmapDataPtr& bitmap = cache_[libraryName];
    if (!bitmap) bitmap = main_.platform.library.createBitmap(libraryName);
    return bitmap;
}

}  // namespace pellimo
