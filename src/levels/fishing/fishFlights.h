#pragma once

#include "platform/core/Ref.h"

namespace romp {
class Character;
}

/// The ways of a fish once it is off the hook. No callback comes after the fish has died.
namespace romp::fishing {

class Fish;

enum class FallOff {
    Shaken,  ///< hops up first
    Slides,
};

/// Tosses it past the dufus to land out of sight behind the ship's side.
void tossOntoDeck(Fish& fish, const Character& dufus, Callback onLanded);
/// Tosses it onto the dufus's head, where it rides. `onPeak` comes in time for him to flinch.
void tossOntoHead(Fish& fish, const Character& dufus, Callback onPeak);
/// Drops it from there onto the deck.
void fallOffHead(Fish& fish, const Character& dufus, FallOff way, Callback onLanded);

}  // namespace romp::fishing
