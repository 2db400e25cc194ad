#include "save/StorageErrorPanel.h"

#include "frame/Main.h"
#include "platform/Utf8.h"
#include "platform/display/Display.h"
#include "platform/display/TextField.h"
#include "platform/timeline/Library.h"

namespace pellimo {
namespace {

constexpr TextStyle kTextStyle{.size = 24};
constexpr BoxStyle kBackground{.fill = Color::rgb(0xfafad2)};
constexpr BoxStyle kButtonFace{.fill = Color::rgb(0x66ccff)};
constexpr Rect kMessageBox{50, 50, 540, 0};
constexpr double kPadding = 20;
constexpr double kButtonX = 100;

/// Every character of a Japanese label is as wide as the font is large.
double widthOf(const std::string& label) {
    return kTextStyle.size * double(characterCount(label));
}

}  // namespace

void StorageErrorPanel::show(const std::string& message, std::optional<Button> button) {
    errLastFunc.reset();
    if (!panel_) {
        panel_ = std::make_shared<Container>();
        panel_->setName("storageErrorPanel");
        stayOnTop_ = main_.platform.display.enterFrame.connect([this] {
            if (!main_.chudanFlg) main_.addChild(panel_);
        });
        appeared.emit();
    }
    const Rect area{0, 0, double(main_.displayWidth), double(main_.displayHeight)};
    panel_->removeChildren();
    panel_->add<Shape>(std::make_shared<Box>(area, kBackground));
    panel_->setPosition({(Main::stageWidth - area.width) / 2, (Main::stageHeight - area.height) / 2});
    const double bottom = addMessage(message);
    if (button) addButton(std::move(*button), bottom);
    main_.addChild(panel_);
}

double StorageErrorPanel::addMessage(const std::string& message) {
    Rect box = kMessageBox;
    auto& text = panel_->add<TextField>(kTextStyle, box);
    text.setName("message");
    text.setMarkup(message);
    box.height = main_.platform.library.textHeight(text.layout()) + kPadding;
    text.setBox(box);
    return box.bottom();
}

void StorageErrorPanel::addButton(Button button, double y) {
    auto& face = panel_->add<Container>();
    face.setName("button");
    face.setPosition({kButtonX, y});

    TextStyle style = kTextStyle;
    style.align = style.verticalAlign = TextStyle::Align::Centre;
    const Rect box{0, 0, widthOf(button.label) + kPadding, style.size * style.leading + kPadding};
    face.add<Shape>(std::make_shared<Box>(box, kButtonFace));
    face.add<TextField>(style, box).setText(button.label);

    errLastFunc = face.pointer.connect([action = std::move(button.action)](const PointerEvent& event) {
        if (event.type == PointerEvent::Type::Press) action();
    });
}

}  // namespace pellimo
