#pragma once

#include <map>
#include <string>

#include "platform/display/Bitmap.h"

namespace pellimo {

class Main;

/// The library's pictures by stage, sticker or item. Each is made once and shared; a missing one is null.
class BitmapDataMaster {
public:
    static constexpr const char* stagePhotoTag = "STAGE_BMP_";

    explicit BitmapDataMaster(Main& main) : main_(main) {}

    /// Beyond the last stage, the photo that announces more to come.
    BitmapDataPtr getStageBmp(int stageNo);
    BitmapDataPtr getStageBmpTag(const std::string& libraryName) { return get(libraryName); }
    BitmapDataPtr getStageGreyBmp(int stageNo);
    BitmapDataPtr getStageNoBmp(int stageNo);
    BitmapDataPtr getTitleMotifBmp(const std::string& stageTag);
    BitmapDataPtr getStickerBmp(int stickerNo);
    /// The outline of a sticker that has not been won.
    BitmapDataPtr getDotStickerBmp(int stickerNo);
    BitmapDataPtr getSusumuBmp();
    BitmapDataPtr getItemBmp(const std::string& libraryName) { return get(libraryName); }

private:
    BitmapDataPtr get(const std::string& libraryName);

    Main& main_;
    std::map<std::string, BitmapDataPtr> cache_;
};

}  // namespace pellimo
