#pragma once

#include <span>
#include <string_view>

namespace pellimo {

/// One name by which the game plays a library sound.
struct SoundEntry {
    std::string_view name;
    /// 1 is the sound as recorded.
    double volume = 1;
    /// Where every play and repeat begins, in milliseconds.
    double start = 0;
    int plays = 1;
    /// The library sound, where it is not called like the entry.
    std::string_view source = {};

    std::string_view libraryName() const { return source.empty() ? name : source; }
};

std::span<const SoundEntry> effectTable();
std::span<const SoundEntry> musicTable();

}  // namespace pellimo
