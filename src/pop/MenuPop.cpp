/*
 * Turns presses into flags for the owner or into a change of scene. Hint, share and license only
 * raise a flag, while the stage and retry buttons go through leaveTo.
 */
#include "pop/MenuPop.h"

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "save/Pro.h"
#include "sound/SoundMaster.h"

namespace pellimo {

MenuPop::MenuPop(Main& main)
    : DialogPopUp(main, "MenuPop", {.closeButton = "_in.closeBtn", .forgetsPress = true}) {
    addButton(clip("_in.hintBtn"), [this] { onHintFlg = true; });
    addButton(clip("_in.shareBtn"), [this] { onShareFlg = true; });
    addButton(licenseBtn, [this] { onLicenseFlg = true; });
    addButton(clip("_in.stageBtn"), [this] { leaveTo(SceneClass::of<SelectScene>()); });
    addButton(clip("_in.retryBtn"), [this, &main] {
        // Set before the scene change is requested, so the flag is in place whenever the new scene
        // starts.
        main.pro->setRetryFlg(true);
        leaveTo(SceneClass::of<GameScene>());
    });
    licenseBtn.setVisible(false);
}

void MenuPop::_close() {
    DialogPopUp::_close();
    licenseBtn.setVisible(false);
}

void MenuPop::openStep() {
    // Hidden at construction and at each closing, the button appears only when the timeline
    // reaches this label.
    if (currentLabel() == "disp_license") licenseBtn.setVisible(true);
}

void MenuPop::leaveTo(SceneClass scene) {
    main.sceneController->toScene(scene);
    main.soundMaster->stopSEAll();
    main.myClickManager->removeEventListenerAll(*this);
}

}  // namespace pellimo
