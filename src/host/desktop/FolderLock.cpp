/*
 * Holds an exclusive `flock` on the folder itself for as long as the handle is open.
 */
#include "host/desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace pellimo {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : handle_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (handle_ < 0 || ::flock(handle_, LOCK_EX | LOCK_NB) == 0) return;
    // Read before `close`, which can change `errno`.
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(handle_);
    // Keeps the destructor from closing the handle twice when another failure lets the object live
    // on.
    handle_ = -1;
    if (heldElsewhere)
        throw std::runtime_error("the game is already running on the data folder " + folder.string());
}

FolderLock::~FolderLock() {
    if (handle_ >= 0) ::close(handle_);
}

}  // namespace pellimo
