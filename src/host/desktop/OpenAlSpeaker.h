#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "host/desktop/Mixer.h"

namespace pellimo {

/// The computer's sound output. Opening the device and decoding happen on a thread of its own, so no frame
/// waits for them. Without a device it is silent.
class OpenAlSpeaker final : public Speaker {
public:
    OpenAlSpeaker();

    std::unique_ptr<Voice> start(const Recording& recording, double position, double volume) override;

private:
    class RemoteVoice;
    using Order = std::function<void(Mixer&)>;

    void send(Order order);
    /// Waits for orders: until the mixer needs feeding, or, when it `rests`, for as long as it takes.
    std::vector<Order> receive(const std::stop_token& stop, bool rests);
    void run(const std::stop_token& stop);

    Mixer::Id nextId_ = 0;
    std::mutex mutex_;
    std::condition_variable_any ordered_;
    std::vector<Order> orders_;
    std::jthread thread_;
};

}  // namespace pellimo
