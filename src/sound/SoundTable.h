#pragma once

#include <span>
#include <string_view>

namespace pellimo {

/// Volumes by their percentage of the sound as recorded.
inline constexpr double VOLME_0 = 0.0, VOLME_10 = 0.1, VOLME_20 = 0.2, VOLME_30 = 0.3, VOLME_40 = 0.4,
                        VOLME_50 = 0.5, VOLME_60 = 0.6, VOLME_70 = 0.7, VOLME_80 = 0.8, VOLME_90 = 0.9,
                        VOLME_100 = 1.0, VOLME_110 = 1.1, VOLME_120 = 1.2, VOLME_130 = 1.3, VOLME_140 = 1.4,
                        VOLME_150 = 1.5, VOLME_160 = 1.6, VOLME_170 = 1.7, VOLME_180 = 1.8, VOLME_190 = 1.9,
                        VOLME_200 = 2.0, VOLME_210 = 2.1, VOLME_220 = 2.2, VOLME_230 = 2.3, VOLME_240 = 2.4,
                        VOLME_250 = 2.5;

/// One name by which the game plays a library sound.
struct SoundEntry {
    std::string_view name;
    double volume = VOLME_100;
    /// Where every play and repeat begins, in milliseconds.
    double start = 0;
    /// Where the repeats begin instead, when it is above 0.
    double loopStart = 0;
    int plays = 1;
    /// The library sound, where it is not called like the entry.
    std::string_view source = {};

    std::string_view libraryName() const { return source.empty() ? name : source; }
};

std::span<const SoundEntry> effectTable();
std::span<const SoundEntry> musicTable();

}  // namespace pellimo
