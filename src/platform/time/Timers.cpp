/*
 * Fires callbacks on the game clock while the handles own the timers: the list here holds only
 * weak references, so a dropped handle ends its timer without a word to the list. A pass picks the
 * earliest due timer again and again until none is left, then tidies the list. `update` passes
 * over the whole list, `catchUp` only over what was added after the last pass.
 */
#include "platform/time/Timers.h"

#include <algorithm>
#include <utility>

namespace romp {
namespace {

/// Below this a repeating timer means "every tick".
constexpr double kShortestKeptIntervalMs = 10;

}  // namespace

struct Timer::State {
    Callback callback;
    double intervalMs;
    double dueMs;
    /// Negative for a timer that never ends.
    int callsLeft;
};

bool Timer::isPending() const {
    return state_ && state_->callsLeft != 0;
}

Timer& TimerSet::operator[](int slot) {
    // Growth moves the handles, so a reference to one slot may not outlast a call with a higher
    // one. Slot 0 makes `at` throw.
    if (std::cmp_less(numbered_.size(), slot)) numbered_.resize(slot);
    return numbered_.at(slot - 1);
}

void TimerSet::add(Timer timer) {
    std::erase_if(nameless_, [](const Timer& held) { return !held.isPending(); });
    nameless_.push_back(std::move(timer));
}

void TimerSet::clear() {
    // A callback's captures may reach this set again as they die.
    std::exchange(numbered_, {});
    std::exchange(nameless_, {});
}

Timer Timers::every(double intervalMs, Callback callback, int times) {
    auto state = std::make_shared<Timer::State>(
        Timer::State{std::move(callback), intervalMs, clock_.startMs() + intervalMs, times > 0 ? times : -1});
    timers_.push_back(state);
    return Timer(std::move(state));
}

void Timers::update() {
    fire(0);
}

void Timers::catchUp() {
    fire(madeSincePass_);
}

void Timers::fire(size_t first) {
    const size_t madeBefore = timers_.size();
    while (auto timer = nextDue(first, madeBefore)) {
        const double dueMs = timer->dueMs;
        if (timer->callsLeft > 0) --timer->callsLeft;
        // An interval of 10 ms comes due at 10, 20 and 30 ms, so the tick at 33.3 ms fires it
        // three times.
        timer->dueMs =
            timer->intervalMs < kShortestKeptIntervalMs ? clock_.nowMs() + kTickMs : timer->dueMs + timer->intervalMs;
        // A finished timer lets go of its captures, which may hold the handle's owner.
        const Callback callback = timer->callsLeft == 0 ? std::exchange(timer->callback, nullptr) : timer->callback;
        // Now a callback that drops the handle destroys the state at once, and `nextDue` skips it.
        timer.reset();
        if (callback) {
            const Clock::Moment moment(clock_, dueMs);
            callback();
        }
    }
    std::erase_if(timers_, [](const auto& weak) {
        const auto timer = weak.lock();
        return !timer || timer->callsLeft == 0;
    });
    // This counts in the timers that callbacks made during the pass, so `catchUp` leaves them to
    // the next `update`.
    madeSincePass_ = timers_.size();
}

std::shared_ptr<Timer::State> Timers::nextDue(size_t first, size_t end) const {
    std::shared_ptr<Timer::State> earliest;
    for (size_t i = first; i < end; ++i) {
        auto timer = timers_[i].lock();
        if (!timer || timer->callsLeft == 0 || !clock_.hasReached(timer->dueMs)) continue;
        // On equal times the one made first wins.
        if (!earliest || timer->dueMs < earliest->dueMs) earliest = std::move(timer);
    }
    return earliest;
}

int Timers::count() const {
    return static_cast<int>(std::ranges::count_if(timers_, [](const auto& weak) {
        const auto timer = weak.lock();
        return timer && timer->callsLeft != 0;
    }));
}

}  // namespace romp
