/*
 * Starts one-shot tweens of an object's position, alpha, rotation, scale and fill. Each function
 * builds a SlottedTween from its parameters, returns early if it may not run, works out the time
 * and passes the end values to `run`, which adds the delay, ease and callbacks. An early return
 * starts no tween, so neither `start` nor `func` is handed on.
 */
#include "toolkit/common/tweens.h"

#include "toolkit/common/SlottedTween.h"
#include "toolkit/common/maths.h"

namespace romp::common {
namespace {

constexpr double kMoveMs = 500;
constexpr double kScaleMs = 300;
constexpr double kColorMs = 250;
/// Speeds of alpha and of scale count in tenths.
constexpr double kTenths = 10;

template <class Params>
void run(const SlottedTween& tween, const Params& p, TweenTo to) {
    to.delay = p.del.value_or(0);
    to.ease = p.ease;
    to.onStart = p.start;
    to.onComplete = p.func;
    tween.run(std::move(to));
}

/// The way from a pair of values to their ends, of which an absent one stays.
double way(Point from, std::optional<double> toX, std::optional<double> toY) {
    // An absent end falls back to its start and adds nothing: from (10, 20) with only x = 50, the
    // way is 40.
    return distance(from, {toX.value_or(from.x), toY.value_or(from.y)});
}

}  // namespace

void moveXY(const MoveParams& p) {
    const auto tween = SlottedTween::of("moveXY", p);
    if (!tween.canRun()) return;
    const double time = tween.duration(p.dur, p.spd, way(p.obj->position(), p.x, p.y), kMoveMs);
    run(tween, p, {.x = p.x, .y = p.y, .time = time});
}

void gradualAlpha(const ValueParams& p) {
    const auto tween = SlottedTween::of("gradualAlpha", p);
    if (!tween.hasObject()) return;
    const double alpha = inRange(p.v1, 0, 1);
    run(tween, p, {.alpha = alpha, .time = tween.duration(p.dur, p.spd, kTenths * (alpha - p.obj->alpha), {})});
}

void rotateObj(const ValueParams& p) {
    const auto tween = SlottedTween::of("rotateObj", p);
    if (!tween.canRun()) return;
    run(tween, p, {.rotation = p.v1, .time = tween.duration(p.dur, p.spd, p.v1 - p.obj->rotation, {})});
}

void scaleObj(const ScaleParams& p) {
    const auto tween = SlottedTween::of("scaleObj", p);
    // Presence decides, not value, so an `sc` of 0 still sets both axes.
    const auto xScale = p.sc ? p.sc : p.xSc;
    const auto yScale = p.sc ? p.sc : p.ySc;
    if (!tween.hasObject() || (!xScale && !yScale)) return;
    // If only xScale changes, from 1 to 1.5, the way is 0.5 and `spd` is measured against 5
    // tenths.
    const double tenths = kTenths * way({p.obj->xScale, p.obj->yScale}, xScale, yScale);
    run(tween, p, {.xScale = xScale, .yScale = yScale, .time = tween.duration(p.dur, p.spd, tenths, kScaleMs)});
}

void gradualColor(const ColorParams& p) {
    const auto tween = SlottedTween::of("gradualColor", p);
    if (!p.obj) return;
    const auto fits = [](double part) { return part >= 0 && part <= 1; };
    // A NaN component fails the comparison as well, and so also gives the default colour.
    const bool isValid = fits(p.color.r) && fits(p.color.g) && fits(p.color.b);
    run(tween, p, {.fill = isValid ? p.color : Color{}, .time = p.dur.value_or(kColorMs)});
}

}  // namespace romp::common
