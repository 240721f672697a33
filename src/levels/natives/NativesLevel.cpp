#include "levels/natives/NativesLevel.h"

#include "game/HelpHand.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "levels/natives/Jungle.h"
#include "levels/natives/crew/Steering.h"
#include "levels/natives/scenery/Scenery.h"
#include "levels/natives/stations/Stations.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"

namespace romp::natives {
namespace {

constexpr int kLastFrameCount = 50000;

class NativesLevel : public Level {
public:
    explicit NativesLevel(LevelContext& context) : jungle_(context) {
        jungle_.camera.jumpTo(jungle_.crew.girl.shown());
        if (context.toolkit.settings.instantUnlockNextLevel)
            context.gameData.stepUnlockedLevel(context.description.place.id);
        jungle_.sounds.startForest();
    }

    ~NativesLevel() override { jungle_.level.helpHand.stopHelp({.reset = true}); }

    void onWillShow() override { jungle_.sounds.playSong(); }
    Ref<DisplayObject> curtain() const override { return jungle_.curtain; }

    void levelOnCollectObject(const CollectEvent& event) override {
        constexpr double kTreasuresApartMs = 2000;
        switch (event.type) {
            case CollectType::Gem: break;
            case CollectType::Treasure:
                if (jungle_.runtime.nowMs() - jungle_.level.kit.lastCollectObjectTime() > kTreasuresApartMs)
                    jungle_.crew.smile();
                break;
            case CollectType::Inventory: jungle_.crew.cheer(); break;
        }
    }

private:
    void onFrame() {
        jungle_.frameCount = jungle_.frameCount % kLastFrameCount + 1;
        stations_.update();
    }

    Jungle jungle_;
    Steering steering_{jungle_};
    Scenery scenery_{jungle_};
    // The chase takes over once the statue's alarm has gone off.
    Stations stations_{jungle_, {}};
    Subscription frames_ = jungle_.runtime.enterFrame.connect([this] { onFrame(); });
};

}  // namespace

std::unique_ptr<Level> makeNativesLevel(LevelContext& context) {
    return std::make_unique<NativesLevel>(context);
}

}  // namespace romp::natives
