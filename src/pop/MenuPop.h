#pragma once

#include "frame/DialogPopUp.h"
#include "frame/SceneClass.h"

namespace pellimo {

/// The menu of the game screen. It leaves the stage itself, and asks its owner for the popups that open
/// over it.
class MenuPop final : public DialogPopUp {
public:
    explicit MenuPop(Main& main);

    void _close() override;

    // The owner acts on these and clears them.
    bool onHintFlg = false;
    bool onShareFlg = false;
    bool onLicenseFlg = false;

private:
    void openStep() override;
    void leaveTo(SceneClass scene);

    MovieClip& licenseBtn = clip("_in._licenseBtn");
};

}  // namespace pellimo
