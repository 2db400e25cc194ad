/*
 * Answers the app's system requests, mostly through SDL. Ending is a request as well: `exit` notes
 * a code, and the host's loop stops when it sees one.
 */
#include "host/desktop/DesktopSystem.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "host/common/Device.h"
#include "host/renderer/Image.h"

namespace pellimo {

void DesktopSystem::exit(int code) {
    if (!exitCode_) exitCode_ = code;
}

void DesktopSystem::keepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool DesktopSystem::openInBrowser(std::string_view url) {
    // SDL starts xdg-open with the address as its one argument; no shell reads it.
    return isWebAddress(url) && SDL_OpenURL(std::string(url).c_str()) == 0;
}

std::string DesktopSystem::clipboardText() const {
    // SDL hands over the buffer, which must go back through `SDL_free`.
    const std::unique_ptr<char, DestroyWith<SDL_free>> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void DesktopSystem::setClipboardText(std::string_view text) {
    // Copied, as a `string_view` need not end in a zero byte.
    SDL_SetClipboardText(std::string(text).c_str());
}

void DesktopSystem::trace(std::string_view line) {
    if (std::getenv("PELLIMO_TRACE")) std::cerr << line << '\n';
}

}  // namespace pellimo
