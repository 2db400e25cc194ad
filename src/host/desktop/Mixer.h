#pragma once

#include <cstdint>
#include <list>

#include "host/common/Speaker.h"

namespace pellimo {

/// Streams sound files into the current OpenAL context. All calls come from one thread.
///
/// A sound that is started again while its last playback plays out joins that one without a gap, which is
/// how music loops. Long sounds start a moment late, so that their end is still there to be joined.
class Mixer {
public:
    using Id = std::uint64_t;

    /// Recordings at least this long start late by that much, both in milliseconds.
    static constexpr double kMusicLength = 10'000;
    static constexpr double kMusicLeadIn = 150;

    Mixer();
    ~Mixer();

    void start(Id id, const Recording& recording, double position, double volume);
    void setVolume(Id id, double volume);
    void stop(Id id);
    /// Nobody will stop this playback any more.
    void playOut(Id id);

    /// Decodes ahead and forgets what has ended. It must be called several times a second until `idle`.
    void feed();
    bool idle() const { return streams_.empty(); }

private:
    class Stream;

    Stream* find(Id id);

    std::list<Stream> streams_;
};

}  // namespace pellimo
