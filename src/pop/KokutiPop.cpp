/*
 * Gives the base class timeline labels for opening and closing, and plays SE_BUTTON on each
 * opening, after the base class has handled it.
 */
#include "pop/KokutiPop.h"

#include "frame/Main.h"
#include "sound/SoundMaster.h"

namespace pellimo {

KokutiPop::KokutiPop(Main& main)
    : DialogPopUp(main, "KokutiPop",
                  {.closeButton = "_in._closeBtn",
                   .openLabel = "open",
                   .closeLabel = "close",
                   .forgetsPress = true}) {}

void KokutiPop::_open() {
    DialogPopUp::_open();
    main.soundMaster->playSE("SE_BUTTON");
}

}  // namespace pellimo
