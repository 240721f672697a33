/*
 * Supplies small helpers to the actions; those meant for only some types check the type
 * themselves, so an action may call them for any character.
 */
#include "characters/actions/acting.h"

#include "characters/Characters.h"
#include "platform/Runtime.h"

namespace romp {

std::string idFor(std::string_view action, CharacterType type) {
    return std::string(action).append(nameOf(type));
}

// The event stays hooked and comes again with each loop, but it acts only while `playedTimes` is
// 1. It refers to `anim`, so `anim` must be the animation that holds it.
void addOnFirstPass(Animation& anim, int frame, PostureCallback action) {
    anim.addCustomEvent(frame, [&anim, action = std::move(action)](Posture& posture) {
        if (anim.playedTimes == 1) action(posture);
    });
}

void stepForward(Posture& posture, double distance) {
    posture.group->x += distance * posture.absc * posture.sign;
}

void clenchFists(Posture& posture) {
    if (posture.type != CharacterType::Dufus) return;
    for (const Limb limb : kLimbs)
        posture.setHand(limb, HandType::Fist);
}

void heroLooks(Posture& posture, Gaze gaze) {
    if (posture.type == CharacterType::Captain || posture.type == CharacterType::Girl) {
        posture.animIris({.forceY = gaze});
    }
}

void playCastSound(const Posture& posture, const CharSoundParams& params) {
    posture.parentChar.cast.sounds().playSoundFromCharTable(params);
}

// The draw starts at 1: for 2 in 3, the draws 1 and 2 give true and 3 gives false.
bool chance(const Character& character, int hits, int total) {
    return character.runtime().random().upTo(total) <= hits;
}

}  // namespace romp
