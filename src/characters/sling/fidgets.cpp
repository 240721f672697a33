/*
 * Keeps a waiting hero in motion with two separate chains of rotation loops, one for the head and
 * one for the left foot. Each loop names its own function as its callback, so the next round
 * starts with fresh draws. The foot's chain also moves the right leg, whose starting angles it
 * hands on from round to round.
 */
#include "characters/sling/fidgets.h"

#include "characters/Posture.h"
#include "characters/rigs/turnPart.h"
#include "platform/Runtime.h"
#include "toolkit/common/loops.h"

namespace romp {
namespace {

constexpr int kSlot = PosedPart::rotTransIndex;

/// The rotations of the right leg's three parts.
struct LegPose {
    double whole;
    double bot;
    double foot;
};

void swing(const PosedPart& part, double from, double by, int legs) {
    common::rotateLoop({.obj = part.obj, .v1 = from, .v2 = from + by, .dur = 250, .transIndex = kSlot, .times = legs});
}

void swayHead(Posture& posture) {
    Random& random = posture.runtime().random();
    // A draw of 1 gives the smallest sway, from -0.5 to 0.5; otherwise a second draw sets the
    // size, so a 2 sways from -2 to 2.
    const double amplitude = random.upTo(4) == 1 ? 0.5 : random.upTo(2);
    const double delay = random.upTo(2) == 1 ? random.upTo(2000) : 0;
    common::rotateLoop({.obj = posture.headNeckGr.obj,
                        .v1 = -amplitude,
                        .v2 = amplitude,
                        .dur = random.between(1200, 3000),
                        .del = delay,
                        .transIndex = kSlot,
                        .times = random.upTo(2),
                        .func = [&posture] { swayHead(posture); }});
}

// Works from `rest` and not from the present angles, so that shifts do not add up: with
// `rest.whole` at 3, the second stance turns the leg to 8 however often it is drawn. The third
// stance ignores `rest`.
void shiftWeight(const Leg& leg, const LegPose& rest, Random& random) {
    switch (random.upTo(4)) {
        case 1: {
            // Drawn once for both swings, so that the two parts stay in step.
            const int legs = random.upTo(2);
            swing(leg, rest.whole, -5, legs);
            swing(leg.botGr, rest.bot, 10, legs);
            turnPart(leg.foot, rest.foot, 250);
            break;
        }
        case 2:
            turnPart(leg, rest.whole + 5, 370);
            turnPart(leg.botGr, rest.bot, 300);
            turnPart(leg.foot, rest.foot + 25, 250);
            break;
        case 3:
            turnPart(leg, 8, 400);
            turnPart(leg.botGr, 3, 400);
            turnPart(leg.foot, -12, 400);
            break;
        default:
            turnPart(leg, rest.whole, 370);
            turnPart(leg.botGr, rest.bot, 300);
            turnPart(leg.foot, rest.foot, 250);
    }
}

void tapFoot(Posture& posture, const LegPose& rest) {
    Random& random = posture.runtime().random();
    const bool pauses = random.upTo(2) == 1;
    common::rotateLoop({.obj = posture.leg(Limb::Left).foot.obj,
                        .v1 = -10,
                        .v2 = 0,
                        .dur = 150,
                        .del = pauses ? random.between(3000, 6000) : 0,
                        .transIndex = kSlot,
                        .times = 2,
                        .func = [&posture, rest] { tapFoot(posture, rest); }});
    // Only a round with a pause shifts the weight; quick taps leave the right leg as it is.
    if (pauses) shiftWeight(posture.leg(Limb::Right), rest, random);
}

}  // namespace

void startFidgeting(Posture& posture) {
    const Leg& leg = posture.leg(Limb::Right);
    swayHead(posture);
    // Read only here, so the leg must stand at rest when the fidgeting starts. Later rounds get a
    // copy.
    tapFoot(posture, {leg->rotation, leg.botGr->rotation, leg.foot->rotation});
}

}  // namespace romp
