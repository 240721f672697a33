/*
 * Keeps the state of the sound channels on the game clock and passes orders to the output, if
 * there is one. `play` fills a channel; `stop`, or `update` when the time is up, empties it
 * through `finish`, which queues a report for awaited playings. `update` sets the current time,
 * sends the gains, drops abandoned soundtracks and then delivers the queued reports. Between
 * updates the time stands still, so calls within one tick share the same start time.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace romp {
namespace {

/// A length that is a whole number of ticks must not take one more through rounding.
constexpr double kClockSlackMs = 1e-6;

}  // namespace

// A ramp of no length returns its target before the division, which would otherwise be by zero.
// From 1 to 0 between 1000 and 1500 ms, the level at 1250 ms is 0.5.
double Audio::Ramp::at(double nowMs) const {
    if (nowMs + kClockSlackMs >= endMs) return to;
    return std::lerp(from, to, (nowMs - startMs) / (endMs - startMs));
}

Audio::Audio(const Files& files, AudioOutput* output) : files_(files), output_(output) {}

Audio::~Audio() {
    if (!output_) return;
    for (const Channel& channel : channels_) {
        if (channel.playing) output_->stop(channel.playing->voice);
    }
    for (const Soundtrack& soundtrack : soundtracks_) {
        output_->stop(soundtrack.voice);
    }
}

Ref<const Sound> Audio::load(std::string_view path) const {
    Ref<const Sound> sound;
    if (auto bytes = files_.read(path)) {
        sound = Sound::fromBytes(std::string(path), std::make_shared<const std::string>(std::move(*bytes)));
    }
    if (!sound) files_.log().report("ERROR: cannot read the sound " + std::string(path));
    return sound;
}

int Audio::play(Ref<const Sound> sound, PlayOptions options) {
    const int channel = options.channel == 0 ? freeChannel() : options.channel;
    // `freeChannel` answers 0 when all are taken, which fails `exists` just as a bad channel
    // number does.
    if (!sound || !exists(channel)) return 0;
    // A sound that is replaced ends as not completed, and its listeners are told in a later
    // `update`.
    stop(channel);

    // Two repeats of a 1500 ms sound last 4500 ms. An endless one gets an infinite end, which
    // `update` never reaches.
    const double lengthMs =
        options.loops < 0 ? std::numeric_limits<double>::infinity() : sound->durationMs * (options.loops + 1.0);
    at(channel).playing = Playing{.sound = sound,
                                  .voice = ++lastVoice_,
                                  .endMs = nowMs_ + lengthMs,
                                  .fade = {0, 1, nowMs_, nowMs_ + options.fadeInMs}};
    if (output_) output_->start(lastVoice_, std::move(sound), options.loops, 0);
    sendGain(channel);
    return channel;
}

void Audio::stop(int channel) {
    if (isPlaying(channel)) finish(channel, false);
}

void Audio::fadeOut(int channel, double ms) {
    if (!isPlaying(channel)) return;
    if (ms <= 0) return stop(channel);
    Playing& playing = *at(channel).playing;
    // Starts from the level reached so far, so fading out halfway through a fade-in goes from 0.5
    // down, without a jump to full.
    playing.fade = {playing.fade.at(nowMs_), 0, nowMs_, nowMs_ + ms};
    playing.isFadingOut = true;
    // A sound that would run out before the fade does keeps its earlier end, but still counts as
    // faded out, not completed.
    playing.endMs = std::min(playing.endMs, playing.fade.endMs);
}

bool Audio::isPlaying(int channel) const {
    return exists(channel) && at(channel).playing;
}

Subscription Audio::onEnd(int channel, std::function<void(SoundEnd)> listener) {
    if (!isPlaying(channel)) return {};
    Playing& playing = *at(channel).playing;
    // Stays set even if the subscription is dropped; `finish` queues a report only for playings
    // marked so.
    playing.isAwaited = true;
    return playing.ended.connect(std::move(listener));
}

double Audio::volume(int channel) const {
    return exists(channel) ? at(channel).volume.at(nowMs_) : 0;
}

void Audio::fadeVolume(int channel, double target, double ms) {
    if (!exists(channel)) return;
    // The new ramp begins at the present level, even in the middle of another fade. With 0 ms the
    // target holds at once.
    at(channel).volume = {volume(channel), std::clamp(target, 0.0, 1.0), nowMs_, nowMs_ + ms};
    sendGain(channel);
}

int Audio::reserveChannels(int count) {
    return reserved_ = std::clamp(count, 0, kChannelCount);
}

// The subscription holds the only lasting strong reference to the keeper. When it is dropped, the
// next `update` finds the weak one expired and stops the voice. Until then the soundtrack stays
// listed, even if its sound has run out.
Subscription Audio::playSoundtrack(Ref<const Sound> sound, double fromMs) {
    auto keeper = std::make_shared<char>();
    if (sound) {
        soundtracks_.push_back({++lastVoice_, keeper});
        if (output_) output_->start(lastVoice_, std::move(sound), 0, fromMs);
    }
    return Subscription(std::move(keeper));
}

std::vector<std::string> Audio::playingPaths() const {
    std::vector<std::string> paths;
    for (const Channel& channel : channels_) {
        if (channel.playing) paths.push_back(channel.playing->sound->path);
    }
    return paths;
}

void Audio::update(double nowMs) {
    nowMs_ = nowMs;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const auto& playing = at(channel).playing;
        // An end that comes while fading out is reported as not completed.
        if (playing && nowMs + kClockSlackMs >= playing->endMs) finish(channel, !playing->isFadingOut);
        sendGain(channel);
    }
    std::erase_if(soundtracks_, [this](const Soundtrack& soundtrack) {
        if (output_ && soundtrack.keeper.expired()) output_->stop(soundtrack.voice);
        return soundtrack.keeper.expired();
    });

    // Reports that these callbacks cause wait for the next tick.
    for (size_t due = reports_.size(); due > 0; --due) {
        Report report = std::move(reports_.front());
        reports_.pop_front();
        report.ended.emit(report.end);
    }
}

int Audio::freeChannel() const {
    // A channel whose end is still to be reported comes last: its listener may yet set that channel's volume.
    int fallback = 0;
    // With 2 channels reserved the search starts at 3; with all 32 reserved it finds none and the
    // answer is 0.
    for (int channel = reserved_ + 1; channel <= kChannelCount; ++channel) {
        if (isPlaying(channel)) continue;
        const auto isOfChannel = [channel](const Report& report) { return report.end.channel == channel; };
        if (std::ranges::none_of(reports_, isOfChannel)) return channel;
        if (fallback == 0) fallback = channel;
    }
    return fallback;
}

void Audio::finish(int channel, bool completed) {
    // Empties the channel before anything else. The signal moves on into the report, so the old
    // listeners do not carry over to the next sound on this channel.
    Playing playing = *std::exchange(at(channel).playing, std::nullopt);
    // The speakers run a little behind the game clock, so a sound that has played out is left to ring off.
    if (output_ && !completed) output_->stop(playing.voice);
    if (playing.isAwaited) reports_.push_back({std::move(playing.ended), {channel, completed}});
}

void Audio::sendGain(int channel) {
    const auto& playing = at(channel).playing;
    // Channel volume and fade multiply: a volume of 0.5 halfway through a fade-in gives a gain of
    // 0.25.
    if (output_ && playing) output_->setGain(playing->voice, volume(channel) * playing->fade.at(nowMs_));
}

}  // namespace romp
