#pragma once

#include <memory>
#include <utility>

namespace pellimo {

/// A member that lets others see whether its owner still exists. Unlike `weak_from_this` it already
/// works inside the owner's constructor.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<const void> watch() const {
        if (!token_) token_ = std::make_shared<char>();
        return token_;
    }

    /// `function`, made to do nothing once the owner is gone.
    template <typename Function>
    auto guard(Function function) const {
        return [alive = watch(), function = std::move(function)](auto&&... args) mutable {
            if (!alive.expired()) function(std::forward<decltype(args)>(args)...);
        };
    }

private:
    mutable std::shared_ptr<const void> token_;
};

/// A pointer that becomes null when its object dies. `T` offers `lifetime()`, as display objects do.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T& object) : object_(&object), alive_(object.lifetime().watch()) {}

    T* get() const { return alive_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace pellimo
