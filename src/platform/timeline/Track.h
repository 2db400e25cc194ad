#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace pellimo {

enum class Easing { Linear, Step, In, Out, InOut, Back, Windup, Bounce, Spring };

/// The easing that the art calls `name`, such as "ease-out".
std::optional<Easing> easingNamed(std::string_view name);
/// How far the value has come when `time` (0 to 1) of the way between two keys has passed.
double ease(Easing easing, double time);

/// A number that moves between sparse keys and rests before the first and after the last.
class Track {
public:
    struct Key {
        int frame;
        double value;
        /// The way into this key.
        Easing easing = Easing::Linear;
    };

    explicit Track(double value = 0) : keys_{{1, value}} {}
    /// At least one key, in order of frame.
    explicit Track(std::vector<Key> keys) : keys_(std::move(keys)) {}

    double at(double frame) const;
    bool moves() const { return keys_.size() > 1; }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

/// A value that changes at its keys and stays in between; the first also holds before its frame.
template <typename T>
class Steps {
public:
    struct Key {
        int frame;
        T value;
    };

    explicit Steps(T value = {}) : keys_{{1, std::move(value)}} {}
    /// At least one key, in order of frame.
    explicit Steps(std::vector<Key> keys) : keys_(std::move(keys)) {}

    const Key& keyAt(int frame) const {
        const auto later = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
        return later == keys_.begin() ? *later : *(later - 1);
    }
    const T& at(int frame) const { return keyAt(frame).value; }
    bool moves() const { return keys_.size() > 1; }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace pellimo
