#include "pop/KaihoPop.h"

namespace pellimo {

KaihoPop::KaihoPop(Main& main)
    : DialogPopUp(main, "KaihoPop", {.closeButton = "_in._closeBtn", .seconds = 1, .closeSeconds = 1.5}) {
    addButton(clip("_in._adBtn"), [this] { adFlg = true; });
}

}  // namespace pellimo
