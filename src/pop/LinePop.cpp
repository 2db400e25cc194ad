/*
 * The add button calls MyUtil::_line_friend and then closes the popup, whatever came of that call.
 */
#include "pop/LinePop.h"

#include "frame/MyUtil.h"

namespace pellimo {

LinePop::LinePop(Main& main)
    : DialogPopUp(main, "LinePop",
                  {.closeButton = "_in._closeBtn", .openLabel = "open", .closeLabel = "close"}) {
    addButton(clip("_in._addBtn"), [this, &main] {
        MyUtil::_line_friend(main);
        _close();
    });
}

}  // namespace pellimo
