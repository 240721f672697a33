#pragma once

namespace romp {

class DisplayObject;
struct SeaContext;

/// What a bomb the ship fires and a bucket or barrel the dufus throws have in common: how their flight is watched,
/// when a hit counts, how they fall away after it and when they have sunk out of play.
namespace thrown {

/// How often a flight is looked at.
inline constexpr double kWatchMs = 150;
/// How strongly a thrown thing falls away once it has hit.
inline constexpr double kHitGravity = 10;

/// A hit counts once the target's left side has come this far inside the screen's right edge, and while the thrown
/// thing is itself high enough over the sea's floor line.
bool inReach(const SeaContext& sea, double targetLeftSide, double y);
/// Whether a thrown thing at this height in the object layer has gone below the sea's floor line.
bool hasSunk(const SeaContext& sea, double y);
/// Ends the flight of a thing that has sunk: its watch stops, its body rests and it is hidden.
void putAway(DisplayObject& thing);

}  // namespace thrown
}  // namespace romp
