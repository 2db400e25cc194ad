#include "host/desktop/OpenAlSpeaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <utility>

#include "host/renderer/Image.h"

namespace pellimo {
namespace {

constexpr std::chrono::milliseconds kFeedInterval{40};
/// The device is paused after this many quiet intervals, since it would go on mixing silence.
constexpr int kQuietIntervalsBeforeRest = 25;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// A computer without a sound card is no error here, but ALSA and OpenAL would print a page about it.
/// ALSOFT_LOGLEVEL in the environment brings that back.
void hushSoundLibraries() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsaError);
    }
}

/// The default output device with a current context on it, when there is one.
class Output {
public:
    Output() : device_(alcOpenDevice(nullptr)) {
        constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
        if (device_) context_.reset(alcCreateContext(device_.get(), kAttributes));
        if (context_) alcMakeContextCurrent(context_.get());
    }
    ~Output() { alcMakeContextCurrent(nullptr); }

    explicit operator bool() const { return context_ != nullptr; }

    void setPaused(bool paused) {
        if (std::exchange(paused_, paused) == paused) return;
        paused ? alcDevicePauseSOFT(device_.get()) : alcDeviceResumeSOFT(device_.get());
    }

private:
    std::unique_ptr<ALCdevice, DestroyWith<alcCloseDevice>> device_;
    std::unique_ptr<ALCcontext, DestroyWith<alcDestroyContext>> context_;
    bool paused_ = false;
};

}  // namespace

/// The game's end of a playback that runs on the sound thread.
class OpenAlSpeaker::RemoteVoice final : public Voice {
public:
    RemoteVoice(OpenAlSpeaker& speaker, Mixer::Id id) : speaker_(speaker), id_(id) {}
    ~RemoteVoice() override {
        speaker_.send([id = id_](Mixer& mixer) { mixer.stop(id); });
    }

    void setVolume(double volume) override {
        speaker_.send([id = id_, volume](Mixer& mixer) { mixer.setVolume(id, volume); });
    }
    void playOut() override {
        speaker_.send([id = id_](Mixer& mixer) { mixer.playOut(id); });
    }

private:
    OpenAlSpeaker& speaker_;
    Mixer::Id id_;
};

OpenAlSpeaker::OpenAlSpeaker() {
    hushSoundLibraries();
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

std::unique_ptr<Voice> OpenAlSpeaker::start(const Recording& recording, double position, double volume) {
    const Mixer::Id id = nextId_++;
    send([=](Mixer& mixer) { mixer.start(id, recording, position, volume); });
    return std::make_unique<RemoteVoice>(*this, id);
}

void OpenAlSpeaker::send(Order order) {
    const std::scoped_lock lock(mutex_);
    orders_.push_back(std::move(order));
    ordered_.notify_one();
}

std::vector<OpenAlSpeaker::Order> OpenAlSpeaker::receive(const std::stop_token& stop, bool rests) {
    std::unique_lock lock(mutex_);
    const auto any = [this] { return !orders_.empty(); };
    rests ? ordered_.wait(lock, stop, any) : ordered_.wait_for(lock, stop, kFeedInterval, any);
    return std::exchange(orders_, {});
}

void OpenAlSpeaker::run(const std::stop_token& stop) {
    Output output;
    Mixer mixer;
    int quietIntervals = 0;
    while (!stop.stop_requested()) {
        const bool rests = !output || quietIntervals >= kQuietIntervalsBeforeRest;
        const std::vector<Order> orders = receive(stop, rests);
        if (!output) continue;
        for (const Order& order : orders) order(mixer);
        mixer.feed();
        quietIntervals = mixer.idle() ? quietIntervals + 1 : 0;
        output.setPaused(quietIntervals >= kQuietIntervalsBeforeRest);
    }
}

}  // namespace pellimo
