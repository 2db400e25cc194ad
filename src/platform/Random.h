#pragma once

#include <cstdint>

namespace pellimo {

/// The game's only source of chance (SplitMix64). One seed gives one sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return double((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    /// From `min` to `max`, both included.
    int between(int min, int max) { return min + int(next() * (max - min + 1)); }

private:
    std::uint64_t state_;
};

}  // namespace pellimo
