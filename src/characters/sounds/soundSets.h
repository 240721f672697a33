#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/CastSetting.h"

namespace romp {

/// One sound of the characters' folder.
struct CharacterSound {
    std::string id;
    std::string fileName;
    bool noEcho = false;
    bool stopCurrent = false;
};

/// Sounds that stand in for one another. With a `randTableId` they can be drawn at random under that name.
struct SoundFamily {
    std::vector<CharacterSound> sounds;
    std::string randTableId{};
};

/// The footsteps, voices and noises of one set, on ground that is "sand" or "rock". Without a set, only the noises
/// that every cast has.
std::vector<SoundFamily> characterSoundSet(std::optional<CastSounds> sounds, std::string_view groundType);

}  // namespace romp
