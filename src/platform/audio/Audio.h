#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Sound.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

namespace romp {

class Files;

/// The report that a playing is over.
struct SoundEnd {
    int channel = 0;
    bool completed = false;  ///< It played out, rather than being stopped, faded out or replaced.
};

struct PlayOptions {
    int channel = 0;  ///< 0 picks a free one outside the reserved ones. On a busy channel the new sound takes over.
    int loops = 0;    ///< Repeats after the first pass; -1 repeats until stopped.
    double fadeInMs = 0;
};

/// The 32 sound channels, counted from 1. Fades and ends run on the game clock. Calls that name a channel that does
/// not exist do nothing.
class Audio {
public:
    static constexpr int kChannelCount = 32;

    /// Without an output all is silent, and otherwise the same. The output must outlive this object.
    explicit Audio(const Files& files, AudioOutput* output = nullptr);
    Audio(const Audio&) = delete;
    ~Audio();

    /// Loads a resource (mp3 or wav). A missing or damaged file logs one error line and gives null.
    Ref<const Sound> load(std::string_view path) const;

    /// Answers the channel used, or 0 when the sound is null or no channel is free.
    int play(Ref<const Sound> sound, PlayOptions options = {});
    void stop(int channel);
    /// Fades the playing to silence and then stops it. The channel's volume stays as it is.
    void fadeOut(int channel, double ms);
    /// True from `play` until the sound has ended, during a fade-out too.
    bool isPlaying(int channel) const;
    /// Reports the end of the playing now on the channel, once, from a later `update` and never from inside `play` or
    /// `stop`, for as long as the subscription is kept. Listeners hear it in the order they joined.
    Subscription onEnd(int channel, std::function<void(SoundEnd)> listener);

    /// The volume, 0 to 1, belongs to the channel and outlasts its sounds. A fade-in or fade-out multiplies it.
    double volume(int channel) const;
    void setVolume(int channel, double volume) { fadeVolume(channel, volume, 0); }
    void fadeVolume(int channel, double volume, double ms);

    /// Keeps the lowest `count` channels out of the free choice; answers how many that is.
    int reserveChannels(int count);

    /// Plays a film's sound, outside the channels, for as long as the subscription is kept.
    Subscription playSoundtrack(Ref<const Sound> sound, double fromMs);
    bool isSoundtrackPlaying() const { return !soundtracks_.empty(); }

    /// The resource paths of the sounds now playing, in channel order.
    std::vector<std::string> playingPaths() const;

    /// Advances the fades and delivers the end reports; once a tick.
    void update(double nowMs);

private:
    /// A level that moves evenly to a target and then stays there.
    struct Ramp {
        double from = 1;
        double to = 1;
        double startMs = 0;
        double endMs = 0;

        double at(double nowMs) const;
    };

    struct Playing {
        Ref<const Sound> sound;
        AudioOutput::VoiceId voice;
        double endMs;
        Ramp fade;
        bool isFadingOut = false;
        Signal<SoundEnd> ended;
        bool isAwaited = false;  ///< Whether a listener has joined, which may yet act on the channel.
    };

    struct Channel {
        Ramp volume;
        std::optional<Playing> playing;
    };

    struct Report {
        Signal<SoundEnd> ended;
        SoundEnd end;
    };

    struct Soundtrack {
        AudioOutput::VoiceId voice;
        std::weak_ptr<void> keeper;
    };

    static bool exists(int channel) { return channel >= 1 && channel <= kChannelCount; }
    Channel& at(int channel) { return channels_[channel - 1]; }
    const Channel& at(int channel) const { return channels_[channel - 1]; }
    int freeChannel() const;
    void finish(int channel, bool completed);
    void sendGain(int channel);

    const Files& files_;
    AudioOutput* output_;
    std::array<Channel, kChannelCount> channels_;
    std::deque<Report> reports_;
    std::vector<Soundtrack> soundtracks_;
    AudioOutput::VoiceId lastVoice_ = 0;
    int reserved_ = 0;
    double nowMs_ = 0;
};

}  // namespace romp
