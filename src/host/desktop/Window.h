#pragma once

#include <memory>
#include <vector>

#include "host/desktop/Letterbox.h"

struct SDL_Window;

namespace pellimo {

class Image;

/// The desktop window that shows the phone's screen. SDL's video and events are up while it exists.
class Window {
public:
    /// Opens as large as suits the desktop, and throws when there is no display.
    explicit Window(Size screen);
    ~Window();

    /// In pixels, for the window's present size.
    Letterbox letterbox() const;
    /// The middle of the pixel at the position of a mouse event, which on a dense display is in larger units.
    Point pixelAt(int x, int y) const;

    /// Copies the parts of the image that changed into the letterbox.
    void present(const Image& image, const std::vector<Rect>& changed);
    /// Has the next `present` show everything, since the desktop has lost or resized the picture.
    void invalidate() { stale_ = true; }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Size pixelSize() const;

    Size screen_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    bool stale_ = true;
};

}  // namespace pellimo
