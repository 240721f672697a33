#pragma once

#include "levels/fishing/fishFlights.h"
#include "platform/time/Timer.h"

namespace romp::fishing {

class Crew;
struct FishingContext;

/// The dufus's round: to and fro on the main deck, where at one end he is in the way of the flying fish.
class PacingDufus {
public:
    PacingDufus(FishingContext& context, Crew& crew) : context_(context), crew_(crew) {}

    /// Starts the round, or takes it up again. It goes on until the map shows.
    void dufusPace(bool afterFish = false);

    /// Answers whether he is in that fish's way. If so, he stays there until it has come and gone.
    bool standsInWayOf(const Fish& fish);
    /// Tosses such a fish onto his head. `onGone` comes when it has fallen off again, and may destroy it.
    void takeOnHead(Fish& fish, Callback onGone);

private:
    /// A fish that sits on his head.
    struct Rider {
        Fish* fish = nullptr;
        Callback onGone;
    };

    void walkTo(double x);
    void flinch();
    void dropRider(FallOff way);

    FishingContext& context_;
    Crew& crew_;
    Timer timer_;
    bool allowFishOnHead_ = false;
    /// The last fish that he waits for.
    const Fish* fishOnHead_ = nullptr;
    Rider rider_;
};

}  // namespace romp::fishing
