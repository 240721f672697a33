#pragma once

#include <cstdint>

#include "platform/audio/Sound.h"
#include "platform/core/Ref.h"

namespace romp {

/// Whatever makes the sounds heard. It decides nothing and reports nothing: `Audio` keeps the time, so the game
/// behaves the same with any output and with none.
class AudioOutput {
public:
    /// Names one playing of a sound; never reused.
    using VoiceId = std::uint64_t;

    virtual ~AudioOutput() = default;

    /// The voice goes by itself when it has played `loops` + 1 times (never, with -1).
    virtual void start(VoiceId voice, Ref<const Sound> sound, int loops, double fromMs) = 0;
    virtual void setGain(VoiceId voice, double gain) = 0;
    virtual void stop(VoiceId voice) = 0;
};

}  // namespace romp
