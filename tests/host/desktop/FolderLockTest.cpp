/*
 * Holds the lock on a data folder that contains a save, and checks that a second host refuses to
 * start there and changes nothing in it.
 */
#include "host/desktop/FolderLock.h"

#include <gmock/gmock.h>

#include <fstream>

#include "host/desktop/DesktopHost.h"
#include "host/headless/TemporaryFolder.h"

namespace pellimo {
namespace {

using testing::HasSubstr;

TEST(DataFolder, HasOneCopyOfTheGameAtATimeAndTheSecondTouchesNothing) {
    const TemporaryFolder folder;
    const auto save = folder.path() / "nupoDB.db";
    std::ofstream(save) << "a save";
    const auto saved = std::filesystem::last_write_time(save);

    // Held in an optional, so that the lock can be given up in the middle of the test.
    std::optional<FolderLock> first(std::in_place, folder.path());
    const DesktopOptions options{.dataFolder = folder.path(), .standInFolder = folder.path() / "standin"};
    EXPECT_THAT([&] { DesktopHost second(options); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("already running on the data folder " + folder.path().string())));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(std::filesystem::last_write_time(save), saved);

    first.reset();
    // Once the first lock is gone, the folder can be taken again.
    EXPECT_NO_THROW(FolderLock{folder.path()});
}

}  // namespace
}  // namespace pellimo
