#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pellimo {

/// What a subscription and the source of its calls share.
struct Connection {
    bool active = true;
};

/// Owns a callback that some source (a signal, a timer, a request) will call later. Dropping or
/// replacing the subscription cancels the call, so an owner that keeps it as a member can never be
/// called after its death.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            connection_ = std::move(other.connection_);
        }
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (const auto connection = std::exchange(connection_, nullptr)) connection->active = false;
    }

    /// Whether a call can still come: false once reset, and once a one-shot source has fired.
    explicit operator bool() const { return connection_ && connection_->active; }

private:
    std::shared_ptr<Connection> connection_;
};

/// The source's end of a subscription. The function outlives its own call even when it drops the
/// subscription from inside.
template <typename... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    /// Ties this callback to `function` for as long as the result is kept.
    Subscription subscribe(Function function) {
        auto slot = std::make_shared<Slot>();
        slot->function = std::move(function);
        slot_ = slot;
        return Subscription(std::move(slot));
    }

    bool wanted() const { return lock() != nullptr; }

    void call(Args... args) const {
        if (const auto slot = lock()) slot->function(args...);
    }

    /// Calls for the last time; the subscription already reads as over inside the call.
    void finish(Args... args) const {
        if (const auto slot = lock()) {
            slot->active = false;
            slot->function(args...);
        }
    }

private:
    struct Slot : Connection {
        Function function;
    };

    std::shared_ptr<Slot> lock() const {
        auto slot = slot_.lock();
        return slot && slot->active ? slot : nullptr;
    }

    std::weak_ptr<Slot> slot_;
};

/// An event with any number of listeners, called in the order in which they connected. A listener may
/// connect, disconnect or destroy the signal; one connected during an emission waits for the next.
template <typename... Args>
class Signal {
public:
    Subscription connect(std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const auto& callback) { return !callback.wanted(); });
        return listeners_.emplace_back().subscribe(std::move(listener));
    }

    void emit(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener.call(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace pellimo
