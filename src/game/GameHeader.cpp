/*
 * Fills in the stage's number and title, then moves the bar out step by step once `slideOut` has
 * been called; until then `step` does nothing.
 */
#include "game/GameHeader.h"

#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/Tables.h"
#include "frame/Tutility.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "sound/SoundMaster.h"

namespace pellimo {
namespace {

constexpr double headerMoveSpeed = 0.8;
// 200 units at a factor of 0.8: the first step leaves 160, and the 24th, with less than one unit
// left, ends the slide.
constexpr Point kWayOut{0, -200};

}  // namespace

GameHeader::GameHeader(Main& main, MovieClip& headerMC, int stageNo)
    : main_(main),
      headerMC(headerMC),
      soundSwitch_(main, headerMC.clip("soundBtn")),
      slide_(headerMoveSpeed) {
    headerMC.textField("_noText").setText("ステージ" + MyUtil::Han2Zen(std::to_string(stageNo)));
    headerMC.textField("_titleText").setText(main._tables->getStageName(stageNo));
}

void GameHeader::toggleSound() {
    main_.soundMaster->playSE("SE_BUTTON");
    soundSwitch_.toggle();
}

void GameHeader::slideOut() {
    slide_.start(headerMC.position(), headerMC.position() + kWayOut);
}

void GameHeader::step() {
    if (!slide_.running()) return;
    headerMC.setPosition(slide_.step());
    // Asked after the slide has moved on, so input is off during the slide and on again with its
    // last step, when the bar has reached its end.
    Tutility::toEnabled(headerMC, !slide_.running());
}

}  // namespace pellimo
