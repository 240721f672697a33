#pragma once

#include <list>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundReader.h"

namespace romp {

/// Adds the playing sounds up into one stream in `SoundReader`'s format. The game thread gives the orders and
/// commits them once a tick, so that a sound never starts before the volume set right after it; the sound device's
/// thread calls `mix`.
class Mixer final : public AudioOutput {
public:
    void start(VoiceId voice, Ref<const Sound> sound, int loops, double fromMs) override;
    void setGain(VoiceId voice, double gain) override { orders_[voice].gain = static_cast<float>(gain); }
    void stop(VoiceId voice) override { orders_[voice] = {.gain = 0, .stop = true}; }

    /// Puts the orders given since the last commit into effect, all at once.
    void commit();

    /// Fills the buffer with the next stretch of sound.
    void mix(std::span<float> samples);

private:
    struct Voice {
        Voice(VoiceId id, Ref<const Sound> sound, int loops) : id(id), reader(std::move(sound), loops) {}

        VoiceId id;
        SoundReader reader;
        float gain = 1;
        float targetGain = 1;
        bool isStopping = false;
    };

    struct Order {
        float gain = 1;
        bool stop = false;
    };

    void applyOrder(Voice& voice) const;
    /// Answers whether the voice has more to play.
    bool addVoice(Voice& voice, std::span<float> samples);

    std::list<Voice> starting_;
    std::map<VoiceId, Order> orders_;

    std::mutex mutex_;  ///< Guards what follows.
    std::list<Voice> voices_;
    std::vector<float> scratch_;
};

}  // namespace romp
