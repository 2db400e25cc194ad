/*
 * Looks up a stage's tag in a small table to choose its music; a stage without an entry starts
 * with the main track.
 */
#include "game/StageMusic.h"

#include "sound/SoundMaster.h"

namespace pellimo::StageMusic {
namespace {

struct OwnMusic {
    std::string_view stageTag;
    std::string_view track;
    // Whether the track plays on after a clear; after any other ending it does so regardless.
    bool outlastsClear;
};

constexpr OwnMusic kOwnMusic[] = {
    {"TOIRE", "BGM_KOWAI", false},
    {"SANTA", "BGM_KURISUMASU", true},
    {"BOUKEN", "BGM_BOUKEN", true},
    {"ZOMBIE", "BGM_ZOMBIE_2", true},
};

const OwnMusic* ownMusicOf(std::string_view stageTag) {
    for (const OwnMusic& music : kOwnMusic) {
        if (music.stageTag == stageTag) return &music;
    }
    return nullptr;
}

}  // namespace

void start(SoundMaster& sound, std::string_view stageTag) {
    if (const OwnMusic* own = ownMusicOf(stageTag)) {
        sound.playFadeBGM(own->track);
    } else {
        sound.playBGM("BGM_MAIN");
    }
}

void startResult(SoundMaster& sound, std::string_view stageTag, EndTag endTag) {
    const OwnMusic* own = ownMusicOf(stageTag);
    // Tested first, since this stage has no entry in the table and would otherwise get the main
    // track.
    if (stageTag == kQuietEndingStage) {
        sound.stopFadeBGM(kQuietFadeMilliseconds);
    } else if (!own || (isClear(endTag) && !own->outlastsClear)) {
        sound.playFadeBGM("BGM_MAIN");
    }
}

}  // namespace pellimo::StageMusic
