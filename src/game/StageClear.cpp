/*
 * Sets up the effects and the next-stage button of a clear result, and settles the sound before
 * the logo animation starts.
 */
#include "game/StageClear.h"

#include "frame/Main.h"
#include "frame/Tables.h"
#include "frame/Tutility.h"
#include "game/StageMusic.h"
#include "save/Pro.h"
#include "sound/SoundMaster.h"

namespace pellimo {

StageClear::StageClear(Main& main)
    : StageResultBase(main, "StageClear",
                      {"_retryBtn", "_stageBtn", "_nextStageBtn", "_lineAtBtn", "_shareBtn"}) {
    setEffect(clip("_kirakiraMC"));
    for (const auto* name : {"_shMC", "_kirakiraMC", "_hikariMC"}) lift(clip(name));

    // If `getStageNum` gives 10, stage 9 has a next one and stage 10 gets the gray, disabled
    // button.
    const bool hasNext = main.pro->getStageSelectNo() < main._tables->getStageNum();
    clip("_nextStageBtn.normal").setVisible(hasNext);
    clip("_nextStageBtn.gray").setVisible(!hasNext);
    Tutility::toEnabled(clip("_nextStageBtn"), hasNext);
}

void StageClear::startTitleLogoAnim(std::string_view stageTag) {
    SoundMaster& sound = *main.soundMaster;
    if (stageTag == StageMusic::kQuietEndingStage) {
        sound.playFadeBGM("BGM_MAIN", StageMusic::kQuietFadeMilliseconds);
    } else {
        // This has to come before `playSE`, or it would cut off the clear sound as well.
        sound.stopSEAll();
    }
    sound.playSE("SE_RESULT_CLEAR");
    StageResultBase::startTitleLogoAnim(stageTag);
}

}  // namespace pellimo
