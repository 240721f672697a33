#pragma once

#include <vector>

#include "platform/time/Timer.h"
#include "toolkit/sounds/SoundManager.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {

struct Sound;

/// One loaded sound of a SoundsTable, with a slot for each of its playings. The table owns it, and uses it only while
/// the manager lives.
class SoundRecord : public std::enable_shared_from_this<SoundRecord> {
public:
    SoundRecord(SoundManager& manager, SoundInit init, const std::string& path);

    const std::string& id() const { return init_.id; }
    /// Gives it its slots and its reserved channel, once.
    void complete();

    ChannelInfo play(PlayParams params);
    void stop(const StopParams& params);
    bool isPlaying() const;
    void setVolume(double volume, double fadeMs);

private:
    using PlayingId = SoundManager::PlayingId;

    struct Slot {
        int channel = 0;  ///< 0 while the slot is free.
        PlayingId playing = 0;
        bool stopOrdered = false;
        Timer delayTimer;
    };

    /// What an end report is about, and whom it tells.
    struct Playing {
        PlayingId id;
        size_t slot;
        Callback onCompleteFunc;
        Callback onForceStopFunc;
        Subscription ending;
    };

    std::optional<size_t> chooseSlot();
    int chooseChannel(int forceChannel) const;
    void start(size_t slot, const PlayParams& params, ChannelInfo::Place& place);
    void onEnd(PlayingId id, bool completed);

    SoundManager& manager_;
    SoundInit init_;
    Ref<const Sound> sound_;
    int reservedChannel_ = 0;
    std::vector<Slot> slots_;
    /// Those not yet reported over. They are kept here so that their callbacks die with the record.
    std::vector<Playing> playings_;
};

}  // namespace romp
