/*
 * Saves test sounds through libsndfile, making the parent folders first, as opening a file does
 * not create them.
 */
#pragma once

#include <filesystem>
#include <sndfile.hh>
#include <vector>

namespace pellimo {

inline constexpr int kTestSampleRate = 44100;

/// Writes mono samples as a FLAC file.
inline void writeSoundFile(const std::filesystem::path& file, const std::vector<float>& samples) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary handle closes the file when this statement ends.
    SndfileHandle(file.c_str(), SFM_WRITE, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, kTestSampleRate)
        .write(samples.data(), std::ssize(samples));
}

}  // namespace pellimo
