#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Signal.h"

namespace romp {

class Runtime;

enum class SoundOption { AllSounds, NoMusic, Mute };

/// Keeps the book of the 32 channels: which are reserved for music, which have just been stopped and which playing has
/// each. Sounds are loaded and played through a SoundsTable. The Toolkit owns the manager.
class SoundManager {
public:
    static constexpr int kChannels = 32;

    explicit SoundManager(Runtime& runtime) : runtime_(runtime) {}
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    /// Only Mute changes anything. Narration plays only while `narration` is on.
    void setSoundOption(SoundOption option, bool narration = false);

    /// Reserves the lowest channels for the sounds that are loaded from now on with a `reserveChannel`.
    void initSounds(int reserveChannels);
    /// Stops every channel and gives up the reserved ones.
    void destroySounds();
    int getReservedChannels() const { return reserved_; }
    bool isChannelReserved(int channel) const { return channel >= 1 && channel <= reserved_; }

    /// A channel for `forceChannel` that neither plays nor has just been stopped; 0 when there is none.
    int getSafeChannell() const;

    /// Stops whatever plays on the channel, at once or fading over `fadeOut` milliseconds.
    void stopSound(int channel, std::optional<double> fadeOut = {});

private:
    friend class SoundRecord;
    friend class SoundsTable;

    /// Tells one playing from every other; 0 is none.
    using PlayingId = std::uint64_t;
    static constexpr double kLongAgoMs = -10000;

    struct Channel {
        PlayingId playing = 0;
        double lastStopMs = kLongAgoMs;
        bool stopOrdered = false;  ///< Kept for reserved channels only.
        Subscription ending;       ///< of the latest playing, for the book alone
    };

    Channel& channel(int number) { return channels_[number - 1]; }
    bool isOnChannel(int number, PlayingId playing) { return number > 0 && channel(number).playing == playing; }
    PlayingId nextPlayingId();
    void beginPlaying(int number, PlayingId playing, double volume);
    void endPlaying(int number, PlayingId playing);
    void halt(int number, std::optional<double> fadeOut);

    Runtime& runtime_;
    SoundOption option_ = SoundOption::AllSounds;
    bool narration_ = false;
    int reserved_ = 0;
    std::array<Channel, kChannels> channels_{};
    PlayingId lastPlaying_ = 0;
    /// Tables and end reports, which may outlive the manager, reach it through this.
    std::shared_ptr<SoundManager*> self_ = std::make_shared<SoundManager*>(this);
};

}  // namespace romp
