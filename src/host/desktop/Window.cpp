/*
 * Brings SDL's video up, opens a window that fits the desktop, and copies a finished image into it
 * by way of the window's surface. The image lands in the letterbox area unscaled, so it has to be
 * drawn at the window's present pixel size. Normally just the changed parts are copied and sent;
 * after an invalidation, or when sending failed, the whole picture goes out again.
 */
#include "host/desktop/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "host/renderer/Image.h"

namespace pellimo {
namespace {

constexpr const char* kTitle = "Pellimo。";
/// Leaves room for the title bar.
constexpr double kShareOfDesktop = 0.92;
constexpr int kSmallestSide = 160;

/// Left to itself SDL ends up with a driver that shows nothing, and the game would run unseen.
void chooseDriver() {
    // With both displays SDL tries X11 first. With neither, X11 is still named, so that starting
    // video fails and the constructor throws.
    const bool x11 = std::getenv("DISPLAY");
    const bool wayland = std::getenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : wayland ? "wayland" : "x11");
}

Size initialSize(Size screen) {
    // These bounds serve when SDL cannot tell the real ones. The box to fit is then 1177.6 by
    // 662.4.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Letterbox fit(screen, {desktop.w * kShareOfDesktop, desktop.h * kShareOfDesktop});
    // A screen that fits keeps its own size and is never enlarged.
    return fit.scale() < 1 ? Size{fit.area().width, fit.area().height} : screen;
}

SDL_Window* openWindow(Size size) {
    SDL_Window* window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                         int(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    return window;
}

// Rounds outwards, so that pixels a part covers only partly are copied too.
SDL_Rect toSdl(const Rect& rect) {
    const Rect whole = rect.roundedOut();
    return {int(whole.x), int(whole.y), int(whole.width), int(whole.height)};
}

/// Returns the parts of `target` that were written.
std::vector<SDL_Rect> copyParts(const Image& image, const std::vector<Rect>& parts, SDL_Surface& target,
                                const Rect& area) {
    // This surface borrows the image's pixels instead of copying them. SDL wants a mutable
    // pointer, but the blit only reads from it.
    const std::unique_ptr<SDL_Surface, DestroyWith<SDL_FreeSurface>> source(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels()), image.width(),
                                           image.height(), 32, image.width() * int(sizeof(std::uint32_t)),
                                           SDL_PIXELFORMAT_XRGB8888));
    std::vector<SDL_Rect> written;
    for (const Rect& part : parts) {
        const SDL_Rect from = toSdl(part);
        SDL_Rect to{from.x + int(area.x), from.y + int(area.y), from.w, from.h};
        // SDL clips the blit to the target and stores the clipped rectangle in `to`, so the list
        // holds what really landed on the surface.
        if (SDL_BlitSurface(source.get(), &from, &target, &to) == 0) written.push_back(to);
    }
    return written;
}

}  // namespace

Window::Video::Video() {
    chooseDriver();
    // Hints come before `SDL_Init`, which reads some of them. Signals are left to `QuitSignals`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());
    }
    // X11 takes rectangles through shared memory; going by OpenGL would load a driver and send whole frames.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Video::~Video() {
    SDL_Quit();
}

// `video_` is declared before `window_`, so SDL is up before the desktop is measured and the
// window opened, and it shuts down only after the window is destroyed. Changing the order of the
// members would break both.
Window::Window(Size screen) : screen_(screen), window_(openWindow(initialSize(screen)), SDL_DestroyWindow) {}

Window::~Window() = default;

Size Window::pixelSize() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    return {double(width), double(height)};
}

Letterbox Window::letterbox() const {
    return {screen_, pixelSize()};
}

Point Window::pixelAt(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // If a window 400 units wide has 800 pixels, the factor is 2, and x = 10 gives 10.5 * 2 = 21,
    // the middle of pixels 20 and 21.
    return Point{x + 0.5, y + 0.5} * (pixelSize().width / width);
}

void Window::present(const Image& image, const std::vector<Rect>& changed) {
    if (!stale_ && changed.empty()) return;
    // Asked for anew each time, since SDL replaces the surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    if (stale_) {
        // Blackens the bars around the letterbox, which no part of the image covers.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        copyParts(image, {image.bounds()}, *surface, letterbox().area());
        // A failed update leaves the window stale, so the next call repeats everything even if
        // nothing has changed by then.
        stale_ = SDL_UpdateWindowSurface(window_.get()) != 0;
    } else {
        const auto written = copyParts(image, changed, *surface, letterbox().area());
        stale_ = SDL_UpdateWindowSurfaceRects(window_.get(), written.data(), int(written.size())) != 0;
    }
}

}  // namespace pellimo
