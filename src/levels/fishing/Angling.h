#pragma once

#include "levels/fishing/FishingGirl.h"
#include "levels/fishing/Rod.h"

namespace romp::fishing {

class Bottle;
class Camera;
class Crew;
class Fish;
class FishCounter;
class PacingDufus;
class Shoal;

/// All that takes part in a catch, beside the girl and her rod.
struct AnglingParams {
    Camera& camera;
    Crew& crew;
    PacingDufus& dufus;
    Shoal& shoal;
    Bottle& bottle;
    FishCounter& counter;
    /// The girl holds the bottle, and the camera has closed in on it.
    Callback onBottleLanded;
};

/// The game itself: a cast takes what is within reach, and the frames of the rod time all that follows.
class Angling {
public:
    Angling(FishingContext& context, AnglingParams params);

private:
    /// Where a fish on the line is bound, and how the camera shows it.
    enum class Landing { Deck, Head, HeadCloseUp };

    void castRod();
    void startCatch(Rod::Move move, Rod::FrameListener listener);
    void onEmptyFrame(int frame, bool ended);

    /// The fish is gone before the move is over, so later frames must leave it alone.
    void onFishFrame(int frame);
    void onFishLeavesWater();
    void tossFish();
    void onFishCatchEnded();

    void onBottleFrame(int frame);
    void handBottleOver();

    FishingContext& context_;
    const AnglingParams scene_;
    Rod rod_;
    FishingGirl girl_;
    /// The fish on the hook; null once it is tossed.
    Fish* fish_ = nullptr;
    Landing landing_ = Landing::Deck;
    Timer timer_;
};

}  // namespace romp::fishing
