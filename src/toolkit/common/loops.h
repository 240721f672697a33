#pragma once

#include <optional>
#include <type_traits>

#include "platform/time/easing.h"
#include "toolkit/common/maths.h"
#include "toolkit/common/slots.h"

/// Tweens that repeat, one leg after another in one slot. The parameters that they share with the one-shot tweens
/// (tweens.h) stand in the same order. `func` runs only when a loop ends by itself, not when its slot is cancelled or
/// taken.
namespace romp::common {

enum class LoopAnswer { GoOn, ExitLoop };

/// Called after each leg. It may answer a LoopAnswer, or nothing to go on.
class LoopFunc {
public:
    LoopFunc() = default;

    template <std::invocable Function>
    requires(!std::is_same_v<Function, LoopFunc>) LoopFunc(Function function) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function>>) {
            function_ = [callback = Callback(std::move(function))] {
                call(callback);
                return LoopAnswer::GoOn;
            };
        } else {
            function_ = std::move(function);
        }
    }

    LoopAnswer operator()() const { return function_ ? function_() : LoopAnswer::GoOn; }

private:
    std::function<LoopAnswer()> function_;
};

/// For the loops that go back and forth between two ends.
struct LoopParams {
    ObjRef obj;
    double v1 = 0;
    double v2 = 0;
    std::optional<double> dur;     ///< Of one leg; 300 ms without `spd`.
    std::optional<double> spd;     ///< Content units, degrees, tenths of alpha or hundredths of scale.
    std::optional<double> del;     ///< Before the first leg only.
    Easing ease = easing::linear;  ///< `alphaLoop` and `moveXLoop` are always linear.
    int transIndex = kNoSlot;
    int parentLvl = 0;
    std::optional<int> times;  ///< One-way legs; endless when absent.
    int startValue = 0;        ///< 1 or 2: the end to go to first. Otherwise the farther one, `v2` on a tie.

    /// Moves and rotations: each end closes in by this much after every second leg, until the ends cross.
    double decr = 0;
    /// Moves: the share of `times` that is run at full width first.
    std::optional<double> startDecrRatio;
    /// Moves: where a last leg goes, at `spd` or 10.
    std::optional<double> restoreToX;
    std::optional<double> restoreToY;
    /// Rotations: set at once at the end, unless `loopFunc` ended the loop.
    std::optional<double> restoreToRot;
    /// Scales: where a last leg of 150 ms goes.
    std::optional<double> restoreToScaleX;
    std::optional<double> restoreToScaleY;
    Axis scaleAxis = Axis::Both;
    /// Scales: the slot counts as active after the end, until it is cancelled.
    bool dontCancelTransAtEnd = false;

    Callback start;  ///< Before the first leg; `scaleLoop` calls it before every leg.
    LoopFunc loopFunc;
    Callback func;
};
void alphaLoop(LoopParams p);
void scaleLoop(LoopParams p);
void moveXLoop(LoopParams p);
void moveYLoop(LoopParams p);
void rotateLoop(LoopParams p);

struct SwingParams {
    ObjRef obj;
    double v1 = 0;
    std::optional<double> v2;      ///< -`v1`
    std::optional<double> center;  ///< Midway between the ends.
    std::optional<double> dur;     ///< Of each of a swing's four legs; 400 ms.
    std::optional<double> del;
    int transIndex = kNoSlot;
    int parentLvl = 0;
    std::optional<int> times;  ///< Whole swings; endless when absent.
    Callback loopFunc;         ///< Each time the pendulum sets out from the centre.
    Callback func;
};
/// A pendulum.
void swingLoop(SwingParams p);

struct SpinParams {
    ObjRef obj;
    std::optional<double> dur;  ///< Of one turn.
    std::optional<double> spd;  ///< Degrees.
    std::optional<double> del;
    int transIndex = kNoSlot;
    int parentLvl = 0;
    Direction dir = Direction::Decr;
};
void rotateInfinitely(SpinParams p);

struct CrossingParams {
    using Limit = std::function<std::optional<double>(DisplayObject&)>;

    ObjRef obj;
    std::optional<double> y1;  ///< Each crossing's y lies between these; unchanged when absent.
    std::optional<double> y2;
    double spd1 = 0;  ///< Each crossing's speed lies between these.
    std::optional<double> spd2;
    std::optional<double> del;   ///< The first delay, with `keepStartValues`.
    std::optional<double> del1;  ///< Each crossing's delay lies between these.
    std::optional<double> del2;
    int transIndex = kNoSlot;  ///< Without a slot there is one crossing only.
    int parentLvl = 0;
    Direction dir = Direction::Incr;
    double safeArea = 20;          ///< How far beyond the visible edges it turns.
    bool randFlip = false;         ///< Mirrors the object at random before each crossing.
    bool keepStartValues = false;  ///< The first crossing starts where the object is.
    Limit getLeftLimit;            ///< The turning places, instead of the visible edges.
    Limit getRightLimit;
    LoopFunc loopFunc;
    Callback func;
};
/// Crosses the screen again and again, like a passing fish.
void moveXAndReappearLoop(CrossingParams p);

}  // namespace romp::common
