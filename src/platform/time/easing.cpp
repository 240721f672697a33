#include "platform/time/easing.h"

#include <cmath>
#include <numbers>

namespace romp::easing {
namespace {

using std::numbers::pi;

/// The same curve run from its other end.
double mirrored(Easing curve, double t) {
    return 1 - curve(1 - t);
}

/// An in-curve for the first half of the time and the way, and the same curve run from its other end for the second.
double inOut(Easing in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// One curve for the first half of the time and the way, another for the second.
double joined(Easing first, Easing second, double t) {
    return t < 0.5 ? first(2 * t) / 2 : 0.5 + second(2 * t - 1) / 2;
}

/// Goes a tenth of the way back before it sets off.
constexpr double kOvershoot = 1.70158;
/// The in-out curve goes back further, since each half covers only half the way: a tenth of the whole, either side.
constexpr double kWideOvershoot = kOvershoot * 1.525;
/// An elastic swing, as a share of the curve's time.
constexpr double kPeriod = 0.3;
/// The in-out curve swings more slowly, so that each half still shows a swing or two.
constexpr double kSlowPeriod = 0.45;

double back(double t, double overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Swings that grow from nothing to the full change, one every `period` of the time.
double elastic(double t, double period) {
    return inExpo(t) * std::cos((t - 1) * 2 * pi / period);
}

}  // namespace

double linear(double t) {
    return t;
}

double inQuad(double t) {
    return t * t;
}

double inCubic(double t) {
    return t * t * t;
}

double inQuart(double t) {
    return inQuad(t * t);
}

double inQuint(double t) {
    return t * inQuart(t);
}

double inSine(double t) {
    return 1 - std::cos(t * pi / 2);
}

double inExpo(double t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double inCirc(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double inBack(double t) {
    return back(t, kOvershoot);
}

double inElastic(double t) {
    return elastic(t, kPeriod);
}

double inBounce(double t) {
    return mirrored(outBounce, t);
}

double outBounce(double t) {
    // A fall of one time unit and three hops, each half as long as the one before.
    const double time = t * 2.75;
    const auto hop = [time](double top, double halfLength) { return 1 - inQuad(halfLength) + inQuad(time - top); };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5, 0.5);
    if (time < 2.5) return hop(2.25, 0.25);
    return hop(2.625, 0.125);
}

// clang-format off
double outQuad(double t) { return mirrored(inQuad, t); }
double outCubic(double t) { return mirrored(inCubic, t); }
double outQuart(double t) { return mirrored(inQuart, t); }
double outQuint(double t) { return mirrored(inQuint, t); }
double outSine(double t) { return mirrored(inSine, t); }
double outExpo(double t) { return mirrored(inExpo, t); }
double outCirc(double t) { return mirrored(inCirc, t); }
double outBack(double t) { return mirrored(inBack, t); }
double outElastic(double t) { return mirrored(inElastic, t); }

double inOutQuad(double t) { return inOut(inQuad, t); }
double inOutCubic(double t) { return inOut(inCubic, t); }
double inOutQuart(double t) { return inOut(inQuart, t); }
double inOutQuint(double t) { return inOut(inQuint, t); }
double inOutSine(double t) { return inOut(inSine, t); }
double inOutExpo(double t) { return inOut(inExpo, t); }
double inOutCirc(double t) { return inOut(inCirc, t); }
double inOutBack(double t) { return inOut([](double u) { return back(u, kWideOvershoot); }, t); }
double inOutElastic(double t) { return inOut([](double u) { return elastic(u, kSlowPeriod); }, t); }
double inOutBounce(double t) { return inOut(inBounce, t); }
double outInQuad(double t) { return joined(outQuad, inQuad, t); }
// clang-format on

}  // namespace romp::easing
