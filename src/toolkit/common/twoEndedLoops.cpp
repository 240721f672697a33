/*
 * Swings one property of an object between two ends, leg after leg, until a count, a narrowing
 * range, a callback or a removal ends it. `startLoop` makes the loop and runs its first leg. Each
 * leg's completion returns to `onLegComplete`, which asks `loopFunc`, lets `advance` count the
 * leg, and then starts the next one or finishes. If a restoring leg is asked for, it runs before
 * `func` is called.
 */
#include <cmath>
#include <utility>

#include "toolkit/common/SlottedTween.h"
#include "toolkit/common/loops.h"

namespace romp::common {
namespace {

constexpr double kLegMs = 300;
constexpr double kRestoreSpeed = 10;
constexpr double kRestoreScaleMs = 150;

enum class Property { Alpha, Scale, X, Y, Rotation };

/// What tells the five loops apart.
struct LoopKind {
    std::string_view name;
    Property property;
    double speedUnits;  ///< How many units of `spd` make one of the property.
    bool eases;
    bool narrows;
};

constexpr LoopKind kAlphaLoop{"alphaLoop", Property::Alpha, 10, false, false};
constexpr LoopKind kScaleLoop{"scaleLoop", Property::Scale, 100, true, false};
constexpr LoopKind kMoveXLoop{"moveXLoop", Property::X, 1, false, true};
constexpr LoopKind kMoveYLoop{"moveYLoop", Property::Y, 1, true, true};
constexpr LoopKind kRotateLoop{"rotateLoop", Property::Rotation, 1, true, true};

/// A running loop. Only the completion of its present leg holds it, so cancelling that leg ends it.
class TwoEndedLoop : public std::enable_shared_from_this<TwoEndedLoop> {
public:
    TwoEndedLoop(const LoopKind& kind, LoopParams p)
        : kind_(kind), p_(std::move(p)), tween_(SlottedTween::of(kind.name, p_)), rises_(p_.v1 < p_.v2) {
        if (!kind.narrows) p_.decr = 0;
        // The only loop whose leg goes without a word when its object is removed before the end.
        if (kind.property == Property::Scale) tween_.outlivedCaller = {};
        if (p_.times && p_.startDecrRatio && kind.property != Property::Rotation) {
            // With 10 `times` and a ratio of 0.35, three legs run at full width before the
            // narrowing. A ratio that rounds down to 0 still leaves one. Without a ratio the count
            // stays 0, and narrowing begins with the first pair.
            startDecrAtCount_ = std::max(1, static_cast<int>(std::floor(*p_.startDecrRatio * *p_.times)));
        }
    }

    void runLeg() {
        if (!tween_.canRun()) return;
        // `startValue` steers the first leg only; after that the farther end is taken.
        const double end = chooseEnd(std::exchange(p_.startValue, 0));
        TweenTo to = towards(end);
        to.time = tween_.duration(p_.dur, p_.spd, kind_.speedUnits * (end - current()), kLegMs);
        to.delay = std::exchange(p_.del, {}).value_or(0);
        if (kind_.eases) to.ease = p_.ease;
        // The scale loop passes `start` to each leg, the others to the first alone. The delay
        // above is likewise spent on the first leg.
        to.onStart = kind_.property == Property::Scale ? p_.start : std::exchange(p_.start, nullptr);
        to.onComplete = [self = shared_from_this()] { self->onLegComplete(); };
        to.isAwaited = static_cast<bool>(p_.func);
        tween_.run(std::move(to));
    }

private:
    double current() const {
        const DisplayObject& obj = *p_.obj;
        switch (kind_.property) {
            case Property::Alpha: return obj.alpha;
            // When both axes are scaled, x alone decides the end and the time of the leg.
            case Property::Scale: return p_.scaleAxis == Axis::Y ? obj.yScale : obj.xScale;
            case Property::X: return obj.x;
            case Property::Y: return obj.y;
            case Property::Rotation: return obj.rotation;
        }
        return 0;
    }

    TweenTo towards(double end) const {
        switch (kind_.property) {
            case Property::Alpha: return {.alpha = end};
            case Property::X: return {.x = end};
            case Property::Y: return {.y = end};
            case Property::Rotation: return {.rotation = end};
            case Property::Scale: break;
        }
        if (p_.scaleAxis == Axis::X) return {.xScale = end};
        if (p_.scaleAxis == Axis::Y) return {.yScale = end};
        return {.xScale = end, .yScale = end};
    }

