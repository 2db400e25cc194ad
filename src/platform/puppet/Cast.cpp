/*
 * Turns an act's age into a frame counted from 1, then held or looped.
 */
#include "platform/puppet/Cast.h"

#include <cmath>

namespace pellimo {

double Act::frameAt(double age) const {
    const double frame = 1 + age;
    if (frame < frames) return frame;
    // A loop of zero length would make fmod divide by zero. With 10 frames and loop 4, age 9
    // reaches frame 10 and shows 4.
    if (!loop || *loop == frames) return frames;
    return *loop + std::fmod(frame - *loop, frames - *loop);
}

}  // namespace pellimo
