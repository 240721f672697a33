#include "levels/fishing/fishFlights.h"

#include "characters/Character.h"
#include "levels/fishing/Fish.h"
#include "levels/fishing/layout.h"
#include "toolkit/common.h"

namespace romp::fishing {
namespace {

using common::moveXTransIndex;
using common::moveYTransIndex;
using common::rotTransIndex;

// In the ship's coordinates.
constexpr double kHeadY = -965;
constexpr double kDeckY = -500;
constexpr double kBelowDeckY = -250;

/// The top of his bandana, in the coordinates of the dufus's head.
constexpr Point kCrown{0, -158};

void moveX(const Fish& fish, double x, double ms, Easing ease) {
    common::moveXY({.obj = *fish.group, .x = x, .dur = ms, .ease = ease, .transIndex = moveXTransIndex});
}

void moveY(const Fish& fish, double y, double ms, Easing ease, Callback then = {}) {
    common::moveXY({.obj = *fish.group, .y = y, .dur = ms, .ease = ease, .transIndex = moveYTransIndex, .func = then});
}

void turn(const Fish& fish, double degrees, double ms, Easing ease, Callback then = {}) {
    common::rotateObj(
        {.obj = *fish.group, .v1 = degrees, .dur = ms, .ease = ease, .transIndex = rotTransIndex, .func = then});
}

/// The x of the mouth when the body is over the dufus's place.
double landingX(const Fish& fish) {
    if (fish.sign() > 0) return kDufusPlace.x - fish.belly().x;
    return kDufusPlace.x + fish.belly().x - (fish.type == FishType::Fish4 ? 100 : 80);
}

/// The thin fish has to come down further to touch.
double landingY(const Fish& fish, double y) {
    return fish.type == FishType::Fish4 && fish.sign() > 0 ? y + 28 : y;
}

void putInFrontOf(const Character& dufus, const Fish& fish) {
    const Ref<Group>& figure = dufus.getFrontDepthObj().group;
    common::reorderGroup(
        {.group = figure->parent(), .objToInsert = *fish.group, .type = common::Reorder::Aft, .objReference = figure});
}

/// How far the head is turned on the screen; a posture that faces left is mirrored.
double headTilt(const Posture& posture) {
    return -(posture.headGr->rotation + posture.bodyGr->rotation);
}

/// The first half of both tosses: up and over.
void toss(const Fish& fish, const Character& dufus, Callback onPeak, Callback onTurnedOver) {
    putInFrontOf(dufus, fish);
    moveX(fish, landingX(fish), 380, easing::outSine);
    moveY(fish, fish.group->y - 200, 150, easing::outSine, std::move(onPeak));
    turn(fish, 290 * fish.sign(), 220, easing::outSine, std::move(onTurnedOver));
}

void sitOnHead(const Fish& fish, const Posture& posture) {
    common::cancelAllTrans(*fish.group);
    common::reorderGroup({.group = posture.headGr.obj, .objToInsert = *fish.group});
    fish.group->rotation -= headTilt(posture);
    fish.group->scale(1 / posture.absc);

    // He has ducked by now, and may have stopped short of his place: left where it is, it would hover.
    const Point seat = fish.group->position() + kCrown - fish.group->localTransform().apply(fish.belly());
    moveX(fish, seat.x, 70, easing::linear);
    moveY(fish, seat.y, 70, easing::linear);
}

}  // namespace

void tossOntoDeck(Fish& fish, const Character& dufus, Callback onLanded) {
    toss(fish, dufus, {}, [&fish, onLanded = std::move(onLanded)] {
        moveX(fish, landingX(fish) + (fish.sign() > 0 ? 160 : -50), 600, easing::outSine);
        turn(fish, 500 * fish.sign(), 600, easing::outSine);
        moveY(fish, landingY(fish, kDeckY), 600, easing::inQuad, onLanded);
    });
}

void tossOntoHead(Fish& fish, const Character& dufus, Callback onPeak) {
    toss(fish, dufus, std::move(onPeak), [&fish, &dufus] {
        moveY(fish, landingY(fish, kHeadY), 150, easing::inQuad);
        turn(fish, 360 * fish.sign(), 150, easing::outSine, [&fish, &dufus] { sitOnHead(fish, dufus.left()); });
    });
}

void fallOffHead(Fish& fish, const Character& dufus, FallOff way, Callback onLanded) {
    const Posture& posture = dufus.left();
    putInFrontOf(dufus, fish);
    fish.group->rotation += headTilt(posture) + 5;
    fish.group->scale(posture.absc);
    turn(fish, fish.group->rotation + 200, 800, easing::inQuad);

    const bool facesLeft = fish.sign() > 0;
    const auto drop = [&fish, facesLeft, onLanded = std::move(onLanded)] {
        moveX(fish, fish.group->x + (facesLeft ? 260 : 200), 500, easing::outQuad);
        moveY(fish, kBelowDeckY, 500, easing::inQuad);
        // While the hull hides all of it, which is a moment later for one that dives head first.
        fish.group->after(facesLeft ? 400 : 460, onLanded);
    };
    if (way == FallOff::Slides) return drop();
    moveX(fish, fish.group->x + (facesLeft ? 180 : 100), 250, easing::inQuad);
    moveY(fish, fish.group->y - 50, 250, easing::outQuad, drop);
}

}  // namespace romp::fishing
