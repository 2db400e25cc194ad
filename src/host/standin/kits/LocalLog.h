#pragma once

#include <filesystem>
#include <string_view>

namespace pellimo {

class Clock;
struct Platform;

/// The text file that gets what the analytics, attribution and push kits would send out. A line that
/// cannot be written is dropped. Keys and tokens are never handed to it.
class LocalLog {
public:
    static constexpr std::string_view kFileName = "kits.log";

    explicit LocalLog(const Platform& platform);

    void write(std::string_view kit, std::string_view text) const;

private:
    const Clock& clock_;
    std::filesystem::path file_;
};

}  // namespace pellimo
