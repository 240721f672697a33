#pragma once

#include <functional>

#include "game/LevelContext.h"
#include "levels/bridge/Crossings.h"
#include "levels/bridge/Flow.h"
#include "levels/bridge/Stage.h"
#include "platform/core/Cue.h"

namespace romp::bridge {

/// The volcano's entrance, where the pirates who have not yet crossed wait and the player picks the next one. It makes
/// the crew, each with the button that picks it.
class Entrance {
public:
    /// `onPicked` sets up the crossing, as the curtain opens over the bridge.
    Entrance(LevelContext& context, Stage& stage, Flow& flow, Crossings& crossings, std::function<void()> onPicked);

    /// At the level's start the entrance zooms in and the pirates walk in; after a crossing it is there at once.
    void showBridgeEntrance(bool opening);

private:
    void createCrew();
    void hideBridgeEntrance();
    void showPickHint();
    void onPick(Pirate& pirate);
    void pickCharacter(Pirate& pirate);

    LevelContext& level_;
    Stage& stage_;
    Flow& flow_;
    Crossings& crossings_;
    std::function<void()> onPicked_;
    Cue curtain_;
    bool pickFlag_ = false;
};

}  // namespace romp::bridge
