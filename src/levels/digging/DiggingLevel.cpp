/*
 * Ties the level together: on each frame it updates the scenery, steering, crew, spyglass, camera
 * and stations, which all work on the shared `Beach`. Collected treasures and items become smiles
 * and cheers. The stations form a chain in which later ones are given the earlier ones that they
 * depend on, and the busy one is known through `beach_.activeStation`.
 */
#include "levels/digging/DiggingLevel.h"

#include <array>

#include "game/HelpHand.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "levels/digging/Beach.h"
#include "levels/digging/crew/Steering.h"
#include "levels/digging/scenery/Scenery.h"
#include "levels/digging/stations/BarrelStation.h"
#include "levels/digging/stations/CoconutStation.h"
#include "levels/digging/stations/LockedChestStation.h"
#include "levels/digging/stations/RockStation.h"
#include "levels/digging/stations/RopeStation.h"
#include "levels/digging/stations/SwordStation.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"

namespace romp::digging {
namespace {

constexpr int kLastFrameCount = 10000;
constexpr int kFramesBetweenHelpChecks = 10;
/// Treasures that follow each other more closely get one smile between them.
constexpr double kBetweenSmilesMs = 2000;

class DiggingLevel : public Level {
public:
    explicit DiggingLevel(LevelContext& context) : beach_(context) {
        beach_.camera.jumpTo(beach_.crew.captain.shown());
        beach_.crew.startOpening();
        if (context.toolkit.settings.instantUnlockNextLevel)
            context.gameData.stepUnlockedLevel(context.description.place.id);
    }

    ~DiggingLevel() override { beach_.level.helpHand.stopHelp({.reset = true}); }

    void onWillShow() override { beach_.sounds.playSong(); }

    void levelOnCollectObject(const CollectEvent& event) override {
        if (event.type == CollectType::Treasure) {
            const double sinceLastMs = beach_.runtime.nowMs() - beach_.level.kit.lastCollectObjectTime();
            if (sinceLastMs > kBetweenSmilesMs) beach_.crew.smile();
        } else if (event.type == CollectType::Inventory) {
            // A coconut is cheered only once `areAllDown` is true, so a set of them earns no cheer
            // for the early ones. An item that is not a coconut is cheered at once.
            if (!coconuts_.holds(*event.obj) || coconuts_.areAllDown()) beach_.crew.cheer();
        }
    }

private:
    void onFrame() {
        // Runs 1, 2 and so on to 10000, then 1 again. As 10000 is a multiple of 10, the help
        // checks stay ten frames apart across the restart.
        beach_.frameCount = beach_.frameCount % kLastFrameCount + 1;
        scenery_.update();
        if (beach_.frameCount % kFramesBetweenHelpChecks == 0) checkHelp();
        steering_.update();
        beach_.crew.update();
        beach_.spyglass.update();
        moveCamera();
        for (Station* station : stations_)
            station->checkFrame();
    }

    void checkHelp() {
        bool isStationInRange = false;
        // `|=` asks every station even after one has answered true, where `||` would leave the
        // later ones unchecked.
        for (Station* station : stations_)
            isStationInRange |= station->checkHelp();
        steering_.checkHelp(isStationInRange);
    }

    void moveCamera() {
        const Station* const active = beach_.activeStation;
        const Walker& captain = beach_.crew.captain;
        // Pans once, when another station becomes active. While the same one stays active, a
        // leading captain on the move can still draw the camera along.
        if (std::exchange(noticedStation_, active) != active && active) {
            beach_.camera.panTo(active->centerX());
        } else if (captain.isLeading && captain.gait()) {
            beach_.camera.catchUpWith(captain.shown());
        }
    }

    // Each member is declared after those it refers to. The rock, for example, needs the coconuts
    // and the scenery's ship.
    Beach beach_;
    Steering steering_{beach_};
    Scenery scenery_{beach_};

    // In the order in which they are solved.
    BarrelStation barrel_{beach_};
    LockedChestStation lockedChest_{beach_, barrel_};
    SwordStation sword_{beach_, lockedChest_};
    RopeStation rope_{beach_, lockedChest_, sword_};
    CoconutStation coconuts_{beach_, rope_};
    RockStation rock_{beach_, coconuts_, scenery_.ship()};
    const std::array<Station*, 6> stations_{&lockedChest_, &barrel_, &sword_, &rope_, &coconuts_, &rock_};

    const Station* noticedStation_ = nullptr;
    // Declared last, so frames arrive only after all else is built and stop before any of it is
    // destroyed.
    Subscription frames_ = beach_.runtime.enterFrame.connect([this] { onFrame(); });
};

}  // namespace

std::unique_ptr<Level> makeDiggingLevel(LevelContext& context) {
    return std::make_unique<DiggingLevel>(context);
}

}  // namespace romp::digging
