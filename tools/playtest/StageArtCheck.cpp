/*
 * Builds a stage without playing it and lists what is wrong with its art. checkStageArt creates
 * and starts the stage, then checkPictures asks the library for the pictures whose names follow
 * from the tag, and checkClips walks the tree of clips down from the stage itself. Both append to
 * one list, so one mistake does not hide the next. A runtime error ends the checks, yet is listed
 * after those already found.
 */
#include "playtest/StageArtCheck.h"

#include "frame/Main.h"
#include "frame/Tables.h"
#include "game/ItemMC.h"
#include "host/renderer/Renderer.h"
#include "platform/display/Bitmap.h"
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
    // Sticker numbers run through the whole game here, so those that belong to other stages are
    // skipped.
    for (int sticker = 1; sticker <= main._tables->getStickerMax(); ++sticker) {
        if (main._tables->getStageTag(main._tables->getStickerStageNo(sticker)) != tag) continue;
        names.push_back(main.pro->getStickerTag(sticker));
        // `names.back()` is the sticker's tag pushed just above, so this line must directly follow
        // that one.
        names.push_back(names.back() + "_DOT");
    }
    return names;
}

/// Whether a picture that should stand free has paint on its edge.
bool isCutOff(const BitmapData& picture) {
    // Only the top bit decides: a pixel counts once its highest byte is 0x80 or more, whatever the
    // lower three hold.
    constexpr std::uint32_t kSolid = 0x80000000;
    const Image image = Renderer::rasterise(picture, 0.5);
    for (int y = 0; y < image.height(); ++y) {
        const bool outerRow = y == 0 || y == image.height() - 1;
        for (int x = 0; x < image.width(); x += outerRow ? 1 : image.width() - 1) {
            if (image.pixel(x, y) >= kSolid) return true;
        }
    }
    return false;
}

void checkPictures(const Main& main, const ComicStage& stage, const std::string& tag, Mistakes& mistakes) {
    for (const std::string& name : bitmapsOf(main, stage, tag)) {
        const auto picture = main.platform.library.createBitmap(name);
        if (!picture || picture->contents().items().empty()) {
            // A picture that exists but draws nothing counts as missing. Stage pictures and dots
            // may touch their edges, so only title calls, items and stickers go on to the test for
            // being cut off.
            mistakes.push_back("the picture " + name + " is missing");
        } else if (!name.starts_with("STAGE_") && !name.ends_with("_DOT") && isCutOff(*picture)) {
            mistakes.push_back("the picture " + name + " is cut off by its canvas");
        }
    }
    for (int ending = 1; ending <= stage.goodEndings(); ++ending) {
        const std::string name = "ClearMC_" + tag + '_' + std::to_string(ending);
        if (!main.platform.library.find(name))
            mistakes.push_back("the clear picture " + name + " is missing");
    }
}

/// Whether the clip's own script stops it on that frame.
bool stopsOn(const ClipDefinition& clip, int frame) {
    const auto script = clip.scripts.find(frame);
    if (script == clip.scripts.end()) return false;
    // A command aimed at a child or at another frame does not count. On frame 10, a Stop with no
    // frame or with frame 10 rests the clip there, while one with frame 12 does not.
    return std::ranges::any_of(script->second, [&](const FrameCommand& command) {
        const bool stops =
            command.verb == FrameCommand::Verb::Stop || command.verb == FrameCommand::Verb::Hold;
        return stops && command.child.empty() && command.frame.value_or(frame) == frame;
    });
}

void checkClips(const ComicStage& stage, const MovieClip& clip, const std::string& owner,
                Mistakes& mistakes) {
    // An unnamed clip is reported under the name of its nearest named ancestor.
    const std::string& name = clip.name().empty() ? owner : clip.name();
    for (const auto& [frame, label] : clip.definition().labels) {
        const bool isCue = label.starts_with("SE_") || label.starts_with("BGM_");
        if (isCue && !stage.knowsCue(label))
            mistakes.push_back("no cue answers the label " + label + " of " + name);
        // Whether a label that code tests is meant to be passed cannot be known here; a cue always is.
        if (isCue && stopsOn(clip.definition(), frame))
            mistakes.push_back(name + " rests on its cue " + label + " (frame " + std::to_string(frame) +
                               "), which a step that listens to it would hear on every frame");
    }
    // Tests the clip's own name, because `name` may be borrowed from the owner. The shorter side
    // decides, so an area of 200 by 60 is too small.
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
