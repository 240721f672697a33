/*
 * Shows a front native's mouths and moves its irises. Looking is a chain of timers: `lookAnim`
 * drops the old chain, `scheduleLook` waits, and `look` places both irises and schedules the next
 * look with what is left of the parameters. The timers sit in `head_->myTimers`, which
 * `cancelLookTimers` empties as a whole; a face other than the neutral one stops the looking that
 * way.
 */
#include "characters/faces/FrontNativeFace.h"

#include <algorithm>

#include "characters/rigs/RigArt.h"
#include "platform/Runtime.h"
#include "platform/display/Group.h"
#include "toolkit/common/angles.h"

namespace romp {
namespace {

constexpr int kNextLookTimer = 1;
constexpr int kEndTimer = 2;

constexpr double kFollowRadius = 11;
constexpr double kFollowMs = 60;
constexpr double kQuickLookMs = 100;

constexpr double kNoticeStoneMs = 200;
constexpr double kWatchStoneMs = 1200;
constexpr double kSearchMs = 1300;

// The four entries are drawn evenly, so the repeated one makes up half of the looks.
constexpr IrisPlace kIdleLooks[] = {{RandomLook::Max, 0.0},
                                    {0.0, RandomLook::Max},
                                    {RandomLook::Med, RandomLook::Med},
                                    {RandomLook::Med, RandomLook::Med}};

Point drawPlace(const IrisPlace& place, Random& random) {
    const auto along = [&random](const IrisPlace::Axis& axis, bool isX) -> double {
        if (const double* fixed = std::get_if<double>(&axis)) return *fixed;
        if (std::get<RandomLook>(axis) == RandomLook::Med) return random.between(0, 10);
        if (!isX) return random.between(0, 13);
        // Three looks in four go to the negative side, by 1 to 14 units.
        const int sign = random.upTo(4) == 1 ? 1 : -1;
        return sign * random.upTo(14);
    };
    return {along(place.x, true), along(place.y, false)};
}

}  // namespace

FrontNativeFace::FrontNativeFace(Group& headGr, const FrontNativeHeadLayout& layout, const RigArt& art)
    : head_(art.add(headGr, layout.head)), eyeL_(headGr, layout.eyeL, art), eyeR_(headGr, layout.eyeR, art) {
    // All mouths are added now, and `setExpression` only switches their visibility. The layout
    // needs one for `Neutral`, or an expression it does not know would leave the face without a
    // mouth.
    for (const auto& [expression, picture] : layout.mouths) {
        mouths_.emplace_back(expression, art.add(headGr, picture));
    }
}

void FrontNativeFace::setExpression(Expression expression, const ExprParams&) {
    const bool known = std::ranges::any_of(mouths_, [&](const auto& mouth) { return mouth.first == expression; });
    const Expression shown = known ? expression : Expression::Neutral;
    for (const auto& [id, picture] : mouths_) {
        picture->isVisible = id == shown;
    }
    eyeL_.setDizzy(shown == Expression::Dizzy);
    eyeR_.setDizzy(shown == Expression::Dizzy);
    if (shown != Expression::Neutral) cancelLookTimers();
}

void FrontNativeFace::lookAnim(const LookParams& params) {
    cancelLookTimers();
    scheduleLook(params);
}

void FrontNativeFace::cancelLookTimers() {
    head_->myTimers.clear();
}

// Three stages, written last to first because each closure holds the one that follows it. After
// 200 ms the native takes fright and follows the ball for 1200 ms, then looks about quickly for
// 1300 ms, still scared, and at last turns neutral and goes on looking at random.
void FrontNativeFace::onBallLaunch(const Ref<DisplayObject>& ball) {
    const auto calmDown = [this] { lookAnim({.expr = Expression::Neutral}); };
    const auto search = [=, this] { lookAnim({.quickMove = true, .totalTime = kSearchMs, .onComplete = calmDown}); };
    lookAnim({.del = kNoticeStoneMs,
              .expr = Expression::Scared,
              .lookAt = ball,
              .totalTime = kWatchStoneMs,
              .onComplete = search});
}

void FrontNativeFace::scheduleLook(const LookParams& params) {
    if (head_->isRemoved()) return;
    head_->myTimers[kNextLookTimer] = head_->runtime().timers().after(params.del, [this, params] { look(params); });
}

void FrontNativeFace::look(LookParams params) {
    // Taken out of `params` so that it is put on once. A scared face set again at the next look
    // would cancel the end timer. It also has to come before the timers below are set, for the
    // same reason.
    if (params.expr) setExpression(*std::exchange(params.expr, {}), {});
    const Point target = irisTarget(params);
    eyeL_.iris().setPosition(target);
    eyeR_.iris().setPosition(target);
    if (params.singleCall) return call(params.onComplete);

    Runtime& runtime = head_->runtime();
    // Also taken out, or each look would restart the countdown: at 60 ms a look, 1200 ms would
    // never run out.
    if (const auto totalTime = std::exchange(params.totalTime, {})) {
        head_->myTimers[kEndTimer] = runtime.timers().after(*totalTime, [this, onComplete = params.onComplete] {
            // Cancels before the callback, which may start a new chain of its own.
            cancelLookTimers();
            call(onComplete);
        });
    }
    if (isLive(params.lookAt.lock())) {
        // Once the thing is gone, the looks go to random places at the slower pace, or every 100
        // ms with `quickMove`.
        params.del = kFollowMs;
    } else {
        params.del = params.quickMove ? kQuickLookMs : runtime.random().between(500, 1500);
    }
    scheduleLook(params);
}

Point FrontNativeFace::irisTarget(const LookParams& params) const {
    if (const auto thing = params.lookAt.lock(); thing && thing->parent()) {
        // Measured from the left eye alone and used for both, so the irises move in parallel. Only
        // the direction counts: near or far, the iris goes 11 units from the centre.
        const Point seen = eyeL_.group().contentToLocal(thing->parent()->localToContent(thing->position()));
        return common::pointInCircle({.radius = kFollowRadius, .angle = common::angleBetweenPoints(seen, {})});
    }
    Random& random = head_->runtime().random();
    // `upTo` counts from 1, hence the step back to an index from 0 to 3.
    return drawPlace(params.irisAt ? *params.irisAt : kIdleLooks[random.upTo(std::ssize(kIdleLooks)) - 1], random);
}

}  // namespace romp
