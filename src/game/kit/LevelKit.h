#pragma once

#include "game/kit/CoinDisplay.h"
#include "game/kit/Inventory.h"
#include "game/kit/collection.h"
#include "game/kit/treasures.h"
#include "platform/core/Cue.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Owned.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {

class LevelHost;
struct LevelDescription;

/// What every level shares about things that are found: treasures, their flight, the coins and the inventory. The game
/// scene makes one for each visit. The treasures it makes leave the display when it goes, and what it flies calls back
/// into it only while it lives, so it may go before or after the level's display tree.
class LevelKit {
public:
    LevelKit(Toolkit& toolkit, GameData& gameData, const CommonGraphics& graphics, LevelHost& scene, Group& levelGr,
             const LevelDescription& description);

    GroundType getGroundType() const;
    Inventory& inventory() { return inventory_; }
    void updateInventory(const InventoryUpdate& update) { inventory_.updateInventory(update); }

    /// Of the level with that number, or of the current one. Ask once, while building.
    TreasureMatrix getTreasureExistenseTable(std::optional<int> level = {}) const;
    /// A sparkling treasure that pays a find and its coins at the first touch, and flies to the coin display.
    Ref<Group> createTreasure(Group& parent, const TreasureParams& params);
    /// Tells the level, then flies the object to where its kind belongs. It stays there, invisible.
    /// Its completion runs only while the returned handle is held.
    [[nodiscard]] Cue collect(CollectParams params);
    /// For a collection with no completion, or one guarded by its owner's own `Lifetime`.
    void collectObject(CollectParams params);
    /// Rolls the coin display up from `from` to the coins earned; nothing on a level without one.
    void incrementCoinDisplay(int from) {
        if (coinDisplay_) coinDisplay_->incrementCoinDisplay(from);
    }
    /// On the game clock; long ago before the first collection.
    double lastCollectObjectTime() const { return lastCollectObjectTime_; }

private:
    void pay(const TreasureFigure& treasure, TreasureType type);

    Toolkit& toolkit_;
    GameData& gameData_;
    const LevelDescription& description_;
    const CommonGraphics& graphics_;
    LevelHost& scene_;
    Group& levelGr_;
    Inventory inventory_;
    std::optional<CoinDisplay> coinDisplay_;
    SoundsTable sounds_;
    double lastCollectObjectTime_ = -10000;
    std::vector<Owned<Group>> treasures_;
    Lifetime lifetime_;
};

}  // namespace romp
