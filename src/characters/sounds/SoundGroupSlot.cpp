#include "characters/sounds/SoundGroupSlot.h"

#include "characters/sounds/CharacterSounds.h"
#include "toolkit/Toolkit.h"

namespace romp {

void SoundGroupSlot::play(const GroupSoundParams& params) {
    const std::string id = sounds_.chooseSound(params.id, params.randTableId);
    if (id.empty()) return;
    halt(std::nullopt);

    // A sound that somebody stops by its id must empty the slot too, or the group would later cut a stranger's channel.
    const auto vacate = [this] { channelData_.reset(); };
    const auto complete = [vacate, onComplete = params.onCompleteFunc] {
        vacate();
        call(onComplete);
    };
    Toolkit& toolkit = sounds_.toolkit();
    const ChannelInfo started = sounds_.soundsTable().playSound(id, {.loops = params.loops.value_or(0),
                                                                     .fadeIn = params.fadeIn,
                                                                     .forceChannel = toolkit.sounds.getSafeChannell(),
                                                                     .onCompleteFunc = playing_.guard(complete),
                                                                     .onForceStopFunc = playing_.guard(vacate)});
    if (!started) {
        toolkit.mOut("WARNING: In playCharSoundGroup, S.playSound returned empty channelInfo (channel is nil)", id);
        return;
    }
    channelData_ = {id, started.index(), params.stopWhenAnimEnds.value_or(params.loops.has_value()),
                    params.endWithFadeOut};
}

void SoundGroupSlot::stop(std::optional<double> fadeOut) {
    if (channelData_) halt(fadeOut ? fadeOut : channelData_->endWithFadeOut);
}

void SoundGroupSlot::halt(std::optional<double> fadeOut) {
    playing_.renew();
    // By id and not by channel, so that a sound without echo is free to start again at once.
    if (const auto data = std::exchange(channelData_, {})) {
        sounds_.soundsTable().stopSound(data->id, {.fadeOut = fadeOut, .channelIndex = data->channelIndex});
    }
}

}  // namespace romp
