#pragma once

#include <string>
#include <string_view>
#include <vector>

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

/// The footsteps, voices and noises that the characters need on a level whose ground is "sand" or "rock".
std::vector<SoundFamily> characterSoundSet(std::string_view levelId, std::string_view groundType);

}  // namespace romp
