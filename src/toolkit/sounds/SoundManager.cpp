/*
 * Keeps, for each channel, the id of its latest playing, the time of its last stop and whether a
 * stop was ordered. beginPlaying enters a playing and subscribes to its end, and endPlaying clears
 * the entry only if the same id still stands there. Stops go through halt, whose time stamp makes
 * getSafeChannell pass over a channel for the next 70 ms.
 */
#include "toolkit/sounds/SoundManager.h"

#include "platform/Runtime.h"
#include "platform/audio/Audio.h"

namespace romp {
namespace {

/// A channel is safe again once its last stop lies further back than this.
constexpr double kSafeAfterStopMs = 70;

// channels_ is indexed by the platform's channel numbers, so the two counts must agree.
static_assert(SoundManager::kChannels == Audio::kChannelCount);

}  // namespace

void SoundManager::setSoundOption(SoundOption option, bool narration) {
    option_ = option;
    narration_ = narration;
}

void SoundManager::initSounds(int reserveChannels) {
    reserved_ = runtime_.audio().reserveChannels(reserveChannels);
    for (Channel& each : channels_) {
        // Far enough back that a channel counts as settled even at time 0, since 0 - -10000 is
        // above 70.
        each.lastStopMs = kLongAgoMs;
        each.stopOrdered = false;
    }
}

void SoundManager::destroySounds() {
    for (int number = 1; number <= kChannels; ++number) {
        stopSound(number);
    }
    reserved_ = runtime_.audio().reserveChannels(0);
}

int SoundManager::getSafeChannell() const {
    for (int number = reserved_ + 1; number <= kChannels; ++number) {
        const bool hasSettled = runtime_.nowMs() - channels_[number - 1].lastStopMs > kSafeAfterStopMs;
        if (hasSettled && !runtime_.audio().isPlaying(number)) return number;
    }
    return 0;
}

void SoundManager::stopSound(int number, std::optional<double> fadeOut) {
    // Set even if the channel is silent; a record with a single slot reads it to hand that slot
    // on, and beginPlaying clears it.
    if (isChannelReserved(number)) channel(number).stopOrdered = true;
    halt(number, fadeOut);
}

SoundManager::PlayingId SoundManager::nextPlayingId() {
    return ++lastPlaying_;
}

void SoundManager::beginPlaying(int number, PlayingId playing, double volume) {
    channel(number).playing = playing;
    channel(number).stopOrdered = false;
    channel(number).ending =
        runtime_.audio().onEnd(number, [this, playing](SoundEnd end) { endPlaying(end.channel, playing); });
    runtime_.audio().setVolume(number, volume);
}

void SoundManager::endPlaying(int number, PlayingId playing) {
    // The report comes a tick late, when a newer playing may have the channel.
    if (!isOnChannel(number, playing)) return;
    channel(number).playing = 0;
    runtime_.audio().setVolume(number, 1);
}

void SoundManager::halt(int number, std::optional<double> fadeOut) {
    // A silent channel gets no time stamp, so it stays available.
    if (!runtime_.audio().isPlaying(number)) return;
    channel(number).lastStopMs = runtime_.nowMs();
    runtime_.audio().fadeOut(number, fadeOut.value_or(0));
}

}  // namespace romp
