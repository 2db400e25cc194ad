/*
 * Implements the app's file access with std::filesystem and POSIX calls, reporting failures
 * through return values once the constructor has made the storage folder. Changes are meant to
 * survive a crash: new content goes to a draft that is synced and then renamed over the old file,
 * and the folder is synced after a rename or removal.
 */
#include "host/common/DiskFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace pellimo {
namespace {

namespace fs = std::filesystem;

/// An open file or folder. Streams will not do here, since they cannot sync.
class Descriptor {
public:
    // A failed open leaves a negative handle, which needs no check here because sync() fails on
    // it, even after an empty write. The mode lets only the owner read and write a newly created
    // file.
    Descriptor(const fs::path& path, int flags) : handle_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (handle_ >= 0) ::close(handle_);
    }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // The system may take only part of the bytes, so the loop goes on with the rest, and
            // tries again after a signal.
            const ssize_t written = ::write(handle_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }
    bool sync() const { return ::fsync(handle_) == 0; }

private:
    int handle_;
};

bool writeAndSync(const fs::path& file, std::string_view bytes) {
    const Descriptor descriptor(file, O_WRONLY | O_CREAT | O_TRUNC);
    return descriptor.write(bytes) && descriptor.sync();
}

/// A rename or a removal outlasts a power cut only once its folder is synced.
void syncFolderOf(const fs::path& file) {
    Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

}  // namespace

fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

DiskFiles::DiskFiles(const Path& storage, Path install)
    : storage_(fs::absolute(storage)), install_(std::move(install)) {
    std::error_code error;
    fs::create_directories(storage_, error);
    if (error) {
        throw std::runtime_error("cannot make the data folder " + storage_.string() + ": " + error.message());
    }
}

bool DiskFiles::exists(const Path& file) const {
    std::error_code error;
    return fs::exists(file, error);
}

std::optional<std::uint64_t> DiskFiles::size(const Path& file) const {
    std::error_code error;
    const std::uint64_t bytes = fs::file_size(file, error);
    if (error) return std::nullopt;
    return bytes;
}

std::optional<Milliseconds> DiskFiles::modificationTime(const Path& file) const {
    struct stat status = {};
    if (::stat(file.c_str(), &status) != 0) return std::nullopt;
    // 5 s and 250,000,000 ns give 5250.
    return Milliseconds{status.st_mtim.tv_sec} * 1000 + status.st_mtim.tv_nsec / 1'000'000;
}

std::uint64_t DiskFiles::freeSpace() const {
    std::error_code error;
    const fs::space_info space = fs::space(storage_, error);
    return error ? 0 : space.available;
}

std::optional<std::string> DiskFiles::read(const Path& file) const {
    const auto length = size(file);
    if (!length) return std::nullopt;
    std::string bytes(*length, '\0');
    // A file that has shrunk since its size was taken fails here, while an empty one gives an
    // empty string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool DiskFiles::write(const Path& file, std::string_view bytes) {
    const Path draft = Path(file) += ".writing";
    // mayChange() is asked once the draft is on disk, right before the rename. If any step fails,
    // the draft goes and the old file stays as it was.
    if (!writeAndSync(draft, bytes) || !mayChange(file) || ::rename(draft.c_str(), file.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    syncFolderOf(file);
    return true;
}

bool DiskFiles::remove(const Path& file) {
    std::error_code error;
    // A file that is already missing counts as removed, unless the check itself failed.
    if (!fs::exists(file, error)) return !error;
    if (!mayChange(file) || ::unlink(file.c_str()) != 0) return false;
    syncFolderOf(file);
    return true;
}

}  // namespace pellimo
