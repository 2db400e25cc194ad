#include "playtest/StageArtCheck.h"

#include "frame/Main.h"
#include "frame/Tables.h"
#include "game/ItemMC.h"
#include "platform/timeline/ClipDefinition.h"
#include "platform/timeline/Library.h"
#include "save/Pro.h"
#include "stage/ComicStage.h"
#include "stage/StageRegistry.h"

namespace pellimo {
namespace {

constexpr double kSmallestHitArea = 80;

using Mistakes = std::vector<std::string>;

std::vector<std::string> bitmapsOf(const Main& main, const ComicStage& stage, const std::string& tag) {
    std::vector<std::string> names{"STAGE_BMP_" + tag, "STAGE_GREY_BMP_" + tag, "BMP_TITLE_CALL_" + tag};
    for (const int item : stage.items()) names.push_back(ItemMC::tagOf(tag, item));
    for (int sticker = 1; sticker <= main._tables->getStickerMax(); ++sticker) {
        if (main._tables->getStageTag(main._tables->getStickerStageNo(sticker)) != tag) continue;
        names.push_back(main.pro->getStickerTag(sticker));
        names.push_back(names.back() + "_DOT");
    }
    return names;
}

void checkPictures(const Main& main, const ComicStage& stage, const std::string& tag, Mistakes& mistakes) {
    for (const std::string& name : bitmapsOf(main, stage, tag)) {
        const auto symbol = main.platform.library.find(name);
        if (!symbol || !symbol->canvas || symbol->children.empty())
            mistakes.push_back("the picture " + name + " is missing");
    }
    for (int ending = 1; ending <= stage.goodEndings(); ++ending) {
        const std::string name = "ClearMC_" + tag + '_' + std::to_string(ending);
        if (!main.platform.library.find(name))
            mistakes.push_back("the clear picture " + name + " is missing");
    }
}

void checkClips(const ComicStage& stage, const MovieClip& clip, const std::string& owner,
                Mistakes& mistakes) {
    const std::string& name = clip.name().empty() ? owner : clip.name();
    for (const auto& [frame, label] : clip.definition().labels) {
        const bool isCue = label.starts_with("SE_") || label.starts_with("BGM_");
        if (isCue && !stage.knowsCue(label))
            mistakes.push_back("no cue answers the label " + label + " of " + name);
    }
    if (clip.name().ends_with("HitAreaMC") && std::min(clip.width(), clip.height()) < kSmallestHitArea) {
        mistakes.push_back(name + " is too small for a finger");
    }
    for (const auto& child : clip.children()) {
        if (const MovieClip* inner = child->asClip()) checkClips(stage, *inner, name, mistakes);
    }
}

}  // namespace

std::vector<std::string> checkStageArt(Main& main, std::string_view stageTag) {
    const std::string tag(stageTag);
    Mistakes mistakes;
    try {
        const auto stage = StageRegistry::create(main, tag);
        stage->_start();
        checkPictures(main, *stage, tag, mistakes);
        checkClips(*stage, *stage, "the stage", mistakes);
    } catch (const std::runtime_error& error) {
        mistakes.emplace_back(error.what());
    }
    for (std::string& mistake : mistakes) mistake.insert(0, "stage " + tag + ": ");
    return mistakes;
}

}  // namespace pellimo
