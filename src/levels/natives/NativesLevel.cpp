#include "levels/natives/NativesLevel.h"

#include "game/HelpHand.h"
#include "game/LevelDescription.h"
#include "graphics/CommonGraphics.h"
#include "levels/natives/Jungle.h"
#include "levels/natives/chase/Chase.h"
#include "levels/natives/crew/Steering.h"
#include "levels/natives/layout.h"
#include "levels/natives/scenery/Scenery.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"

namespace romp::natives {
namespace {

constexpr int kLastFrameCount = 50000;
constexpr int kFramesBetweenChecks = 5;
constexpr int kFramesBetweenIdleChecks = 50;

class NativesLevel : public Level, public ChaseEntry {
public:
    explicit NativesLevel(LevelContext& context) : jungle_(context) {
        jungle_.camera.jumpTo(jungle_.crew.girl.shown());
        if (context.toolkit.settings.instantUnlockNextLevel)
            context.gameData.stepUnlockedLevel(context.description.place.id);
        jungle_.sounds.startForest();
        gem_->alpha = 0;
    }

    ~NativesLevel() override { jungle_.level.helpHand.stopHelp({.reset = true}); }

    void onWillShow() override { jungle_.sounds.playSong(); }
    Ref<DisplayObject> curtain() const override { return curtain_; }

    const Chase& chase() const override { return chase_; }

    void startChase() override {
        gem_->alpha = 1;
        chase_.start({.girlAt = jungle_.crew.girl.shown().group->position(),
                      .dufusAt = jungle_.crew.dufus.shown().group->position(),
                      .cameraX = kStationX.back(),
                      .gem = gem_,
                      .curtain = curtain_});
    }

private:
    void onFrame() {
        if (chase_.isStarted()) {
            chase_.update();
            return;
        }
        jungle_.frameCount = jungle_.frameCount % kLastFrameCount + 1;
        if (jungle_.frameCount % kFramesBetweenIdleChecks == 0) jungle_.crew.idleAway();
        if (jungle_.frameCount % kFramesBetweenChecks != 0) return;
        jungle_.crew.update();
        const Walker& girl = jungle_.crew.girl;
        if (girl.isLeading && girl.gait()) jungle_.camera.catchUpWith(girl.shown());
    }

    Jungle jungle_;
    Steering steering_{jungle_};
    Scenery scenery_{jungle_};
    Chase chase_{jungle_};
    /// The yellow gem in the statue's mouth.
    Ref<DisplayObject> gem_ = jungle_.level.graphics.getCommonGraphic(*jungle_.backGroup, "gem_yellow", {5000, -320});
    Ref<Curtain> curtain_ = common::createHideCurtain(jungle_.level.levelGr);
    Subscription frames_ = jungle_.runtime.enterFrame.connect([this] { onFrame(); });
};

}  // namespace

std::unique_ptr<Level> makeNativesLevel(LevelContext& context) {
    return std::make_unique<NativesLevel>(context);
}

}  // namespace romp::natives
