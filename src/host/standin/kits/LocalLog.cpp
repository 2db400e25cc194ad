/*
 * Appends one time-stamped line per call, opening and closing the file each time, so no handle is
 * kept between writes.
 */
#include "host/standin/kits/LocalLog.h"

#include <fstream>

#include "host/standin/kits/TimeStamp.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace pellimo {
namespace {

/// A longer log starts afresh.
constexpr std::uintmax_t kLargestLog = std::uintmax_t{1} << 20;

}  // namespace

LocalLog::LocalLog(const Platform& platform)
    : clock_(platform.clock), file_(platform.files.storageFolder() / kFileName) {}

void LocalLog::write(std::string_view kit, std::string_view text) const {
    std::error_code missing;
    // For a missing file, file_size sets the error and returns the largest possible number, so the
    // size test alone would report a full log.
    const bool full = std::filesystem::file_size(file_, missing) > kLargestLog && !missing;
    std::ofstream(file_, full ? std::ios::trunc : std::ios::app)
        << timeStamp(clock_) << ' ' << kit << ": " << text << '\n';
}

}  // namespace pellimo
