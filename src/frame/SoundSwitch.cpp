/*
 * Flips the sound setting in `Main`, turns the volume of music and effects off or on to match, and
 * redraws the button. No copy of the setting is kept, so `show` reads it afresh.
 */
#include "frame/SoundSwitch.h"

#include "frame/Main.h"
#include "platform/display/MovieClip.h"
#include "sound/SoundMaster.h"

namespace pellimo {

SoundSwitch::SoundSwitch(Main& main, Container& button) : main_(main), button_(button) {
    show();
}

void SoundSwitch::toggle() {
    SoundMaster& sound = *main_.soundMaster;
    main_.setSoundNg(!main_.soundNg());
    if (main_.soundNg()) {
        sound.volOffBGM();
        sound.volOffSE();
    } else {
        sound.volOnBGM();
        sound.volOnSE();
    }
    show();
}

void SoundSwitch::show() {
    button_.clip("_on").setVisible(!main_.soundNg());
    button_.clip("_off").setVisible(main_.soundNg());
}

}  // namespace pellimo
