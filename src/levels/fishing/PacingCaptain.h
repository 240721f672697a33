#pragma once

#include "platform/time/Timer.h"

namespace romp {
class Character;
}

namespace romp::fishing {

struct FishingContext;

/// The captain's round: to and fro on the upper deck, with now and then a look through his spyglass.
class PacingCaptain {
public:
    PacingCaptain(FishingContext& context, Character& captain) : context_(context), captain_(captain) {}

    /// Starts the round, which goes on until the map shows.
    void lookOut(bool skipSound = false);

private:
    void captainPace(bool fromBino);

    FishingContext& context_;
    Character& captain_;
    Timer timer_;
};

}  // namespace romp::fishing
