#pragma once

#include "platform/Files.h"

namespace pellimo {

/// The folder of the running program, where the build puts everything that ships with the app.
std::filesystem::path programFolder();

/// The app's files on the real file system.
class DiskFiles : public Files {
public:
    /// Makes the storage folder when it is missing, and throws when it cannot.
    DiskFiles(const Path& storage, Path install);

    Path storageFolder() const override { return storage_; }
    Path installFolder() const override { return install_; }
    bool exists(const Path& file) const override;
    std::optional<std::uint64_t> size(const Path& file) const override;
    std::optional<Milliseconds> modificationTime(const Path& file) const override;
    std::uint64_t freeSpace() const override;
    std::optional<std::string> read(const Path& file) const override;
    bool write(const Path& file, std::string_view bytes) override;
    bool remove(const Path& file) override;

protected:
    /// Asked at the last moment before a file is replaced or removed; false makes the change fail.
    virtual bool mayChange(const Path&) { return true; }

private:
    Path storage_;
    Path install_;
};

}  // namespace pellimo