    double chooseEnd(int startValue) const {
        if (startValue == 1) return p_.v1;
        if (startValue == 2) return p_.v2;
        // The loop alternates without a direction flag: at 10 with ends 0 and 10, the distances
        // are 10 and 0, so `v1` comes next. Equal distances give `v2`.
        return findDistance(current(), p_.v1) > findDistance(current(), p_.v2) ? p_.v1 : p_.v2;
    }

    void onLegComplete() {
        const auto hold = tween_.hold();
        const bool exits = p_.loopFunc() == LoopAnswer::ExitLoop;
        // A removed object ends the loop without `func`. So does a hold that is already over,
        // unless `loopFunc` has just asked to exit.
        if (p_.obj->isRemoved() || (hold->isOver && !exits)) return;
        if (!exits && advance()) return runLeg();

        hold->isOver = true;
        // The rotation is set at once, not by a leg, and is left alone on ExitLoop. The restoring
        // legs in `finish` run in either case.
        if (!exits && kind_.property == Property::Rotation && p_.restoreToRot) p_.obj->rotation = *p_.restoreToRot;
        finish();
    }

    /// Counts the leg, and answers whether another follows.
    bool advance() {
        const bool endsPair = ++legs_ % 2 == 0;
        // With 3 `times` the count reaches 1, 2 and 3, and the third leg is the last. As the count
        // follows the leg, 0 `times` still runs one.
        if (p_.decr <= 0 || currentRun_ < startDecrAtCount_) return !p_.times || ++currentRun_ < *p_.times;
        if (!endsPair) return true;
        const double step = rises_ ? p_.decr : -p_.decr;
        p_.v1 += step;
        p_.v2 -= step;
        // Once narrowing, the loop no longer looks at `times` but stops when the ends have
        // crossed. Ends 0 and 10 with a `decr` of 2 become 2 and 8, 4 and 6, then 6 and 4, which
        // stops it after six legs.
        return rises_ ? p_.v1 <= p_.v2 : p_.v2 <= p_.v1;
    }

    void finish() {
        if (auto to = restoreLeg()) {
            to->onComplete = p_.func;
            return tween_.run(std::move(*to));
        }
        if (kind_.property == Property::Scale && p_.dontCancelTransAtEnd) p_.obj->keep(tween_.hold());
        call(p_.func);
    }

    std::optional<TweenTo> restoreLeg() const {
        if (kind_.property == Property::Scale && (p_.restoreToScaleX || p_.restoreToScaleY)) {
            return TweenTo{.xScale = p_.restoreToScaleX, .yScale = p_.restoreToScaleY, .time = kRestoreScaleMs};
        }
        std::optional<double> place;
        if (kind_.property == Property::X) place = p_.restoreToX;
        if (kind_.property == Property::Y) place = p_.restoreToY;
        if (!place) return std::nullopt;
        TweenTo to = towards(*place);
        to.time = setDuration(current(), 0, *place, 0, p_.spd.value_or(kRestoreSpeed));
        return to;
    }

    const LoopKind& kind_;
    LoopParams p_;
    // Must stay declared after `p_`, from which it is initialised.
    SlottedTween tween_;
    bool rises_;  ///< `v1` began below `v2`.
    int startDecrAtCount_ = 0;
    int currentRun_ = 0;  ///< Legs at full width.
    unsigned legs_ = 0;
};

void startLoop(const LoopKind& kind, LoopParams p) {
    std::make_shared<TwoEndedLoop>(kind, std::move(p))->runLeg();
}

}  // namespace

void alphaLoop(LoopParams p) {
    p.v1 = inRange(p.v1, 0, 1);
    p.v2 = inRange(p.v2, 0, 1);
    startLoop(kAlphaLoop, std::move(p));
}

void scaleLoop(LoopParams p) {
    startLoop(kScaleLoop, std::move(p));
}

void moveXLoop(LoopParams p) {
    startLoop(kMoveXLoop, std::move(p));
}

void moveYLoop(LoopParams p) {
    startLoop(kMoveYLoop, std::move(p));
}

void rotateLoop(LoopParams p) {
    startLoop(kRotateLoop, std::move(p));
}

}  // namespace romp::common
