#pragma once

#include <string_view>

#include "game/EndTag.h"

namespace pellimo {

class SoundMaster;

/// The music that a stage begins with, and what becomes of it when the result comes up.
namespace StageMusic {

void start(SoundMaster& sound, std::string_view stageTag);
void startResult(SoundMaster& sound, std::string_view stageTag, EndTag endTag);

/// The first stage ends in silence: its music fades out with the result, and back in with a clear's logo.
inline constexpr std::string_view kQuietEndingStage = "TV";
inline constexpr int kQuietFadeMilliseconds = 500;

}  // namespace StageMusic
}  // namespace pellimo
