#pragma once

#include <functional>
#include <vector>

#include "platform/display/MovieClip.h"

namespace pellimo {

class Main;

/// The foot of the stage select: two arrows, and between them a dot for each page.
class FooterMC {
public:
    FooterMC(Main& main, MovieClip& placed) : main_(main), art_(placed) {}

    MovieClip& getLeftBtn() const { return art_.clip("_leftBtn"); }
    MovieClip& getRightBtn() const { return art_.clip("_rightBtn"); }

    /// Builds the dots, all at rest; a tap on one calls `onPageDot` with its page, counted from 1.
    void setPageDot(int count, const std::function<void(int pageNo)>& onPageDot);
    /// Only the dot of the page in view stands out and shows its number.
    void dotAnimStart(int pageNo);
    void dotAnimEnd(int pageNo);

private:
    void spreadDots();

    Main& main_;
    MovieClip& art_;
    std::vector<MovieClip*> dots_;
};

}  // namespace pellimo
