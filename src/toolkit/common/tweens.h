#pragma once

#include <optional>

#include "platform/time/easing.h"
#include "toolkit/common/slots.h"

/// One-shot tweens. All their parameters stand in the same order:
/// - `obj` and the end values;
/// - `dur` in milliseconds, or else `spd`, an amount for each 100 ms from which the duration follows;
/// - `del`, a delay in milliseconds, and `ease`;
/// - `transIndex` and `parentLvl`, the slot (see slots.h);
/// - `start`, called once the delay has passed or, without one, inside the call;
/// - `func`, called at the end. Neither comes once the tween is cancelled or its object removed.
/// `moveXY` and `rotateObj` refuse an object that has already been removed. The fades, scalings and tints take their
/// time on it all the same, and log their end as for one removed on their way.
namespace romp::common {

struct MoveParams {
    ObjRef obj;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> dur;  ///< 500 ms without `spd`.
    std::optional<double> spd;  ///< Content units.
    std::optional<double> del;
    Easing ease = easing::linear;
    int transIndex = kNoSlot;
    int parentLvl = 0;
    Callback start;
    Callback func;
};
void moveXY(const MoveParams& p);

struct ValueParams {
    ObjRef obj;
    double v1 = 0;
    std::optional<double> dur;
    std::optional<double> spd;  ///< Tenths of alpha, or degrees.
    std::optional<double> del;
    Easing ease = easing::linear;
    int transIndex = kNoSlot;
    int parentLvl = 0;
    Callback start;
    Callback func;
};
/// Fades to the alpha `v1`, held within 0 and 1.
void gradualAlpha(const ValueParams& p);
/// Turns to `v1` degrees as a plain number: from 350 to 10 it turns back by 340.
void rotateObj(const ValueParams& p);

struct ScaleParams {
    ObjRef obj;
    std::optional<double> sc;  ///< Both axes; wins over `xSc` and `ySc`.
    std::optional<double> xSc;
    std::optional<double> ySc;
    std::optional<double> dur;  ///< 300 ms without `spd`.
    std::optional<double> spd;  ///< Tenths of scale.
    std::optional<double> del;
    Easing ease = easing::linear;
    int transIndex = kNoSlot;
    int parentLvl = 0;
    Callback start;
    Callback func;
};
void scaleObj(const ScaleParams& p);

struct ColorParams {
    ObjRef obj;
    Color color;                ///< White when a component lies outside 0 to 1.
    std::optional<double> dur;  ///< 250 ms.
    std::optional<double> del;
    Easing ease = easing::linear;
    int transIndex = kNoSlot;
    int parentLvl = 0;
    Callback start;
    Callback func;
};
void gradualColor(const ColorParams& p);

}  // namespace romp::common
