#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "save/ProgressStates.h"

namespace pellimo {

/// The content of the game as the three packaged tables give it: stages in play order, their hints and their
/// stickers. Stages and stickers count from 1; a lookup outside a table gives 0, false or the empty text.
class Tables {
public:
    using enum StageStat;

    static constexpr const char* kStageFile = "StageData.txt";
    static constexpr const char* kHintFile = "HintData.txt";
    static constexpr const char* kStickerFile = "StickerData.txt";
    /// The characters that make the digit of an end tag.
    static constexpr std::string_view numberExp = "0123456789";

    /// From the texts as `TextManager` holds them. Throws, naming file and line, when one is malformed.
    Tables(std::string_view stageText, std::string_view hintText, std::string_view stickerText);

    int getStageNum() const { return int(stages_.size()); }
    int maximumStageNum() const { return getStageNum(); }
    /// The stage's place in the saved arrays.
    int getSaveKanriNo(int stageNo) const { return stage(stageNo).saveSlot; }
    const std::string& getStageTag(int stageNo) const { return stage(stageNo).tag; }
    const std::string& getStageName(int stageNo) const { return stage(stageNo).title; }
    /// How many screens wide the stage is, and on which it starts.
    int getStageTile(int stageNo) const { return stage(stageNo).tiles; }
    int getStageTileStandard(int stageNo) const { return stage(stageNo).firstTile; }
    bool getStageIsMoveBtn(int stageNo) const { return stage(stageNo).moveButtons > 0; }
    int getStageIsUpDownBtn(int stageNo) const { return stage(stageNo).upDownButtons; }
    /// The screen of the start button, plus 100 for the go-forward picture; 0 for none.
    int getStageIsStartBtn(int stageNo) const { return stage(stageNo).startButton; }
    /// The clear stamp's tilt, "left" or "right", and its place, 1 to 4.
    const std::string& getClearKatamuki(int stageNo) const { return stage(stageNo).stampTilt; }
    int getClearPos(int stageNo) const { return stage(stageNo).stampPlace; }

    int getHintNum(int stageNo) const;
    /// Hints count from 1; one that the stage lacks reads "none".
    const std::string& getHintContent(int stageNo, int hintNo) const;

    int getStickerNum(int stageNo) const { return stage(stageNo).stickerCount; }
    int getStickerMax() const { return int(stickers_.size()); }
    int getStickerStageNo(int stickerNo) const { return sticker(stickerNo).stageNo; }
    const std::string& getStickerName(int stickerNo) const { return sticker(stickerNo).title; }
    const std::string& getStickerHint(int stickerNo) const { return sticker(stickerNo).hint; }
    int getStickerRarity(int stickerNo) const { return sticker(stickerNo).rarity; }

private:
    struct Stage {
        int saveSlot = 0;
        std::string tag;
        std::string title;
        int tiles = 0;
        int firstTile = 0;
        int moveButtons = 0;
        int upDownButtons = 0;
        int startButton = 0;
        std::string stampTilt;
        int stampPlace = 0;
        std::vector<std::string> hints;
        int stickerCount = 0;
    };
    struct Sticker {
        int stageNo = 0;
        std::string title;
        std::string hint;
        int rarity = 0;
    };

    void loadStageData(std::string_view text);
    void loadHintData(std::string_view text);
    void loadStickerNameData(std::string_view text);
    const Stage& stage(int stageNo) const;
    const Sticker& sticker(int stickerNo) const;

    std::vector<Stage> stages_;
    std::vector<Sticker> stickers_;
};

}  // namespace pellimo
