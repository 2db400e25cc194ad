/*
 * Builds the storage error panel on the first message and reuses it for later ones. Each call
 * fills both sheets, shows the one that suits the message's length and connects its button if
 * there is one. A frame listener keeps adding the panel to the main clip, so that later additions
 * do not cover it.
 */
#include "save/StorageErrorPanel.h"

#include "frame/Main.h"
#include "platform/display/Display.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/timeline/Library.h"

namespace pellimo {
namespace {

constexpr const char* kSymbol = "StorageErrorMC";
constexpr const char* kShortSheet = "_short";
constexpr const char* kLongSheet = "_long";

}  // namespace

void StorageErrorPanel::show(const std::string& message, std::optional<Button> button) {
    // The earlier button's action is dropped first, so it cannot outlive its message.
    errLastFunc.reset();
    if (!panel_) {
        panel_ = std::make_shared<MovieClip>(main_.platform.library, kSymbol);
        panel_->setName("storageErrorPanel");
        stayOnTop_ = main_.platform.display.enterFrame.connect([this] {
            if (!main_.chudanFlg) main_.addChild(panel_);
        });
        // Emitted once per panel, not for each message.
        appeared.emit();
    }
    MovieClip& sheet = sheetFor(message);
    if (button) showButton(sheet, std::move(*button));
    main_.addChild(panel_);
}

/// The short sheet, when the message fits it at full size.
MovieClip& StorageErrorPanel::sheetFor(const std::string& message) {
    MovieClip& shortSheet = panel_->clip(kShortSheet);
    MovieClip& longSheet = panel_->clip(kLongSheet);
    for (MovieClip* sheet : {&shortSheet, &longSheet}) {
        sheet->textField("message").setMarkup(message);
        // Both buttons start hidden, so a message without a button does not inherit the last
        // one's.
        sheet->clip("button").setVisible(false);
    }
    const TextGraphic& text = shortSheet.textField("message").layout();
    // The short sheet is always the one measured: a text exactly as high as its box still fits,
    // and anything higher goes to the long sheet.
    const bool fits = main_.platform.library.textHeight(text) <= text.box.height;
    shortSheet.setVisible(fits);
    longSheet.setVisible(!fits);
    return fits ? shortSheet : longSheet;
}

void StorageErrorPanel::showButton(MovieClip& sheet, Button button) {
    MovieClip& face = sheet.clip("button");
    face.textField("label").setText(button.label);
    face.setVisible(true);
    errLastFunc = face.pointer.connect([action = std::move(button.action)](const PointerEvent& event) {
        if (event.type == PointerEvent::Type::Press) action();
    });
}

}  // namespace pellimo
