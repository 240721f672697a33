/*
 * Moves properties of display objects towards their end values, tick by tick, and calls back along
 * the way. The list here owns the running tweens, while handles and slots refer to them weakly and
 * cancel by setting a flag. `update` first deals with tweens whose target was removed, then
 * advances the living, and takes the dead out of the list at the end. A tween with `onOutlived`
 * drops its target at the removal and stays only as a timer for its end.
 */
#include "platform/time/Tweens.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"

namespace romp {

void TweenSlots::put(int slot, Tween tween) {
    if (slot < 1) return;
    if (std::cmp_less(slots_.size(), slot)) slots_.resize(slot);
    // The new handle is in place before the old tween is cancelled. Putting the tween that the
    // slot already holds would therefore cancel it.
    std::exchange(slots_[slot - 1], std::move(tween)).cancel();
}

void TweenSlots::cancelAll() {
    for (const Tween& tween : slots_)
        tween.cancel();
    slots_.clear();
}

bool TweenSlots::isActive(int slot) const {
    return slot >= 1 && std::cmp_less_equal(slot, slots_.size()) && slots_[slot - 1].isActive();
}

struct Tweens::Running : Tween::State {
    struct Track {
        double* value;
        double from;
        double to;
    };

    // An outliving tween has no target, so the flag must be tested before the pointer is followed.
    bool isDead() const { return isOver || (!isOutliving && target->isRemoved()); }

    // Takes the start values from the target as it stands, for the properties that have an end
    // value. The tracks point into the target, which `target` keeps alive.
    void sample() {
        const auto track = [this](double& value, std::optional<double> to) {
            if (to) tracks.push_back({&value, value, *to});
        };
        track(target->x, params.x);
        track(target->y, params.y);
        track(target->xScale, params.xScale);
        track(target->yScale, params.yScale);
        track(target->rotation, params.rotation);
        track(target->alpha, params.alpha);
        if (params.fill) {
            track(target->fill.r, params.fill->r);
            track(target->fill.g, params.fill->g);
            track(target->fill.b, params.fill->b);
        }
        isSampled = true;
    }

    Ref<DisplayObject> target;
    TweenTo params;
    double startMs = 0;
    std::int64_t madeInTick = 0;
    bool isSampled = false;
    /// Its target has gone; only its end is still to come.
    bool isOutliving = false;
    std::vector<Track> tracks;
    /// Its completion may be lost without a word.
    bool isForgiven = false;
};

Tweens::Tweens(Clock& clock) : clock_(clock) {}

Tweens::~Tweens() = default;

Tween Tweens::to(DisplayObject& target, TweenTo params) {
    if (target.isRemoved()) {
        if (params.onComplete && params.isAwaited) reportLostCompletion(target);
        if (!params.onOutlived) return {};
        // Nothing moves, but its end is still told when its time is up.
        auto tween = std::make_shared<Running>();
        tween->isOutliving = true;
        // For an outliving tween this is the end: with a delay of 100 and a time of 500, it is 600
        // ms after the clock's `startMs`.
        tween->startMs = clock_.startMs() + params.delay + params.time;
        tween->params.onOutlived = std::move(params.onOutlived);
        running_.push_back(tween);
        return Tween(tween);
    }
    auto tween = std::make_shared<Running>();
    tween->target = target.shared_from_this();
    tween->startMs = clock_.startMs() + params.delay;
    tween->madeInTick = clock_.ticks();
    tween->params = std::move(params);
    running_.push_back(tween);
    return Tween(tween);
}

void Tweens::update() {
    // Keeps the captures of outlived tweens until the function returns, when the list is in order
    // again.
    std::vector<TweenTo> released;
    // Callbacks may append to the list, so the count is taken beforehand and new tweens wait for
    // the next tick. The reference below stays good, since growth moves the pointers and not the
    // tweens.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        Running& tween = *running_[i];
        if (!tween.isOver && !tween.isOutliving && tween.target->isRemoved()) {
            if (tween.params.onComplete && tween.params.isAwaited && !tween.isForgiven)
                reportLostCompletion(*tween.target);
            if (tween.params.onOutlived) outlive(tween, released);
        }
        if (!tween.isDead()) advance(tween);
    }
    // The dead are destroyed only once the list is in order, since their captures may start or cancel tweens.
    std::vector<std::shared_ptr<Running>> dead;
    for (auto& tween : running_) {
        if (tween->isDead()) dead.push_back(std::move(tween));
    }
    std::erase(running_, nullptr);
}

void Tweens::forgiveRemovedTargets() {
    for (const auto& tween : running_) {
        // Outliving tweens have no target left to ask.
        if (tween->target && tween->target->isRemoved()) tween->isForgiven = true;
    }
}

void Tweens::reportLostCompletion(const DisplayObject& target) const {
    if (!lostCompletions_) return;
    const std::string name = target.myName.empty() ? "an object with no name" : target.myName;
    lostCompletions_->report("ERROR: " + name + " was removed while a tween's completion still waited for it");
}

void Tweens::outlive(Running& tween, std::vector<TweenTo>& released) {
    tween.isOutliving = true;
    // Must come before the parameters are swapped out, as it needs their time. From here on
    // `startMs` means the end, as `advance` expects.
    tween.startMs += tween.params.time;
    TweenTo kept{.onOutlived = std::move(tween.params.onOutlived)};
    released.push_back(std::exchange(tween.params, std::move(kept)));
    // The tracks point into the target, which may die with the next line.
    tween.tracks.clear();
    tween.target = nullptr;
}

void Tweens::advance(Running& tween) {
    if (tween.isOutliving) {
        // Its start has been moved to its end.
        if (!clock_.hasReached(tween.startMs)) return;
        tween.isOver = true;
        const Clock::Moment ended(clock_, tween.startMs);
        tween.params.onOutlived();
        return;
    }
    const TweenTo& params = tween.params;
    // One started in this very tick has had no time yet, however long ago it counts from.
    if (tween.madeInTick == clock_.ticks() || !clock_.hasReached(tween.startMs)) return;
    if (!tween.isSampled) {
        // It runs before sampling, so whatever it changes on the target counts as the start. It
        // may also cancel the tween or remove the target, hence the test after it.
        if (params.onStart) {
            const Clock::Moment started(clock_, tween.startMs);
            params.onStart();
        }
        if (tween.isDead()) return;
        tween.sample();
    }
    const double endMs = tween.startMs + params.time;
    const bool isDone = clock_.hasReached(endMs);
    // Lives to the end of the function, so that both the last `onUpdate` and `onComplete` see the
    // end as their moment.
    std::optional<Clock::Moment> ended;
    if (isDone) ended.emplace(clock_, endMs);
    // A time of 0 is done as soon as it starts and so never divides. The clock forgives a little
    // rounding, which could make the elapsed time slightly negative without the `max`. For
    // example, 200 ms into a linear 500 ms the share is 0.4, and a track from 10 to 20 stands at
    // 14.
    const double share = isDone ? 1 : params.ease(std::max(0.0, clock_.nowMs() - tween.startMs) / params.time);
    for (const auto& [value, from, to] : tween.tracks)
        *value = isDone ? to : from + (to - from) * share;
    if (params.onUpdate) params.onUpdate(share);
    if (!isDone || tween.isDead()) return;
    // Set before the call, so that the handle already reads as inactive inside the completion.
    tween.isOver = true;
    if (params.onComplete) params.onComplete();
}

int Tweens::count() const {
    return static_cast<int>(
        std::ranges::count_if(running_, [](const auto& tween) { return !tween->isDead() && !tween->isOutliving; }));
}

}  // namespace romp
