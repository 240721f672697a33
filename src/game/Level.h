#pragma once

#include "platform/core/Ref.h"

namespace romp {

class DisplayObject;
struct LevelContext;

enum class CollectType { Inventory, Treasure, Gem };

struct CollectEvent {
    CollectType type = CollectType::Inventory;
    Ref<DisplayObject> obj;
};

/// One visit of one level. The game scene owns it: the constructor builds the world into the context's `levelGr`, and
/// the destructor runs first when the scene goes, while the display tree and all of the context still exist.
class Level {
public:
    Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    virtual ~Level() = default;

    /// A full-screen curtain that the scene is to keep above the coins and the inventory.
    virtual Ref<DisplayObject> curtain() const { return nullptr; }
    /// Before and after the scene fades in.
    virtual void onWillShow() {}
    virtual void onDidShow() {}
    /// A collection begins. The kit's `lastCollectObjectTime` is still that of the one before.
    virtual void levelOnCollectObject(const CollectEvent&) {}
};

using LevelFactory = std::function<std::unique_ptr<Level>(LevelContext&)>;

}  // namespace romp
