#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/time/Timer.h"

namespace romp {
class BombHandler;
class SeaObject;
class Timers;
}  // namespace romp

namespace romp::seaOctopus {

/// At the wreck the camera stands and the ship cannot jump, so a child whose bombs are all gone would be stuck: once
/// none is held or still in the air, the voyage goes back a moment later, to sail the last bombs again.
class OutOfBombs {
public:
    OutOfBombs(Timers& timers, const BombHandler& handler, const std::vector<std::unique_ptr<SeaObject>>& objects,
               Callback goBack);

    /// Each frame: `atWreck` while the ship stands before the wreck, whole, with the gem still in the sail.
    void step(bool atWreck);
    void cancel() { wait_.cancel(); }

private:
    bool bombInTheAir() const;

    Timers& timers_;
    const BombHandler& handler_;
    const std::vector<std::unique_ptr<SeaObject>>& objects_;
    Callback goBack_;
    Timer wait_;
};

}  // namespace romp::seaOctopus
