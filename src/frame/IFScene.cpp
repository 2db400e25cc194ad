/*
 * Builds a scene from its library symbol and drives play_loop from the display's enterFrame signal
 * while subscribed.
 */
#include "frame/IFScene.h"

#include "frame/Main.h"
#include "platform/display/Display.h"

namespace pellimo {

IFScene::IFScene(Main& main, std::string_view symbol)
    : MovieClip(main.platform.library, symbol), main(main) {}

void IFScene::startLoop() {
    if (!loop_) loop_ = main.platform.display.enterFrame.connect([this] { play_loop(); });
}

}  // namespace pellimo
