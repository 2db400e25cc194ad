#pragma once

#include "platform/display/MovieClip.h"

namespace pellimo {

/// The cover that hides a scene switch and takes every tap meanwhile. It closes, is held while the new scene
/// gets ready, and opens again, after which it takes itself off the display.
class Loading final : public MovieClip {
public:
    explicit Loading(Library& library);

    /// Starts to close, showing the walking boy or else the notice that an advert follows.
    void close(bool announceAdvert);
    /// Whether it has come far enough to hide everything.
    bool closed() const;
    void hold();
    void open();

private:
    void leave();

    MovieClip& face_ = clip("_in");
    MovieClip& figure_ = clip("_in._in");
    MovieClip& walk_ = clip("_in._in._walk");
    MovieClip& notice_ = clip("_in.cm_inter");
};

}  // namespace pellimo
