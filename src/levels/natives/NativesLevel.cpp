/*
 * Joins the jungle's parts into a level and shares out the frames between them. A frame goes to
 * the stations or, once the statue's alarm has called `startChase`, to the chase until that is
 * won. Collected objects come in separately and only stir the crew.
 */
#include "levels/natives/NativesLevel.h"

#include "game/HelpHand.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "levels/natives/Jungle.h"
#include "levels/natives/chase/Chase.h"
#include "levels/natives/crew/Steering.h"
#include "levels/natives/scenery/Scenery.h"
#include "levels/natives/stations/Stations.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"

namespace romp::natives {
namespace {

constexpr int kLastFrameCount = 50000;

class NativesLevel : public Level, public ChaseEntry {
public:
    explicit NativesLevel(LevelContext& context) : jungle_(context) {
        // The body runs once the members are all built, so the girl is already there to be shown.
        jungle_.camera.jumpTo(jungle_.crew.girl.shown());
        if (context.toolkit.settings.instantUnlockNextLevel)
            context.gameData.stepUnlockedLevel(context.description.place.id);
        jungle_.sounds.startForest();
    }

    // Runs before the members are destroyed, so the hand can still be reached through `jungle_`.
    ~NativesLevel() override { jungle_.level.helpHand.stopHelp({.reset = true}); }

    void onWillShow() override { jungle_.sounds.playSong(); }
    Ref<DisplayObject> curtain() const override { return jungle_.curtain; }
    const Chase& chase() const override { return chase_; }
    int frameCount() const override { return jungle_.frameCount; }

    void levelOnCollectObject(const CollectEvent& event) override {
        constexpr double kTreasuresApartMs = 2000;
        switch (event.type) {
            case CollectType::Gem: break;
            case CollectType::Treasure:
                // A treasure that comes within 2000 ms of the last collected object gets no smile,
                // so a quick series does not bring one for each piece.
                if (jungle_.runtime.nowMs() - jungle_.level.kit.lastCollectObjectTime() > kTreasuresApartMs)
                    jungle_.crew.smile();
                break;
            case CollectType::Inventory: jungle_.crew.cheer(); break;
        }
    }

private:
    /// The statue's alarm hands the level over to the chase.
    void startChase() {
        const StatueStation& statue = stations_.statue();
        const Walker& girl = jungle_.crew.girl;
        const Walker& dufus = jungle_.crew.dufus;
        // Without a scene from the statue, the places where the two stand now are used instead.
        chase_.start({.girlAt = statue.scene() ? statue.scene()->girl : girl.shown().group->position(),
                      .dufusAt = statue.scene() ? statue.scene()->dufus : dufus.shown().group->position(),
                      .cameraX = StatueStation::kCenterX,
                      .gem = statue.gem()});
    }

    void onFrame() {
        // The chase has the frames to itself until the gem has flown; in the moments before the map, the jungle's
        // own work takes up again where it stopped.
        if (chase_.isStarted() && chase_.state() != ChaseState::Won) {
            chase_.update();
            return;
        }
        // At the end of the range, 50000 % 50000 + 1 gives 1, so 0 is seen only before the first
        // frame.
        jungle_.frameCount = jungle_.frameCount % kLastFrameCount + 1;
        stations_.update();
    }

    // The order of these members matters: the parts below are given the jungle, so it is built
    // first and goes last. The chase's destructor still needs the crew's characters.
    Jungle jungle_;
    Steering steering_{jungle_};
    Scenery scenery_{jungle_};
    // The callback uses `chase_`, which is built after this, so it must not be called while
    // `Stations` is being constructed.
    Stations stations_{jungle_, [this] { startChase(); }};
    Chase chase_{jungle_};
    // Comes last, so that no frame arrives before the other members exist, and the subscription is
    // the first to go.
    Subscription frames_ = jungle_.runtime.enterFrame.connect([this] { onFrame(); });
};

}  // namespace

std::unique_ptr<Level> makeNativesLevel(LevelContext& context) {
    return std::make_unique<NativesLevel>(context);
}

}  // namespace romp::natives
