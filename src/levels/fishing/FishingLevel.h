#pragma once

#include "game/Level.h"
#include "levels/fishing/Angling.h"
#include "levels/fishing/Bottle.h"
#include "levels/fishing/BucketGag.h"
#include "levels/fishing/Camera.h"
#include "levels/fishing/Crew.h"
#include "levels/fishing/FishCounter.h"
#include "levels/fishing/FishingContext.h"
#include "levels/fishing/MapScreen.h"
#include "levels/fishing/PacingCaptain.h"
#include "levels/fishing/PacingDufus.h"
#include "levels/fishing/Sea.h"
#include "levels/fishing/Ship.h"
#include "levels/fishing/Shoal.h"

namespace romp::fishing {

/// The first level. The girl fishes from the ship until, after eight fish, a bottle with the treasure map drifts by.
class FishingLevel : public Level {
public:
    explicit FishingLevel(LevelContext& level);
    ~FishingLevel() override;

    void onWillShow() override;

private:
    void startIntro();
    void showMap();
    void win();

    LevelContext& level_;
    // Each thing may refer to those above it.
    FishingContext context_{level_};
    Camera camera_{context_};
    Ship ship_{context_, camera_.world()};
    Sea sea_{context_, camera_.world(), ship_.top()};
    Shoal shoal_{context_, camera_, sea_.shallows()};
    Bottle bottle_{context_, sea_.shallows()};
    Crew crew_{context_, ship_};
    PacingCaptain captain_{context_, crew_.captain};
    PacingDufus dufus_{context_, crew_};
    BucketGag bucketGag_{context_, crew_};
    FishCounter counter_{context_};
    MapScreen mapScreen_{context_};
    Angling angling_;
    TimerSet timers_;
};

}  // namespace romp::fishing
