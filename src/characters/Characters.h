#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/CastSetting.h"
#include "characters/Character.h"
#include "characters/animation/AnimationPlayer.h"
#include "characters/sounds/CharacterSounds.h"
#include "graphics/CommonGraphics.h"
#include "platform/core/Signal.h"

namespace romp {

class Sheet;
class Toolkit;

/// Aids for whoever works on the heroes' faces. They act on the postures that are made afterwards.
struct FaceTests {
    bool ignoreExternalCalls = false;  ///< only expressions marked `forTesting` are shown
    bool testExpressions = false;      ///< the captain and the girl pull a face of their own accord
};

/// The cast of one visit to a level, which owns it. It holds the characters, their sounds and sheets and the animation
/// player, and poses every visible posture once a tick. Destroying it ends them all, with every callback they hold.
///
///     Character& dufus = cast.create(CharacterType::Dufus, {.side = Side::Right, .insertTo = layer, .at = home});
///     dufus.create({.side = Side::Left, .insertTo = layer});
///     dufus.setActive(Side::Right, {.doRandomAnim = true});
class Characters {
public:
    /// The level decides on the voices, the footsteps and a few habits.
    Characters(Toolkit& toolkit, const CastSetting& setting);
    Characters(const Characters&) = delete;
    Characters& operator=(const Characters&) = delete;
    ~Characters();

    /// A new character with its first posture, hidden until `setActive`. It lives as long as the cast.
    Character& create(CharacterType type, const PostureParams& params);
    /// The first character of that type that was made, if any.
    Character* find(CharacterType type) const;

    Toolkit& toolkit() const { return toolkit_; }
    Runtime& runtime() const;
    const CastSetting& setting() const { return setting_; }
    AnimationPlayer& player() { return player_; }
    CharacterSounds& sounds() { return sounds_; }
    /// Loaded at its first use.
    const Sheet& sheet(const std::string& name);
    const CommonGraphics& commonGraphics() const { return commonGraphics_; }

    FaceTests faceTests;

private:
    friend class Character;
    void enrol(Posture& posture) { postureList_.push_back(&posture); }
    void poseAll();

    Toolkit& toolkit_;
    const CastSetting setting_;
    const CommonGraphics commonGraphics_;
    std::map<std::string, std::unique_ptr<Sheet>> sheets_;
    AnimationPlayer player_;
    CharacterSounds sounds_;
    std::vector<std::unique_ptr<Character>> characters_;
    std::vector<Posture*> postureList_;  ///< in the order of their making, which is that of their posing
    Subscription enterFrame_;
};

}  // namespace romp
