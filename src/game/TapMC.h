#pragma once

#include "platform/display/MovieClip.h"

namespace pellimo {

class Main;

/// The ripple of one tap. It grows for a second and fades over the second half of it.
class TapMC final : public MovieClip {
public:
    explicit TapMC(Main& main);

    void _start();
    void _loop();
    /// Whether it is running.
    bool isStat() const { return visible(); }

private:
    const int STAT_MAX;
    int statCnt = 0;
};

}  // namespace pellimo
