#pragma once

#include <memory>
#include <vector>

namespace romp {

/// Owns one pending timer: destroying, cancelling or overwriting the handle cancels it, also from its own callback.
class [[nodiscard]] Timer {
public:
    struct State;

    Timer() = default;
    explicit Timer(std::shared_ptr<State> state) : state_(std::move(state)) {}
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    void cancel() { state_.reset(); }
    /// Whether it will fire again; false already inside its last call.
    bool isPending() const;

private:
    std::shared_ptr<State> state_;
};

/// Owns any number of timers: numbered ones, which replace each other, and nameless ones, which all run their course.
class TimerSet {
public:
    /// The timer in a slot, counted from 1.
    Timer& operator[](int slot);
    void add(Timer timer);
    void clear();

private:
    std::vector<Timer> numbered_;
    std::vector<Timer> nameless_;
};

}  // namespace romp
