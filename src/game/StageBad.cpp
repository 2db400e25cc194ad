/*
 * Adds the bad ending's sound to the animation start that the base class provides.
 */
#include "game/StageBad.h"

#include "frame/Main.h"
#include "sound/SoundMaster.h"

namespace pellimo {

void StageBad::startTitleLogoAnim(std::string_view stageTag) {
    StageResultBase::startTitleLogoAnim(stageTag);
    main.soundMaster->playSE("SE_RESULT_BAD");
}

}  // namespace pellimo
