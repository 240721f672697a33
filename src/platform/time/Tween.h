#pragma once

#include <memory>
#include <vector>

namespace romp {

/// Refers to a running tween without owning it: a tween belongs to its target and dies with it.
class Tween {
public:
    /// What every kind of tween has in common. Whoever runs it skips and drops it once `isOver` is set.
    struct State {
        bool isOver = false;
    };

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    /// Leaves the target where it is; no callback of the tween comes any more.
    void cancel() const {
        if (const auto state = state_.lock()) state->isOver = true;
    }
    /// True while it waits or runs; false already inside its completion.
    bool isActive() const {
        const auto state = state_.lock();
        return state && !state->isOver;
    }

private:
    std::weak_ptr<State> state_;
};

/// The numbered tween slots of a display object, counted from 1.
class TweenSlots {
public:
    /// Cancels what the slot held and stores the new tween.
    void put(int slot, Tween tween);
    void cancel(int slot) { put(slot, {}); }
    void cancelAll();
    bool isActive(int slot) const;

private:
    std::vector<Tween> slots_;
};

}  // namespace romp
