#pragma once

#include <array>
#include <map>

#include "platform/time/Timer.h"
#include "toolkit/common/RandomTable.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {

class Toolkit;

enum class ShipChar { Captain, Dufus, Granny };

struct ShipVoiceParams {
    ShipChar char_ = ShipChar::Captain;
    std::string id;
    /// Once when absent.
    std::optional<int> loops;
    std::optional<double> fadeIn;
    /// How long the voice fades when it is stopped.
    std::optional<double> endWithFadeOut;
    /// When absent, whether `loops` is given, whatever its value.
    std::optional<bool> stopWhenAnimEnds;
    Callback onCompleteFunc;
};

/// The sounds of the ship and the voices of the crew on its deck, one voice a member at a time. A sea level owns it.
class ShipSounds {
public:
    struct MouthChannelData {
        int channel;
        bool stopWhenAnimEnds;
        std::optional<double> endWithFadeOut;
    };

    /// A crew that `throws` at its foe also has the dufus's throwing grunts and the captain's avast.
    ShipSounds(Toolkit& toolkit, bool throws);

    /// Holds "ship_jump", "bomb_shoot" and the like.
    SoundsTable& soundsTable() { return sounds_; }
    /// The next id from a bag such as "randTableLaughCaptain".
    std::string giveRandomValue(const std::string& randTableId) { return bags_.at(randTableId).giveRandomValue(); }

    /// Cuts off the member's present voice.
    ChannelInfo playShipCharSoundGroup(ShipVoiceParams params);
    void stopShipCharSoundGroup(ShipChar member, std::optional<double> fadeOut = {});
    /// Absent while the member is silent.
    const std::optional<MouthChannelData>& mouthChannelData(ShipChar member) const;
    /// Has the whole crew cheer, eleven lines each.
    void playShipVictorySounds();

private:
    struct Series;
    void loadSoundSeries(const Series& series, std::string_view dir);
    std::optional<MouthChannelData>& mouth(ShipChar member) { return mouths_[static_cast<size_t>(member)]; }

    Toolkit& toolkit_;
    SoundsTable sounds_;
    std::map<std::string, RandomTable<>> bags_;
    std::array<std::optional<MouthChannelData>, 3> mouths_;
    TimerSet chorus_;
};

}  // namespace romp
