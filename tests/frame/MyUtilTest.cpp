/*
 * Checks the text helpers, the random draw and the calls that stop or start nested clips. The text
 * cases compare exact results. One feeds a file on disk through TextManager into the table
 * splitter, and the draw needs a launched game for its `main`.
 */
#include "frame/MyUtil.h"

#include <set>

#include "frame/MyFuncs.h"
#include "frame/TextManager.h"
#include "frame/Tutility.h"
#include "support/GameFixture.h"

namespace pellimo {
namespace {

TEST(Texts, AreTrimmedWidenedAndGrouped) {
    EXPECT_EQ(MyUtil::trim("  a b \r\n"), "a b");
    // Only blanks and line ends are cut: the tab in front and the full-width space behind both
    // stay.
    EXPECT_EQ(MyUtil::trim("\ta　"), "\ta　");
    EXPECT_EQ(MyUtil::trim("  "), "");
    EXPECT_EQ(MyUtil::Han2Zen("ステージ109/a"), "ステージ１０９/a");
    EXPECT_EQ(MyUtil::numberFormat(-999), "-999");
    EXPECT_EQ(MyUtil::numberFormat(1000), "1,000");
    EXPECT_EQ(MyUtil::numberFormat(-50'000'000'000), "-50,000,000,000");
}

TEST(Texts, ReadAsTheSameTableWhateverTheirLineEnds) {
    const TemporaryFolder install;
    std::filesystem::create_directory(install.path() / "textfile");
    DiskFiles files(install.path(), install.path());
    // The blank cell after "c" ends its row, so "d" is dropped. A line holding one space gives an
    // empty row, while the truly empty line ends the table before "unread".
    ASSERT_TRUE(files.write(install.path() / "textfile/t", "a\tb\r\n c\t\td\n \re\r\n\nunread\n"));
    TextManager texts(files);
    texts.addFile("t");

    const std::vector<std::vector<std::string>> rows{{"a", "b"}, {"c"}, {}, {"e"}};
    EXPECT_EQ(MyUtil::textFieldToArrayArray(texts.getLoadText("t"), '\t'), rows);
}

using Chance = GameFixture;

TEST_F(Chance, IncludesBothBounds) {
    launch();
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(MyUtil::xGetRandom(*main, -1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
}

TEST(Clips, ChildStopSparesTheClipAndWhatLiesInPlainContainers) {
    MovieClip top;
    auto& grandchild = top.add<MovieClip>().add<MovieClip>();
    auto& wrapped = top.add<Container>().add<MovieClip>();
    const auto playing = [&] {
        return std::array{top.isPlaying(), grandchild.isPlaying(), wrapped.isPlaying()};
    };

    // The walk goes from clip to clip, so the grandchild stops, but `wrapped` sits under a plain
    // Container and plays on.
    MyFuncs::childStop(top);
    EXPECT_EQ(playing(), (std::array{true, false, true}));
    Tutility::_stopAllClips(top);
    EXPECT_EQ(playing(), (std::array{false, false, false}));
    Tutility::_playAllClips(top);
    EXPECT_EQ(playing(), (std::array{true, true, true}));
}

}  // namespace
}  // namespace pellimo
