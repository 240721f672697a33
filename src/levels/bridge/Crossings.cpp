/*
 * Looks up pirates by type and lines up those who have set out on the far rock. The order of
 * insertion into backGr settles who overlaps whom, and the pirate now crossing is either moved in
 * among them, keeping its place, or left alone.
 */
#include "levels/bridge/Crossings.h"

#include <array>

#include "characters/Character.h"
#include "characters/Posture.h"
#include "characters/rigs/Skeleton.h"
#include "levels/bridge/depth.h"

namespace romp::bridge {

Pirate& Crossings::pirateOf(CharacterType type) {
    for (Pirate& pirate : crew) {
        if (pirate.character.type == type) return pirate;
    }
    return crew.front();
}

void Crossings::placeCrossedCrew(bool landing) {
    using enum CharacterType;
    std::array<CharacterType, 4> order{Dufus, Granny, Captain, Girl};
    // Dufus or Granny, when crossing, goes in third, just before Girl; Captain and Girl hold third
    // and fourth place anyway.
    if (current && current->character.type == Dufus) order = {Granny, Captain, Dufus, Girl};
    if (current && current->character.type == Granny) order = {Dufus, Captain, Granny, Girl};
    bool allMoved = true;
    for (const Pirate& pirate : crew)
        allMoved &= pirate.hasMovedToBridge;
    for (const CharacterType type : order) {
        Pirate& pirate = pirateOf(type);
        if (!pirate.hasMovedToBridge) continue;
        if (&pirate == current) {
            if (landing) moveKeepingPlace(*pirate.right().group, *stage_.backGr);
            continue;
        }
        Posture& posture = pirate.character.setActive(Side::Left, {.noAffectBody = true});
        stage_.backGr->insert(posture.group);
        posture.idleAnim();
        Point at = stage_.endRock.rockPoint + pirate.row.farRockSpot;
        // The pirate crossing counts as moved from the pick on, so on the last crossing a Dufus
        // already across stands 200 further left and 100 lower.
        if (allMoved && type == Dufus) at = at + Point{-200, 100};
        posture.group->setPosition(at);
        posture.group->isVisible = true;
    }
}

}  // namespace romp::bridge
