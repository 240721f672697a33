/*
 * Keeps a character on his errand until he arrives or the errand is dropped. An order is stored in
 * `errand_`, `pursueErrand` picks a gait for it, and the end of that gait leads to `arrive`, which
 * hands over to the order's callback. `resumeErrand` has to run each frame for an interrupted
 * errand to be taken up again.
 */
#include "levelkits/walking/Walker.h"

#include <utility>

#include "characters/actions/moving.h"

namespace romp {
namespace {

constexpr double kRunDistance = 700;
constexpr double kLongestStopOfWalk = 90;

AnimAnswer stride(Character& character, Gait gait, const GaitParams& params) {
    return gait == Gait::Walk ? walk(character, params) : run(character, params);
}

// With the default bands and a thing at 1500, a character at 1000 goes to 1100, one at 1450 backs
// off to 1300, and one at 1200 stays.
double nearestInBands(double x, double thingX, const Bands& bands) {
    if (x < thingX) return std::clamp(x, thingX - bands.lMax, thingX - bands.lMin);
    if (x > thingX) return std::clamp(x, thingX + bands.rMin, thingX + bands.rMax);
    return x;
}

}  // namespace

bool Walker::moveCharacter(MoveOrder order) {
    if (!order.keepLeader) isLeading = false;
    dropErrand();
    errand_ = std::move(order);
    if (!pursueErrand()) return false;
    call(onSetOff_);
    return true;
}

bool Walker::pursueErrand() {
    const double target = errand_->xTarget;
    const double way = std::abs(x() - target);
    const std::optional<Gait> present = gait();
    // One who is already moving gets no such short cut, however close he is: his gait still has to
    // be brought to an end.
    if (!present && way < errand_->accuracy) {
        arrive();
        return false;
    }

    Gait wanted = errand_->forceMove.value_or(way < kRunDistance ? Gait::Walk : Gait::Run);
    GaitParams params{.toPoint = target,
                      .ignoreStopWalk = errand_->ignoreStop,
                      .ignoreStopRun = errand_->ignoreStop,
                      .stayStillOnStop = errand_->stayStillOnStop,
                      .onComplete = Callback(errandLife_.guard([this] { arrive(); }))};
    if (present && side() == sideTowards(target) && (present == wanted || present == Gait::Run)) {
        // He keeps his stride.
        wanted = *present;
        params.startFr = shown().curAnim->frame;
        params.skipTransition = true;
    }
    stride(character, wanted, params);
    return true;
}

void Walker::arrive() {
    // The flag is cleared as it is read, so there is at most one walk back: a run that ends 120
    // past the target earns it, one that ends 80 past does not.
    if (std::exchange(errand_->undoSkid, false) && std::abs(x() - errand_->xTarget) > kLongestStopOfWalk) {
        errand_->forceMove = Gait::Walk;
        pursueErrand();
        return;
    }
    // Taken out before the errand is destroyed, and called after, so that the callback may give a
    // new order without having it dropped here.
    const Callback onComplete = std::move(errand_->onComplete);
    dropErrand();
    call(onComplete);
}

void Walker::resumeErrand() {
    if (errand_ && (!shown().curAnim || character.curAnimIsIdle())) pursueErrand();
}

void Walker::dropErrand() {
    errand_.reset();
    errandLife_.renew();
}

void Walker::moveNextToObject(const ApproachOrder& order) {
    const double target = nearestInBands(x(), order.x, order.bands);
    const auto faceIt = [this, lookSide = target > order.x ? Side::Left : Side::Right, then = order.onComplete] {
        turn(lookSide);
        call(then, lookSide);
    };
    if (target != x()) {
        moveCharacter(
            {.xTarget = target, .forceMove = order.forceMove, .keepLeader = order.keepLeader, .onComplete = faceIt});
    } else {
        dropErrand();
        faceIt();
    }
}

AnimAnswer Walker::go(Gait gait, Side side) {
    dropErrand();
    return stride(character, gait, {.side = side});
}

void Walker::stopCharacter(std::optional<Side> side, std::optional<Gait> as, const Callback& onComplete) {
    dropErrand();
    const std::optional<Gait> present = gait();
    // With no gait to end, the callback runs at once and `side` is not applied; the turn is for a
    // call without a callback.
    if (!present) return onComplete ? onComplete() : turn(side.value_or(this->side()));

    const StopGaitParams params{.side = side, .onComplete = onComplete};
    as.value_or(*present) == Gait::Walk ? stopWalk(character, params) : stopRun(character, params);
}

}  // namespace romp
