/*
 * Shows the player a gesture with a pointing hand, one hint at a time. startHelp stores the
 * parameters and schedules show, which plays a tap or walks the legs of a swipe; endShow then
 * fades the hand, asks the callbacks and schedules the next show. The pending delay lives in
 * timer_ and a running move in its own tween slot, so fadeOut can break this cycle at either
 * point. Hints are numbered, and a handle acts on the hand only while its number is the running
 * one.
 */
#include "game/HelpHand.h"

#include "platform/Runtime.h"
#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/particles/Emitter.h"
#include "toolkit/common.h"

namespace romp {
namespace {

constexpr int kAlphaSlot = 1;
constexpr int kMoveSlot = 2;
constexpr double kFadeMs = 100;

/// Gives a swipe without an end the end that its direction and length lead to.
void fixEnd(HelpParams& hint) {
    // One given coordinate is enough to count as an end; legs fills in the other from the start.
    // Otherwise x 100 and dist 400 give finX 500 to the right and -300 to the left.
    if (hint.finX || hint.finY) return;
    switch (hint.subType) {
        case HelpDirection::Right: hint.finX = hint.x + hint.dist; break;
        case HelpDirection::Left: hint.finX = hint.x - hint.dist; break;
        case HelpDirection::Down: hint.finY = hint.y + hint.dist; break;
        case HelpDirection::Up: hint.finY = hint.y - hint.dist; break;
    }
}

void run(Emitter& emitter) {
    emitter.stop();
    emitter.start();
    emitter.isVisible = true;
}

}  // namespace

Hint& Hint::operator=(Hint&& other) noexcept {
    if (this != &other) {
        // When a handle is overwritten by startHelp's answer, the new hint already runs: with id 3
        // here and runningHint_ at 4, stop leaves the hand alone.
        stop();
        hand_ = std::move(other.hand_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Hint::stop() {
    const auto hand = hand_.lock();
    const std::uint64_t id = std::exchange(id_, 0);
    if (!hand || id == 0 || id != (*hand)->runningHint_) return;
    (*hand)->fadeOut();
    (*hand)->dropCallbacks();
}

HelpHand::HelpHand(Group& home, bool enabled) : home_(home), enabled_(enabled) {
    build();
}

HelpHand::~HelpHand() {
    hand_->removeSelf();
}

void HelpHand::build() {
    hand_ = home_.addGroup();
    hand_->myName = "helpHand";
    hand_->alpha = 0;
    tapEmitter_ = hand_->add<Emitter>("js_help_tap.json");
    swipeEmitter_ = hand_->add<Emitter>("js_help_swipe.json");
    hideEmitters();
    hand_->add<Image>(common::levelsDir + "help_hand.png", 170.0, 248.0)->setAnchor(0.38, 0.1);  // The fingertip.
}

Hint HelpHand::startHelp(HelpParams params) {
    if (!enabled_) return {};
    timer_.cancel();
    const HelpParams defaults;
    if (params.firstDelay < 0) params.firstDelay = defaults.firstDelay;
    if (params.delay < 0) params.delay = defaults.delay;
    // From here on stayDur has a value, which show and legs rely on when they dereference it.
    if (!params.stayDur) params.stayDur = params.type == HelpType::Tap ? 400 : 200;
    if (params.type == HelpType::Swipe) fixEnd(params);
    hintGroup_ = GroupRef(params.group);
    hint_ = std::move(params);
    runningHint_ = ++lastHint_;
    Hint started(self_, runningHint_);
    if (hint_.loops == 0) return started;

    const double delay = hint_.firstDelayAsNormal ? hint_.delay : hint_.firstDelay;
    if (delay == 0 && !hint_.firstDelayAsNormal) {
        show();
    } else {
        // fadeOut cancels timer_, so it must come before wait; the other way round the hint would
        // never show.
        fadeOut();
        wait(delay, [this] { show(); });
    }
    return started;
}

void HelpHand::stopHelp(StopHelpParams params) {
    if (!enabled_) return;
    if (params.reset) {
        timer_.cancel();
        hand_->transitions.cancelAll();
        hideEmitters();
        if (isLive(hand_)) common::reorderGroup({.group = home_, .objToInsert = hand_});
        dropCallbacks();
    } else if (!params.stopType || *params.stopType == hint_.type) {
        fadeOut();
        dropCallbacks();
    }
}

Point HelpHand::getHelpHandPosition() const {
    return hand_->position();
}

void HelpHand::show() {
    // Ends the hint without calling onLoop or onLoopsEnded and without planning another show.
    if (hintGroup_ && hintGroup_->isRemoved()) return;
    // A group that the hand was lent to has taken it along.
    if (hand_->isRemoved()) build();
    // With loops 2 the shows leave 1 and then 0, at which endShow finishes; kForever is negative
    // and is never counted down.
    if (hint_.loops > 0) --hint_.loops;

    if (hintGroup_) hintGroup_->insert(hand_);
    hand_->toFront();
    hand_->setPosition({hint_.x, hint_.y});
    hand_->transitions.cancel(kMoveSlot);
    hideEmitters();
    // The gesture runs and counts as a loop even when the condition keeps the hand transparent.
    if (const auto condition = hint_.showOnCondition; !condition || condition()) {
        common::gradualAlpha({.obj = hand_, .v1 = 1, .dur = kFadeMs, .transIndex = kAlphaSlot});
    }
    if (hint_.type != HelpType::Tap) return moveAlong(legs());
    run(*tapEmitter_);
    wait(*hint_.stayDur, [this] { endShow(); });
}

// With x 100, y 200 and the default distances and pauses, SwipeSling goes to 100, 600 for 50 ms,
// back to 100, 200 for 200 ms, on to 500, 200 for 50 ms and back again for 200 ms.
std::vector<HelpHand::Leg> HelpHand::legs() const {
    const Point start{hint_.x, hint_.y};
    const Leg right{start + Point{hint_.distX, 0}, hint_.intermStayDur};
    const Leg down{start + Point{0, hint_.distY}, hint_.intermStayDur};
    const Leg back{start, *hint_.stayDur};
    switch (hint_.type) {
        case HelpType::SwipeXReturn: return {right, back};
        case HelpType::SwipeYReturn: return {down, back};
        case HelpType::SwipeSling: return {down, back, right, back};
        default: return {{{hint_.finX.value_or(start.x), hint_.finY.value_or(start.y)}, *hint_.stayDur}};
    }
}

// Plays the first leg and hands on a copy of the rest once the move and its pause are over; an
// empty list means the gesture is done.
void HelpHand::moveAlong(std::vector<Leg> legs) {
    if (legs.empty()) return endShow();
    if (hand_->isRemoved()) return;
    const Leg leg = legs.front();
    legs.erase(legs.begin());
    swipeEmitter_->rotation = toDegrees(std::atan2(leg.to.y - hand_->y, leg.to.x - hand_->x));
    run(*swipeEmitter_);
    common::moveXY({.obj = hand_,
                    .x = leg.to.x,
                    .y = leg.to.y,
                    .spd = hint_.spd,
                    .ease = easing::outSine,
                    .transIndex = kMoveSlot,
                    .func = [this, leg, legs] { wait(leg.pauseMs, [this, legs] { moveAlong(legs); }); }});
}

void HelpHand::endShow() {
    fadeOut();
    // Copies, since either callback may start another hint, or end the level and the scene with this hand.
    const auto onLoop = hint_.onLoop;
    const auto onLoopsEnded = hint_.onLoopsEnded;
    const std::weak_ptr<HelpHand*> alive = self_;
    const auto ending = runningHint_;
    // The last loop ends the hint without asking onLoop, and an answer of stop ends it early;
    // onLoopsEnded is called in both cases.
    const HelpLoopAnswer answer = hint_.loops == 0 ? HelpLoopAnswer{.stop = true}
                                  : onLoop         ? onLoop()
                                                   : HelpLoopAnswer{};
    if (answer.stop) call(onLoopsEnded);
    if (alive.expired()) return;
    if (answer.stop) {
        // A different number means that a callback has started another hint, whose own callbacks
        // must stay.
        if (runningHint_ == ending) dropCallbacks();
        return;
    }
    hint_.x = answer.x.value_or(hint_.x);
    hint_.y = answer.y.value_or(hint_.y);
    wait(hint_.delay, [this] { show(); });
}

void HelpHand::fadeOut() {
    // Done first, so that the pending step is called off even when the hand has been removed.
    timer_.cancel();
    if (hand_->isRemoved()) return;
    hand_->transitions.cancel(kMoveSlot);
    common::gradualAlpha(
        {.obj = hand_, .v1 = 0, .dur = kFadeMs, .transIndex = kAlphaSlot, .func = [this] { hideEmitters(); }});
}

void HelpHand::hideEmitters() {
    for (Emitter* emitter : {tapEmitter_.get(), swipeEmitter_.get()}) {
        emitter->stop();
        emitter->isVisible = false;
    }
}

void HelpHand::dropCallbacks() {
    runningHint_ = 0;
    hint_.showOnCondition = nullptr;
    hint_.onLoop = nullptr;
    hint_.onLoopsEnded = nullptr;
}

void HelpHand::wait(double delayMs, Callback next) {
    timer_ = home_.runtime().timers().after(delayMs, std::move(next));
}

}  // namespace romp
