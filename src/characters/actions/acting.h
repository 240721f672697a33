#pragma once

#include <string>
#include <string_view>

#include "characters/Character.h"
#include "characters/sounds/CharacterSounds.h"

namespace romp {

// What the actions share.

/// Keeps a part of an arm in line with the one that it hangs on.
inline constexpr RotationLimit kStraight = RotationLimit::within(0);

/// The id of a type's own reaction or sound: "walk_" and the dufus give "walk_dufus".
std::string idFor(std::string_view action, CharacterType type);

/// A frame event that does not come again when the reaction loops.
void addOnFirstPass(Animation& anim, int frame, PostureCallback action);

/// Moves the posture the way it faces, by a distance in its own scale.
void stepForward(Posture& posture, double distance);

/// The dufus shows both fists until his next reaction; nobody else has any.
void clenchFists(Posture& posture);

/// Turns the eyes of the captain or the girl.
void heroLooks(Posture& posture, Gaze gaze);

/// A sound of the cast that cuts no character's own.
void playCastSound(const Posture& posture, const CharSoundParams& params);

/// True with a chance of `hits` in `total`.
bool chance(const Character& character, int hits, int total);

}  // namespace romp
