/*
 * Writes, reads, copies and removes files through FaultyFiles, which can make a chosen write fail
 * or end the process. The storage folder lies two levels below a fresh temporary folder.
 */
#include <gtest/gtest.h>

#include "host/headless/FaultyFiles.h"
#include "host/headless/TemporaryFolder.h"

namespace pellimo {
namespace {

class DiskFilesTest : public testing::Test {
protected:
    TemporaryFolder folder;
    FaultyFiles files{folder.path() / "new/data", {}};
    const Files::Path save = files.storageFolder() / "save";
};

TEST_F(DiskFilesTest, KeepsBytesExactlyAndReportsWhatCannotBeDone) {
    // The length of 5 keeps the zero byte in the string. The empty string shows that an empty file
    // reads as empty text and not as nullopt.
    for (const std::string& bytes : {std::string("a\0\r\n\xff", 5), std::string()}) {
        ASSERT_TRUE(files.write(save, bytes));
        EXPECT_EQ(files.read(save), bytes);
    }
    EXPECT_TRUE(files.remove(save));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(files.remove(save));
    EXPECT_EQ(files.read(save), std::nullopt);
    EXPECT_EQ(files.read(files.storageFolder()), std::nullopt);
    // The save has been removed by now, so there is no folder to write into and nothing to copy.
    EXPECT_FALSE(files.write(save / "below", ""));
    EXPECT_FALSE(files.copy(save, files.storageFolder() / "copy"));
}

TEST_F(DiskFilesTest, AWriteThatFailsOrDiesLeavesTheOldFile) {
    // Counted from here: the first write succeeds, the second fails.
    files.failWrite(2);
    ASSERT_TRUE(files.write(save, "old"));
    EXPECT_FALSE(files.write(save, "new"));
    // Only the old save may be there; a failed write leaves no half-written file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.storageFolder()), {}), 1);

    files.dieAtWrite(1);
    // The write runs in a child process, which dies of it. This process then reads what the child
    // left on disk.
    EXPECT_EXIT((void)files.write(save, "newer"), testing::ExitedWithCode(FaultyFiles::kDeathCode), "");
    EXPECT_EQ(files.read(save), "old");

    // The fault went off only in the child, so it is still set here and has to be cleared before
    // the next write.
    files.onWrite = nullptr;
    EXPECT_TRUE(files.write(save, "x"));
    EXPECT_EQ(files.read(save), "x");
}

}  // namespace
}  // namespace pellimo
