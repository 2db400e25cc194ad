/*
 * Runs the stage art check on damaged copies of the art and expects each damage to be named in its
 * complaints. Each case copies the art to a temporary folder, replaces one piece of text in a file
 * of the stage and starts a player on that copy.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "host/common/DiskFiles.h"
#include "playtest/Player.h"
#include "playtest/StageArtCheck.h"

namespace pellimo {
namespace {

/// What the check says of stage NAKI in a copy of the art in which one piece of text has been replaced.
std::vector<std::string> mistakesWith(const std::string& file, const std::string& from,
                                      const std::string& to) {
    const TemporaryFolder art;
    std::filesystem::copy(programFolder() / "art/", art.path(), std::filesystem::copy_options::recursive);
    const auto path = art.path() / "stages/naki" / file;
    std::ostringstream original;
    original << std::ifstream(path).rdbuf();
    std::string text = original.str();
    // Replaces the first occurrence only. The text must be in the file: otherwise find gives npos,
    // and replace throws std::out_of_range. An empty text is found at 0 and changes nothing.
    std::ofstream(path) << text.replace(text.find(from), from.size(), to);

    Player player({.artFolder = art.path()});
    return checkStageArt(player.main(), "NAKI");
}

TEST(StageArtCheck, NamesWhatIsMissingFromAStage) {
    // The unchanged copy must draw no complaint, or the cases below would prove little.
    EXPECT_THAT(mistakesWith("stage.yaml", "", ""), testing::IsEmpty());

    const struct {
        const char *file, *from, *to, *complaint;
    } damages[] = {
        {"pictures.yaml", "BMP_NAKI_2:", "gone:", "the picture BMP_NAKI_2 is missing"},
        {"pictures.yaml", "NAKI_STICKER_4:", "gone:", "the picture NAKI_STICKER_4 is missing"},
        {"pictures.yaml", "STAGE_BMP_NAKI:", "gone:", "the picture STAGE_BMP_NAKI is missing"},
        {"pictures.yaml", "BMP_TITLE_CALL_NAKI:", "gone:", "the picture BMP_TITLE_CALL_NAKI is missing"},
        {"pictures.yaml", "ClearMC_NAKI_1:", "gone:", "the clear picture ClearMC_NAKI_1 is missing"},
        {"stage.yaml", "SE_WARERU", "SE_NYAN", "no cue answers the label SE_NYAN of _kabinMC"},
        {"stage.yaml", "_isu2MC", "_goneMC", "_isu2MC"},
        {"stage.yaml", "SE_WARERU: 29", "SE_WARERU: 36", "rests on its cue SE_WARERU (frame 36)"},
    };
    for (const auto& [file, from, to, complaint] : damages)
        EXPECT_THAT(mistakesWith(file, from, to), testing::Contains(testing::HasSubstr(complaint)));
}

}  // namespace
}  // namespace pellimo
