#pragma once

#include "graphics/Shadow.h"
#include "levels/digging/Beach.h"
#include "platform/core/Cue.h"
#include "platform/display/Owned.h"

namespace romp::digging {

/// A coconut on its way from the palm through the inventory into the rock.
class Coconut {
public:
    enum class State { Hanging, Falling, Flying, Collected, PlacedInRock };

    static constexpr std::string_view kName = "coconut";
    static constexpr double kNormalScale = 0.8;

    Coconut(Beach& beach, Point at, double rotation, double groundY);
    Coconut(const Coconut&) = delete;
    Coconut& operator=(const Coconut&) = delete;

    const Ref<Group>& group() const { return group_.ref(); }
    Shadow& shadow() { return shadow_; }
    double bodyRadius() const { return size_.width / 2 * kNormalScale; }
    State state() const { return state_; }
    bool isOnItsWay() const { return state_ == State::Falling || state_ == State::Flying; }

    /// The name of the hole's symbol that it belongs in.
    const std::string& symbol() const { return symbol_; }
    void markWith(std::string symbol);

    /// It has been knocked loose: once at rest it flies into the inventory.
    void fall(Callback onCollected);
    /// Answers true the first time that it meets the dufus's head on its way down.
    bool bounceOffDufus();
    void placeInRock() { enter(State::PlacedInRock); }

private:
    void enter(State state);
    void watchFall();
    void collect();

    Beach& beach_;
    const double groundY_;
    Owned<Group> group_;
    Ref<DisplayObject> picture_;
    Size size_;
    Shadow shadow_;
    std::string symbol_;
    State state_ = State::Hanging;
    Callback onCollected_;
    Timer watch_;
    int fallingTicks_ = 0;
    int slidingTicks_ = 0;
    bool hitDufus_ = false;
    Cue flight_;
};

}  // namespace romp::digging
