/*
 * Plays one sound in a fixed set of slots. play picks a slot and calls start, at once or from the
 * slot's timer; start gets a channel from Audio, enters the playing with the manager and notes it
 * in slots_ and playings_. stop only marks a slot and halts its channel: the slot is freed when
 * onEnd hears of the end. Ids tell a late report from a newer playing in the same slot. complete
 * must have run before play.
 */
#include "toolkit/sounds/SoundRecord.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/audio/Audio.h"

namespace romp {
namespace {

constexpr size_t kEchoSlots = 5;

bool isVolume(double volume) {
    return volume >= 0 && volume <= 1;
}

}  // namespace

SoundRecord::SoundRecord(SoundManager& manager, SoundInit init, const std::string& path)
    : manager_(manager), init_(std::move(init)), sound_(manager.runtime_.audio().load(path)) {}

// Runs again for old records whenever more sounds are loaded into the table, so a record that has
// slots is left alone. slots_ is never resized afterwards, which keeps references into it valid
// during callbacks.
void SoundRecord::complete() {
    if (!slots_.empty()) return;
    slots_.resize(init_.noEcho || init_.reserveChannel > 0 ? 1 : kEchoSlots);
    if (manager_.isChannelReserved(init_.reserveChannel)) reservedChannel_ = init_.reserveChannel;
}

ChannelInfo SoundRecord::play(PlayParams params) {
    // Stopping comes first because it marks a single slot as stopped, which lets chooseSlot give
    // it out again right away.
    if (params.stopCurrent.value_or(init_.stopCurrent)) stop({});
    const auto slot = chooseSlot();
    if (!slot) return {};

    ChannelInfo info;
    // Shared with the timer, so that a caller who already holds the info sees the channel once a
    // delayed playing starts.
    info.place_ = std::make_shared<ChannelInfo::Place>();
    if (!params.delay) {
        start(*slot, params, *info.place_);
        return info;
    }
    slots_[*slot].delayTimer = manager_.runtime_.timers().after(
        *params.delay, [this, manager = std::weak_ptr(manager_.self_), slot = *slot, params, place = info.place_] {
            if (!manager.expired()) start(slot, params, *place);
        });
    return info;
}

std::optional<size_t> SoundRecord::chooseSlot() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].channel == 0 && !slots_[i].delayTimer.isPending()) return i;
    }
    if (slots_.size() > 1) return std::nullopt;
    // A sound's only slot passes to a new playing as soon as the old one is told to stop.
    const Slot& only = slots_.front();
    if (only.stopOrdered && !only.delayTimer.isPending()) return 0;
    // SoundManager::stopSound marks only the channel and not the slot, so a stop ordered there is
    // looked up here.
    if (manager_.isChannelReserved(only.channel) && manager_.channel(only.channel).stopOrdered) return 0;
    return std::nullopt;
}

int SoundRecord::chooseChannel(int forceChannel) const {
    // The reserved channel wins over a forced one. A forced number outside 1 to 32, or one that is
    // reserved, gives 0.
    if (reservedChannel_ > 0) return reservedChannel_;
    const bool exists = forceChannel >= 1 && forceChannel <= SoundManager::kChannels;
    return exists && !manager_.isChannelReserved(forceChannel) ? forceChannel : 0;
}

void SoundRecord::start(size_t slotIndex, const PlayParams& params, ChannelInfo::Place& place) {
    const auto self = weak_from_this();
    // The condition is the caller's code and may destroy this record, so no member is touched
    // after it until that is ruled out.
    if (params.startUnderCondition && (!params.startUnderCondition() || self.expired())) return;

    Audio& audio = manager_.runtime_.audio();
    const int channel = audio.play(
        sound_,
        {.channel = chooseChannel(params.forceChannel), .loops = params.loops, .fadeInMs = params.fadeIn.value_or(0)});
    if (channel == 0) return;
    const PlayingId id = manager_.nextPlayingId();
    // The manager hears of the end first, and keeps its book even once this record has gone.
    manager_.beginPlaying(channel, id, isVolume(params.volume) ? params.volume : 1);
    const auto onEnd = [this, manager = std::weak_ptr(manager_.self_), id](SoundEnd end) {
        if (!manager.expired()) this->onEnd(id, end.completed);
    };
    playings_.push_back({id, slotIndex, params.onCompleteFunc, params.onForceStopFunc, audio.onEnd(channel, onEnd)});
    // Slots are numbered from 1 for callers, because stop takes a channelIndex of 0 to mean all of
    // them.
    place = {channel, static_cast<int>(slotIndex) + 1};
    slots_[slotIndex] = {.channel = channel, .playing = id};
}

void SoundRecord::onEnd(PlayingId id, bool completed) {
    // Either callback may destroy the table, and with it this record, whose slot is still to be freed.
    const auto keepAlive = shared_from_this();
    const auto found = std::ranges::find(playings_, id, &Playing::id);
    // Taken out of the list before the callbacks run, since a callback may play the sound again
    // and so change playings_.
    const Playing playing = std::move(*found);
    playings_.erase(found);

    // A newer playing may have taken the slot, before this report or from inside the callback.
    Slot& slot = slots_[playing.slot];
    // A playing that was told to stop but still reached its end, as during a long fade, calls
    // neither function.
    if (!completed) {
        call(playing.onForceStopFunc);
    } else if (slot.playing == id && !slot.stopOrdered) {
        call(playing.onCompleteFunc);
    }
    if (slot.playing != id) return;
    slot.channel = 0;
    slot.stopOrdered = false;
}

void SoundRecord::stop(const StopParams& params) {
    int index = 0;
    for (Slot& slot : slots_) {
        if (++index != params.channelIndex && params.channelIndex != 0) continue;
        slot.delayTimer.cancel();
        if (slot.channel == 0) continue;
        slot.stopOrdered = true;
        // The channel may have passed to another playing before this slot's end report came;
        // halting it then would cut off the wrong sound.
        if (manager_.isOnChannel(slot.channel, slot.playing)) manager_.halt(slot.channel, params.fadeOut);
    }
}

bool SoundRecord::isPlaying() const {
    // A sound that is fading out after a stop no longer counts as playing, while one waiting for
    // its delay does.
    return std::ranges::any_of(slots_, [](const Slot& slot) {
        return (slot.channel > 0 && !slot.stopOrdered) || slot.delayTimer.isPending();
    });
}

void SoundRecord::setVolume(double volume, double fadeMs) {
    // A volume outside 0 to 1 is ignored here, whereas start replaces it with 1.
    if (!isVolume(volume)) return;
    Audio& audio = manager_.runtime_.audio();
    for (const Slot& slot : slots_) {
        if (slot.stopOrdered || !manager_.isOnChannel(slot.channel, slot.playing)) continue;
        audio.fadeVolume(slot.channel, volume, std::max(fadeMs, 0.0));
    }
}

}  // namespace romp
