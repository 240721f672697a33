/*
 * Animates a collected object with overlapping tweens, each kind in its own slot so that they run
 * side by side. startCollectionFlight either goes straight to fly or first lets present show the
 * object at a stop on the way, with a wait on the object between the two. fly then moves, turns,
 * shrinks and fades it, and the completion hangs on the fade, which starts last.
 */
#include "game/kit/collection.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/particles/Emitter.h"
#include "platform/time/Tweens.h"
#include "toolkit/common.h"

namespace romp {
namespace {

using namespace common;

enum Slot { kTurnSlot = 1, kMoveXSlot, kMoveYSlot, kScaleSlot, kFadeSlot, kWaitSlot };

constexpr double kBurstLifeMs = 4000;

/// A wait that is cancelled along with the object's tweens.
void waitOn(DisplayObject& obj, double delayMs, Callback next) {
    // A tween that changes no property serves as the timer.
    obj.transitions.put(kWaitSlot, obj.runtime().tweens().to(obj, {.time = delayMs, .onComplete = std::move(next)}));
}

/// Different easings for the two axes bend the way into an arc.
void arcTo(const Ref<DisplayObject>& obj, Point to, double dur, double del, Callback start = {}) {
    // Halfway through the time, x has covered a quarter of its way and y three quarters. The start
    // callback sits on this tween alone, so it runs once.
    moveXY({.obj = obj,
            .x = to.x,
            .dur = dur,
            .del = del,
            .ease = easing::inQuad,
            .transIndex = kMoveXSlot,
            .start = start});
    moveXY({.obj = obj, .y = to.y, .dur = dur, .del = del, .ease = easing::outQuad, .transIndex = kMoveYSlot});
}

void burst(Group& parent, Point at) {
    const auto stars = parent.add<Emitter>("js_object_won.json");
    stars->setPosition(at);
    stars->after(kBurstLifeMs, [&stars = *stars] { stars.removeSelf(); });
}

void fly(const CollectParams& params, std::optional<Point> target, Callback onTakeOff) {
    const auto& obj = params.obj;
    const bool isGem = params.type == CollectType::Gem;
    const Point to = target.value_or(obj->position());
    // A non-gem that made the stop waits 200 and flies for 700: the stars burst at 340, shrinking
    // starts at 480, the fade starts at 879, and the object's tweens end together at 900.
    const double del = isGem ? 360 : params.skipCenter ? 1 : 200;
    const double dur = params.skipCenter ? twoDistMatch(distance(obj->position(), to), 800, 2000, 500, 1000) : 700;

    double endRotation = obj->rotation + (isGem ? 250 : 460);
    if (params.type == CollectType::Inventory && params.invRot) {
        obj->rotation = neutralizeRotation(obj->rotation, true);
        // The extra 360 adds a full turn that still ends at the angle asked for.
        endRotation = *params.invRot + 360;
    }

    arcTo(obj, to, dur, del, std::move(onTakeOff));
    rotateObj(
        {.obj = obj, .v1 = endRotation, .dur = dur, .del = del, .ease = easing::outQuad, .transIndex = kTurnSlot});
    scaleObj({.obj = obj,
              .sc = obj->xScale * (isGem ? 0.1 : 0.3),
              .dur = 0.6 * dur,
              .del = del + 0.4 * dur,
              .ease = easing::inQuad,
              .transIndex = kScaleSlot});
    // A gem's stars come at 144, well before its take-off at 360. The parent is looked up only
    // when the burst is due.
    waitOn(*obj, isGem ? 0.4 * del : del + 0.2 * dur, [obj, to] { burst(*obj->parent(), to); });
    gradualAlpha({.obj = obj,
                  .v1 = 0,
                  .dur = 0.03 * dur,
                  .del = del + 0.97 * dur,
                  .transIndex = kFadeSlot,
                  .func = params.onComplete});
}

/// Shows the object off in the middle of the screen, and answers for how long.
double present(const CollectParams& params) {
    const auto& obj = params.obj;
    const double dur = params.centerDur;
    const double turnDur = std::min(params.rotDur.value_or(1.4 * dur), 3 * dur);
    arcTo(obj, {params.centerX.value_or(kContentWidth / 2), params.centerY.value_or(kContentHeight / 2)}, dur, 0);
    scaleObj({.obj = obj,
              .sc = obj->xScale * params.scRatioAtCenter.value_or(params.type == CollectType::Gem ? 2 : 1.5),
              .dur = 3 * dur,
              .del = 0.6 * dur,
              .ease = easing::outElastic,
              .transIndex = kScaleSlot});
    rotateObj({.obj = obj,
               .v1 = closestRot({.rot = obj->rotation}) + 360 + params.rotOffset,
               .dur = turnDur,
               .ease = easing::outQuad,
               .transIndex = kTurnSlot});
    // With centerDur at 500 and no rotDur, the turn takes 700 and this gives 720. The flight thus
    // begins while the scaling, which would run until 1800, is still under way.
    return std::max(turnDur, 1.44 * dur);
}

}  // namespace

void startCollectionFlight(CollectParams params, std::optional<Point> target, Callback playSound) {
    params.obj->transitions.cancelAll();
    if (params.skipCenter) return fly(params, target, std::move(playSound));
    call(playSound);
    waitOn(*params.obj, present(params), [params, target] { fly(params, target, {}); });
}

}  // namespace romp
