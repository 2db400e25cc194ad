#pragma once

#include <concepts>
#include <functional>

namespace pellimo {

struct PointerEvent;

/// What to do about a pointer event: any function that takes the event, or nothing at all.
class PointerCallback {
public:
    PointerCallback() = default;
    template <std::invocable<const PointerEvent&> Function>
    requires(!std::same_as<Function, PointerCallback>) PointerCallback(Function function)
        : function_(std::move(function)) {}
    template <std::invocable Function>
    requires(!std::invocable<Function, const PointerEvent&>) PointerCallback(Function function)
        : function_([function = std::move(function)](const PointerEvent&) mutable { function(); }) {}

    void operator()(const PointerEvent& event) const { function_(event); }
    explicit operator bool() const { return bool(function_); }

private:
    std::function<void(const PointerEvent&)> function_;
};

}  // namespace pellimo
