#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace pellimo {

/// The app's two folders and the files in them. Nothing throws: failure is false or no value.
class Files {
public:
    using Path = std::filesystem::path;

    virtual ~Files() = default;

    /// The app's private, writable folder.
    virtual Path storageFolder() const = 0;
    /// The read-only folder of everything shipped with the app.
    virtual Path installFolder() const = 0;

    virtual bool exists(const Path& file) const = 0;
    virtual std::optional<std::uint64_t> size(const Path& file) const = 0;
    /// Since 1970-01-01 UTC.
    virtual std::optional<Milliseconds> modificationTime(const Path& file) const = 0;
    /// Bytes that can still be written to the storage folder.
    virtual std::uint64_t freeSpace() const = 0;
    virtual std::optional<std::string> read(const Path& file) const = 0;

    /// Atomic and durable (temporary file, sync, rename): after a failure or a crash the file is
    /// either as it was or complete.
    [[nodiscard]] virtual bool write(const Path& file, std::string_view bytes) = 0;
    /// True when the file is gone afterwards, also if it never existed.
    virtual bool remove(const Path& file) = 0;

    /// As atomic as `write`.
    [[nodiscard]] bool copy(const Path& from, const Path& to) {
        const auto bytes = read(from);
        return bytes && write(to, *bytes);
    }
};

}  // namespace pellimo
