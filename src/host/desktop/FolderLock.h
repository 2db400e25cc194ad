#pragma once

#include <filesystem>

namespace pellimo {

/// Keeps a second copy of the game off a data folder that this one uses: two copies would spoil each
/// other's writes. The lock goes with the process, however it ends.
class FolderLock {
public:
    /// Touches no file. Throws, saying so, while another copy holds the folder. A folder that cannot be
    /// opened is not locked: the save's own panel tells the player about it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int handle_;
};

}  // namespace pellimo
