#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellimo {

class Main;

/// What the art of a registered stage lacks: a clip that its class asks for, a picture that the game will
/// show for it, a cue for a sound label, or room in a hit area.
std::vector<std::string> checkStageArt(Main& main, std::string_view tag);

}  // namespace pellimo
