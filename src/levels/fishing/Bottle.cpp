/*
 * Carries the bottle from its first drift to the girl's hand. A random wait after startBottle
 * leads to three loops, for tilt, bobbing and crossing, which run until hook cancels them. From
 * then on the caller drives it, with dragTowards under water, then leaveWater and flyTo. During
 * the flight it changes parent twice, first into the girl's body and then into her arm.
 */
#include "levels/fishing/Bottle.h"

#include "characters/Posture.h"
#include "levels/fishing/FishingContext.h"
#include "levels/fishing/crossing.h"
#include "toolkit/common.h"

namespace romp::fishing {
namespace {

using common::moveXTransIndex;
using common::moveYTransIndex;
using common::rotTransIndex;

constexpr double kFloatY = 980;
constexpr double kBobHeight = 15;
constexpr double kScaleOutOfWater = 0.7;

/// Where the somersault ends, in the girl's body.
constexpr Point kInHand{145, -280};
constexpr Point kFlightPeak{-200, -400};
constexpr double kHalfFlightMs = 380;

}  // namespace

Bottle::Bottle(FishingContext& context, Group& water)
    : obj(context.mainSheet.createSingleObj(water, "bottle", {0, kFloatY})), context_(context) {
    obj->alpha = 0;
}

void Bottle::startBottle() {
    if (state_ != State::Hidden) return;
    state_ = State::Adrift;
    obj->myTimer = context_.after(context_.random.upTo(1500), [this] { drift(); });
}

void Bottle::drift() {
    obj->alpha = 1;
    common::rotateLoop({.obj = *obj, .v1 = -30, .v2 = -38, .dur = 2000, .transIndex = rotTransIndex});
    common::moveYLoop({.obj = *obj,
                       .v1 = kFloatY + kBobHeight,
                       .v2 = kFloatY - kBobHeight,
                       .dur = 1500,
                       .transIndex = moveYTransIndex});
    startCrossing(context_,
                  {.obj = *obj, .spd1 = 15, .spd2 = 25, .del1 = 5000, .del2 = 8000, .dir = common::Direction::Decr});
}

void Bottle::hook() {
    state_ = State::Caught;
    common::cancelAllTrans(*obj);
}

void Bottle::dragTowards(double lineX) {
    obj->rotation += 5;
    obj->translate((lineX - obj->x) / 6, 7);
}

void Bottle::leaveWater() {
    // Works from the current scale, so it is meant for one call; a second would shrink the bottle
    // to 0.49 of its first size.
    common::scaleObj(
        {.obj = *obj, .sc = kScaleOutOfWater * obj->xScale, .dur = 200, .transIndex = common::scTransIndex});
}

// The arm is held by reference through both halves, 760 ms in all, so the posture must outlive the
// flight.
void Bottle::flyTo(Posture& girl, Callback onArrival) {
    const Arm& arm = girl.arm(Limb::Right);
    common::reorderGroup({.group = girl.bodyGr.obj, .objToInsert = *obj, .objReference = arm.obj});

    const auto land = [this, &arm, onArrival = std::move(onArrival)] {
        // Inside the arm the bottle takes on the turn of both arm groups, so that much comes off
        // first to keep its angle: after 360, turns of 20 and 30 leave 310.
        obj->rotation -= arm->rotation + arm.botGr->rotation;
        common::reorderGroup({.group = arm.botGr.obj, .objToInsert = *obj, .objReference = arm.handGr.obj});
        call(onArrival);
    };
    // The way down is started last, so that it also ends last and `land` finds the bottle at rest.
    const auto descend = [this, land] {
        common::moveXY({.obj = *obj,
                        .x = kInHand.x,
                        .dur = kHalfFlightMs,
                        .ease = easing::outSine,
                        .transIndex = moveXTransIndex});
        common::moveXY({.obj = *obj,
                        .y = kInHand.y,
                        .dur = kHalfFlightMs,
                        .ease = easing::inSine,
                        .transIndex = moveYTransIndex,
                        .func = land});
    };
    // Read only now that the bottle is in the girl's body, so that the peak is in the same
    // coordinates as kInHand.
    const Point peak = obj->position() + kFlightPeak;
    common::rotateObj(
        {.obj = *obj, .v1 = 360, .dur = 2 * kHalfFlightMs, .ease = easing::outInQuad, .transIndex = rotTransIndex});
    common::moveXY({.obj = *obj,
                    .x = peak.x,
                    .y = peak.y,
                    .dur = kHalfFlightMs,
                    .ease = easing::outSine,
                    .transIndex = moveYTransIndex,
                    .func = descend});
}

}  // namespace romp::fishing
