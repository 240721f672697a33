#pragma once

#include "characters/Character.h"
#include "platform/core/Lifetime.h"

namespace romp {

struct MoveOrder {
    double xTarget = 0;
    std::optional<Gait> forceMove;  ///< by the distance when absent
    double accuracy = 60;           ///< a character who stands closer than this stays where he is
    bool ignoreStop = false;        ///< `onComplete` comes in mid-stride
    bool keepLeader = false;
    bool undoSkid = false;         ///< he walks back when the end of a run carries him well past the target
    bool stayStillOnStop = false;  ///< the end of a run does not carry him on
    Callback onComplete;
};

/// The stretches to the left and the right of a thing in which a character stands next to it, as distances from it.
struct Bands {
    double lMax = 400;
    double lMin = 200;
    double rMin = 200;
    double rMax = 400;

    static constexpr Bands between(double nearest, double farthest) { return {farthest, nearest, nearest, farthest}; }
};

struct ApproachOrder {
    double x = 0;
    Bands bands;
    std::optional<Gait> forceMove;
    bool keepLeader = false;
    std::function<void(Side lookSide)> onComplete;
};

/// A character who walks a level and is sent on errands. Stations wait for his arrival, so an errand that some other
/// reaction interrupts or holds up is taken up again; only a new errand or `dropErrand` ends it early.
class Walker {
public:
    /// `onSetOff` is told of every errand that moves him.
    Walker(Character& walker, Callback onSetOff) : character(walker), onSetOff_(std::move(onSetOff)) {}

    Character& character;
    /// The player steers him.
    bool isLeading = false;

    Posture& shown() const { return character.getActive(); }
    double x() const { return shown().group->x; }
    Side side() const { return shown().side; }
    Side sideTowards(double otherX) const { return x() < otherX ? Side::Right : Side::Left; }
    /// Absent while he stands or comes to a stop.
    std::optional<Gait> gait() const { return character.isMoving(true); }

    void turn(Side side) { character.setActive(side, {.doRandomAnim = true}); }
    /// Answers false when he is there already; `onComplete` has then run.
    bool moveCharacter(MoveOrder order);
    /// Goes to the nearest place within the bands, and faces the thing.
    void moveNextToObject(const ApproachOrder& order);
    /// Sets off with no end in view, in place of any errand.
    AnimAnswer go(Gait gait, Side side);
    /// Ends a walk or run, and any errand. `as` picks the stop of the other gait.
    void stopCharacter(std::optional<Side> side = {}, std::optional<Gait> as = {}, const Callback& onComplete = {});
    void dropErrand();

    /// Once a frame.
    void resumeErrand();

private:
    bool pursueErrand();
    void arrive();

    Callback onSetOff_;
    std::optional<MoveOrder> errand_;
    Lifetime errandLife_;
};

}  // namespace romp
