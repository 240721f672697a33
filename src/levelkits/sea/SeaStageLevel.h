#pragma once

#include "game/Level.h"
#include "levelkits/sea/SeaLevelContext.h"
#include "levelkits/sea/SeaStage.h"
#include "platform/display/Owned.h"

namespace romp {

/// What a sea level makes first, in the order it must: its context, its sky behind the camera's layers, then its
/// stage. All that the level itself makes comes after them and goes before them, so the stage outlives it. The curtain
/// over a return to a checkpoint and the song are the stage's.
template <typename Context>
class SeaStageLevel : public Level {
public:
    Ref<DisplayObject> curtain() const override { return stage_.curtain(); }
    void onWillShow() override { stage_.playSong(); }

protected:
    /// `makeSky` puts the level's sky into the level's group.
    SeaStageLevel(LevelContext& level, Ref<Group> (*makeSky)(SeaLevelContext&), SeaStageParams params)
        : level_(level), context_(level), sky_(makeSky(context_)), stage_(context_, params) {}

    LevelContext& level_;
    Context context_;
    Owned<Group> sky_;
    SeaStage stage_;
};

}  // namespace romp
