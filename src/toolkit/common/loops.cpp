/*
 * Builds endless or counted motions out of single tweens, where the end of one starts the next.
 * The swing and the crossing keep their parameters in one shared record that travels from leg to
 * leg, so a spent delay or the count of swings left carries over; the spin hands on a copy
 * instead. Each leg first asks whether its slot can run, and after a `loopFunc` the object is
 * checked again, as the callback may have removed it.
 */
#include "toolkit/common/loops.h"

#include <cmath>
#include <utility>

#include "platform/Runtime.h"
#include "toolkit/common/SlottedTween.h"
#include "toolkit/common/geometry.h"

namespace romp::common {
namespace {

constexpr double kSwingLegMs = 400;
constexpr int kLegsPerSwing = 4;
constexpr double kTurnDegrees = 360;

/// Runs a swing's leg, counted from 0: out to one end, back, out to the other end, back.
void swing(const Ref<SwingParams>& p, int leg) {
    auto tween = SlottedTween::of("swingLoop", *p);
    if (!tween.canRun()) return;
    // Its legs are turns, and tell of themselves as such.
    tween.outlivedCaller = "rotateObj";
    // Even legs leave the centre and odd ones return: with `v1` 30 and `v2` -30 the targets are
    // 30, 0, -30, 0.
    const bool goesOut = leg % 2 == 0;
    if (goesOut) {
        const auto hold = tween.hold();
        call(p->loopFunc);
        // `loopFunc` may have ended this loop, and starting the leg regardless would bring it
        // back.
        if (hold->isOver || p->obj->isRemoved()) return;
    }
    const double end = leg == 0 ? p->v1 : *p->v2;
    // The delay is taken out of the shared record, so it holds back the first leg and no later
    // one.
    tween.run({.rotation = goesOut ? end : *p->center,
               .time = p->dur.value_or(kSwingLegMs),
               .delay = std::exchange(p->del, {}).value_or(0),
               .ease = goesOut ? easing::outQuad : easing::inQuad,
               .onComplete =
                   [p, next = (leg + 1) % kLegsPerSwing] {
                       // The count drops after a fourth leg, so `times` 2 gives eight legs, and 0
                       // still gives one full swing before `func`.
                       if (next == 0 && p->times && --*p->times <= 0) return call(p->func);
                       swing(p, next);
                   },
               .isAwaited = p->times.has_value() && static_cast<bool>(p->func)});
}

/// A whole number between two values, or the first when there is no choice.
double randomBetween(Random& random, double first, std::optional<double> second) {
    if (!second || *second == first) return first;
    // Fractions are cut off before the draw, so 1.5 and 4.8 draw from 1 to 4; a lone value keeps
    // its fraction.
    return random.between(static_cast<int>(first), static_cast<int>(*second));
}

double turningPlace(const CrossingParams& p, bool onTheRight) {
    const auto& limit = onTheRight ? p.getRightLimit : p.getLeftLimit;
    if (const auto x = limit ? limit(*p.obj) : std::nullopt) return *x;
    // The edge helpers take the scale with its sign, which would turn a mirrored object while it is in view.
    const double xScale = std::exchange(p.obj->xScale, std::abs(p.obj->xScale));
    const double x = onTheRight ? getXForRightEdge(p.obj, p.safeArea) : getXForLeftEdge(p.obj, -p.safeArea);
    p.obj->xScale = xScale;
    return x;
}

void placeForCrossing(CrossingParams& p) {
    Random& random = p.obj->runtime().random();
    p.del = p.del1 ? randomBetween(random, *p.del1, p.del2) : 0;
    p.obj->x = turningPlace(p, p.dir == Direction::Decr);
    if (p.y1) p.obj->y = randomBetween(random, *p.y1, p.y2);
    if (p.randFlip && random.upTo(2) == 1) p.obj->scale(-1, 1);
}

void cross(const Ref<CrossingParams>& p) {
    const auto tween = SlottedTween::of("moveXAndReappearLoop", *p);
    if (!tween.canRun()) return;
    // The flag is used up here, so the second crossing is placed at its starting edge like the
    // later ones.
    if (!std::exchange(p->keepStartValues, false)) placeForCrossing(*p);

    const double endX = turningPlace(*p, p->dir != Direction::Decr);
    // At speed 20, a way of 400 units takes 2000 ms. The draw below is between the two durations,
    // not between the speeds.
    const auto timeAt = [&](double speed) { return setDuration(p->obj->x, 0, endX, 0, speed); };
    tween.run({.x = endX,
               .time = randomBetween(p->obj->runtime().random(), timeAt(p->spd1), timeAt(p->spd2.value_or(p->spd1))),
               .delay = p->del.value_or(0),
               .onComplete =
                   [p, tween] {
                       const auto hold = tween.hold();
                       const bool exits = p->loopFunc() == LoopAnswer::ExitLoop;
                       if (p->obj->isRemoved()) return;
                       if (!exits && !hold->isOver && p->transIndex != kNoSlot) return cross(p);
                       hold->isOver = true;
                       call(p->func);
                   },
               .isAwaited = static_cast<bool>(p->func)});
}

}  // namespace

void swingLoop(SwingParams p) {
    if (!p.v2) p.v2 = -p.v1;
    // Needs `v2` filled in first: `v1` 30 alone gives -30 and centre 0, while 30 and 10 give
    // centre 20.
    if (!p.center) p.center = (p.v1 + *p.v2) / 2;
    swing(std::make_shared<SwingParams>(std::move(p)), 0);
}

void rotateInfinitely(SpinParams p) {
    const auto tween = SlottedTween::of("rotateInfinitely", p);
    if (!tween.canRun()) return;
    // Cleared before the completion callback copies `p`, otherwise each turn would wait again.
    const double delay = std::exchange(p.del, {}).value_or(0);
    tween.run({.rotation = p.obj->rotation + (p.dir == Direction::Incr ? kTurnDegrees : -kTurnDegrees),
               .time = tween.duration(p.dur, p.spd, kTurnDegrees, {}),
               .delay = delay,
               .onComplete = [p] { rotateInfinitely(p); },
               .isAwaited = false});
}

void moveXAndReappearLoop(CrossingParams p) {
    cross(std::make_shared<CrossingParams>(std::move(p)));
}

}  // namespace romp::common
