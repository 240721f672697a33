#pragma once

#include <map>
#include <set>
#include <string>

#include "characters/CastSetting.h"
#include "toolkit/common/RandomTable.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {

class Toolkit;

/// A sound that belongs to no character's body or mouth.
struct CharSoundParams {
    std::string id{};
    std::string randTableId{};  ///< draws the sound; `id` stands in when the level lacks the table
    int loops = 0;              ///< repeats after the first time; -1 for ever
    std::optional<double> fadeIn{};
    std::optional<double> delay{};
    Callback onCompleteFunc{};
};

/// The character sounds of one level, with the shuffle bags of their families. Owned by `Characters`.
class CharacterSounds {
public:
    CharacterSounds(Toolkit& toolkit, std::optional<CastSounds> sounds, std::string_view groundType);

    ChannelInfo playSoundFromCharTable(const CharSoundParams& params);
    void stopSoundFromCharTable(std::string_view id, std::optional<double> fadeOut = {});
    bool isSoundPlaying(std::string_view id) const { return soundsTable_.isSoundPlaying(id); }
    /// Whether the level's set has the sound, whether or not sounds are loaded at all.
    bool hasSound(std::string_view id) const { return names_.contains(id); }

    /// The next id of a random table; empty, with an error line, when the level lacks the table.
    std::string giveRandomValueSound(std::string_view randTableId);
    /// Null when the level lacks the table.
    const RandomTable<>* randTable(std::string_view randTableId) const;
    /// The id drawn from the table if one is named and there, else `id`. Warns when that leaves nothing to play.
    std::string chooseSound(std::string_view id, std::string_view randTableId);

    Toolkit& toolkit() const { return toolkit_; }
    SoundsTable& soundsTable() { return soundsTable_; }

private:
    Toolkit& toolkit_;
    SoundsTable soundsTable_;
    std::map<std::string, RandomTable<>, std::less<>> randTables_;
    std::set<std::string, std::less<>> names_;
};

}  // namespace romp
