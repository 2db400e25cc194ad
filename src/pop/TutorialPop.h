#pragma once

#include "frame/DialogPopUp.h"

namespace pellimo {

/// The card that shows a new player how to tap and drag. OK appears when the lesson has played through.
class TutorialPop final : public DialogPopUp {
public:
    explicit TutorialPop(Main& main);

    void _open() override;
    void _close() override;

    /// OK was pressed; the owner clears it.
    bool onOkBtnFlg = false;

private:
    void openStep() override;

    MovieClip& lesson_ = clip("_in");
    MovieClip& okBtn = lesson_.clip("_okBtn");
};

}  // namespace pellimo
