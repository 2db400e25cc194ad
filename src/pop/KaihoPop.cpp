/*
 * Turns a press of the watch button into a flag for the owner to poll; the press starts no video
 * by itself.
 */
#include "pop/KaihoPop.h"

#include "frame/Tutility.h"

namespace pellimo {

KaihoPop::KaihoPop(Main& main)
    : DialogPopUp(main, "KaihoPop", {.closeButton = "_in._closeBtn", .seconds = 1, .closeSeconds = 1.5}) {
    addButton(_adBtn, [this] { adFlg = true; });
}

void KaihoPop::changeAdBtnEnabled(bool enabled) {
    Tutility::toEnabled(_adBtn, enabled);
}

}  // namespace pellimo
