#pragma once

#include <functional>

#include "host/common/DiskFiles.h"

namespace pellimo {

/// Real files on a disk that misbehaves when it is told to. A "write" here is each `write`, `copy` and
/// `remove` that would change a file.
class FaultyFiles final : public DiskFiles {
public:
    /// The exit code of a process that `dieAtWrite` ended.
    static constexpr int kDeathCode = 77;

    using DiskFiles::DiskFiles;

    /// Asked when the temporary file is complete and the real one still untouched; false fails the write.
    std::function<bool(const Path& file)> onWrite;
    /// These set `onWrite`. The next write is the first.
    void failWrite(int nth);
    void dieAtWrite(int nth);
    /// How many there have been, failed ones included.
    int writeCount() const { return writeCount_; }

    /// No value goes back to the truth.
    void fakeFreeSpace(std::optional<std::uint64_t> bytes) { freeSpace_ = bytes; }
    std::uint64_t freeSpace() const override { return freeSpace_ ? *freeSpace_ : DiskFiles::freeSpace(); }

private:
    bool mayChange(const Path& file) override;

    int writeCount_ = 0;
    std::optional<std::uint64_t> freeSpace_;
};

}  // namespace pellimo
