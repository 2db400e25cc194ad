/*
 * Parses small tables from strings and checks the lookups, the answers outside the range and the
 * error messages, then checks the tables shipped with the game. Stages are numbered by their row,
 * hints are found through the save slot in a stage's first column, and stickers through its tag.
 */
#include "frame/Tables.h"

#include <gmock/gmock.h>

#include "support/GameFixture.h"

namespace pellimo {
namespace {

/// Three small tables, written with commas and semicolons for tabs and line ends.
struct Texts {
    // The slots are out of order on purpose: A is stage 1 with save slot 2, and B is stage 2 with
    // slot 1.
    std::string stages = "head;2,A,Ay,2,2,1,0,101,left,3;1,B,Bee,1,1,0,0,0,right,4;3,none,-,1,1,0,0,0,left,1";
    std::string hints = "head;1,B,b1,none,b3;2,A,a1,a2,a3;3,none,none,none,none";
    std::string stickers = "head;1,B,b,hb,2;2,A,a1,h,1;3,X,x,h,1;4,none,n,h,1;5,A,a2,h,3;;6,A,unread,h,1";

    static std::string packaged(std::string text) {
        std::ranges::replace(text, ',', '\t');
        std::ranges::replace(text, ';', '\r');
        return text;
    }
    Tables parse() const { return {packaged(stages), packaged(hints), packaged(stickers)}; }
};

TEST(Tables, NumberStickersByStageAndFindHintsBySaveSlot) {
    const Tables tables = Texts{}.parse();
    EXPECT_EQ(tables.getSaveKanriNo(1), 2);
    EXPECT_EQ(tables.getHintNum(1), 3);
    // B has "b1, none, b3", and counting stops at the first "none", which gives 1.
    EXPECT_EQ(tables.getHintNum(2), 1);
    EXPECT_EQ(tables.getHintContent(1, 2), "a2");

    // Stickers are ordered by stage, so A's a1 and a2 come before B's b although b is written
    // first. The rows for X and "none" belong to no stage, and the blank line ends the table
    // before "unread".
    ASSERT_EQ(tables.getStickerMax(), 3);
    EXPECT_EQ(tables.getStickerName(2), "a2");
    EXPECT_EQ(tables.getStickerRarity(2), 3);
    EXPECT_EQ(tables.getStickerStageNo(3), 2);
    EXPECT_EQ(tables.getStickerNum(3), 0);
}

TEST(Tables, AnswerEmptyOutsideTheirRange) {
    const Tables tables = Texts{}.parse();
    // Numbers start at 1, so 0 is outside, and 4 is just past the three stages and three stickers.
    for (const int number : {-1, 0, 4, 1000}) {
        EXPECT_EQ(tables.getStageTag(number), "");
        EXPECT_EQ(tables.getHintNum(number), 0);
        EXPECT_EQ(tables.getHintContent(1, number), "");
        EXPECT_EQ(tables.getStickerName(number), "");
    }
}

TEST(Tables, NameTheFileAndLineOfAMistake) {
    const std::pair<Texts, const char*> cases[] = {
        {{.stages = ""}, "StageData.txt:1:"},
        {{.stages = "head;1,B,,1,1,0,0,0,left,1"}, "StageData.txt:2: column 3"},
        {{.stages = "head;1,B,Bee,1x,1,0,0,0,left,1"}, "StageData.txt:2: column 4"},
        {{.stages = "head;1,B,Bee,1,2,0,0,0,left,1"}, "StageData.txt:2: column 5"},
        {{.stages = "head;1,B,Bee,1,1,0,0,2,left,1"}, "StageData.txt:2: the start button"},
        {{.stages = "head;1,B,Bee,1,1,0,0,0,up,1"}, "StageData.txt:2: column 9"},
        {{.stages = "head;1,B,Bee,1,1,0,0,0,left,1;1,A,Ay,1,1,0,0,0,left,1"}, "StageData.txt:3:"},
        {{.hints = "head;1,B,b1,b2"}, "HintData.txt:2: column 5"},
        {{.hints = "head;1,A,a,a,a"}, "HintData.txt:2:"},
        {{.hints = "head;1,B,b,b,b;;2,A,a,a,a"}, "HintData.txt:3: no row for the stage A"},
        {{.stickers = "head;1,A,a,h,1;2,B,b,h,4"}, "StickerData.txt:3: column 5"},
    };
    for (const auto& [texts, message] : cases) {
        EXPECT_THAT([&] { texts.parse(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

using ShippedTables = GameFixture;

// Saves store stickers by stage and place, so these counts must not move when texts are edited.
TEST_F(ShippedTables, HoldEveryStageAndSticker) {
    const Tables& tables = *launch()._tables;
    std::string stickers;
    std::string hints;
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
        EXPECT_EQ(tables.getSaveKanriNo(stageNo), stageNo);
        // One digit per stage, so the comparison shows at a glance which stage changed. The 30
        // digits add up to the 125 expected below.
        stickers += std::to_string(tables.getStickerNum(stageNo));
        hints += std::to_string(tables.getHintNum(stageNo));
    }
    EXPECT_EQ(stickers, "124353445346453445344445654656");
    EXPECT_EQ(hints, "223323233333333333332333233333");
    EXPECT_EQ(tables.getStickerMax(), 125);
}

}  // namespace
}  // namespace pellimo
