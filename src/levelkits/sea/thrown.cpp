/*
 * Judges by height and position whether a thrown thing can still hit or is spent, and puts a spent
 * one to rest.
 */
#include "levelkits/sea/thrown.h"

#include "levelkits/sea/SeaContext.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/Body.h"
#include "toolkit/Screen.h"

namespace romp::thrown {
namespace {

constexpr double kHitInsideEdge = 50;
constexpr double kHitAboveSea = 100;
constexpr double kSunkBelowSea = 50;

}  // namespace

bool inReach(const SeaContext& sea, double targetLeftSide, double y) {
    // As y grows downwards, a thing from 100 above the line to 50 below it can neither hit nor
    // count as sunk.
    return targetLeftSide < sea.screen.rightEdge - kHitInsideEdge && y < sea.seaBottomY - kHitAboveSea;
}

bool hasSunk(const SeaContext& sea, double y) {
    return y > sea.seaBottomY + kSunkBelowSea;
}

void putAway(DisplayObject& thing) {
    thing.myTimer.cancel();
    if (Body* body = thing.body()) body->setActive(false);
    thing.alpha = 0;
}

}  // namespace romp::thrown
