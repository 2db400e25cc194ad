/*
 * Fills in the headline and signature for the selected stage on each opening, and shares the held
 * picture with the same two texts joined.
 */
#include "pop/CameraPop.h"

#include "frame/Main.h"
#include "platform/display/TextField.h"
#include "pop/ShareText.h"
#include "save/Pro.h"
#include "services/MyShare.h"

namespace pellimo {

CameraPop::CameraPop(Main& main)
    : DialogPopUp(main, "CameraPop", {.closeButton = "_in._closeBtn", .closeButtonScale = 1, .seconds = 1}),
      photo_(clip("_in._photoMC")) {
    // The text is built at the press, from the stage selected at that moment; `main` is held by
    // reference and has to outlive the button.
    const auto share = [this, &main] {
        main.myShare->shareStrImage(ShareText::whole(main, headline()), photo_.picture());
    };
    addButton(clip("_in._shareBtn"), share, 1);
}

void CameraPop::_open() {
    DialogPopUp::_open();
    textField("_in._shareTitleTxt").setText(headline());
    textField("_in._shareMainTxt").setText(ShareText::signature(main));
}

std::string CameraPop::headline() const {
    return ShareText::stageHeadline(main, main.pro->getStageSelectNo());
}

}  // namespace pellimo
