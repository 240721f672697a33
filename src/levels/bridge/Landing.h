#pragma once

#include "game/LevelContext.h"
#include "levels/bridge/BalloonFlight.h"
#include "levels/bridge/Crossings.h"
#include "levels/bridge/Entrance.h"
#include "levels/bridge/Flow.h"
#include "levels/bridge/Stage.h"
#include "platform/core/Cue.h"

namespace romp::bridge {

/// The end of a crossing: the glide down onto the far rock, then back to the entrance for the next pirate, or, after
/// the fourth, the gem's ending and the map.
class Landing {
public:
    Landing(LevelContext& context, Stage& stage, Flow& flow, Crossings& crossings, Entrance& entrance,
            BalloonFlight& flight);

    void startLanding();

private:
    void onCrossed();
    void startGemFinale();
    void turnToGem(Pirate& pirate);

    LevelContext& level_;
    Stage& stage_;
    Flow& flow_;
    Crossings& crossings_;
    Entrance& entrance_;
    BalloonFlight& flight_;
    Cue curtain_;
    Cue gemFlight_;
};

}  // namespace romp::bridge
