/*
 * Takes a found object from the touch or call to its place on display. A treasure's first touch
 * goes to pay, which saves the find and its coins and hands the figure to collectObject; other
 * finds come through collect or straight to collectObject. That method tells the scene, moves the
 * object into the group it is to fly in and starts the flight, whose end updates the coin display
 * or the inventory. The kit's own completions and sounds are guarded by lifetime_, so a flight
 * that outlasts the kit does not call back into it.
 */
#include "game/kit/LevelKit.h"

#include "game/LevelContext.h"
#include "game/LevelDescription.h"
#include "platform/Runtime.h"
#include "platform/physics/Body.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common.h"

namespace romp {
namespace {

/// Flights end this far inside their corner.
constexpr double kCornerInset = 70;

/// Moves an object to the front of a group. Only its own parent's scale and rotation come along.
void lift(DisplayObject& obj, Group& to) {
    // Taken before the move, since afterwards the object's parent is the new group.
    const Group& from = *obj.parent();
    common::reorderGroup({.group = to, .objToInsert = obj});
    obj.scale(from.xScale * common::sign(obj.xScale), from.yScale);
    obj.rotation += from.rotation;
}

}  // namespace

LevelKit::LevelKit(Toolkit& toolkit, GameData& gameData, const CommonGraphics& graphics, LevelHost& scene,
                   Group& levelGr, const LevelDescription& description)
    : toolkit_(toolkit),
      gameData_(gameData),
      description_(description),
      graphics_(graphics),
      scene_(scene),
      levelGr_(levelGr),
      inventory_(toolkit, graphics, scene.getInventoryGr().get(), description.items),
      sounds_(toolkit.sounds, common::soundsCommonDir,
              {{"collect_treasure", "collect_treasure.mp3"},
               {"collect_inventory", "collect_inventory.mp3"},
               {"collect_gem", "collect_gem.mp3"}}) {
    if (const auto group = scene.getCoinGr())
        coinDisplay_.emplace(toolkit, gameData, graphics, *group, description.hasLightCoinDigits);
}

GroundType LevelKit::getGroundType() const {
    return description_.cast.ground;
}

TreasureMatrix LevelKit::getTreasureExistenseTable(std::optional<int> level) const {
    return {toolkit_.runtime, gameData_.getLevelProgress(level)};
}

Ref<Group> LevelKit::createTreasure(Group& parent, const TreasureParams& params) {
    const TreasureFigure treasure = buildTreasure(graphics_, parent, params);
    treasure.group->onTouch(
        [this, treasure, type = params.type, custom = params.customOnTouch](const TouchEvent& event) {
            if (event.isBegan()) {
                call(custom);
                pay(treasure, type);
            }
            return false;
        });
    treasures_.emplace_back(treasure.group);
    return treasure.group;
}

void LevelKit::pay(const TreasureFigure& treasure, TreasureType type) {
    // The listener goes first, so that another touch during the flight cannot pay again.
    common::removeTouchListener(treasure.group);
    // Read before the coins are added, so that the display rolls from the old total: with 40 coins
    // and a find worth 5 it counts from 40 to 45.
    const int before = gameData_.getCoinsEarned();
    const auto [low, high] = GameData::getTreasureLimits(type);
    // The find and its coins go to the disk together, in one write: a game killed between two writes would keep the
    // find, and a find is not offered again, so its coins would be lost for good.
    gameData_.incrementLevelProgress(1, {}, true);
    gameData_.addCoinsEarned(toolkit_.runtime.random().between(low, high), true);
    gameData_.savePersistentData();
    treasure.onPickUp();
    collectObject({.obj = treasure.group, .type = CollectType::Treasure, .onComplete = lifetime_.guard([this, before] {
                       if (coinDisplay_) coinDisplay_->incrementCoinDisplay(before);
                   })});
}

Cue LevelKit::collect(CollectParams params) {
    Cue cue;
    // The completion runs through the cue, so dropping the cue drops the completion while the
    // flight itself goes on.
    if (params.onComplete) params.onComplete = cue.arm(std::move(params.onComplete));
    collectObject(std::move(params));
    return cue;
}

void LevelKit::collectObject(CollectParams params) {
    scene_.levelOnCollectObject({params.type, params.obj});
    lastCollectObjectTime_ = toolkit_.runtime.nowMs();
    // The scene hears of the find even when the object is already gone, and it may remove the
    // object in answer. There is then no flight and no completion.
    if (!isLive(params.obj)) return;
    if (Body* body = params.obj->body()) body->setActive(false);

    Group* group = params.levelGr ? params.levelGr.get() : &levelGr_;
    std::string_view sound = "collect_gem";
    // Stays empty for a gem, which then spins and fades on the spot.
    std::optional<Point> target;
    if (params.type == CollectType::Treasure) {
        group = scene_.getCoinGr().get();
        sound = "collect_treasure";
        target = {toolkit_.screen.rightEdge - kCornerInset, toolkit_.screen.topEdge + kCornerInset};
        params.skipCenter = true;
    } else if (params.type == CollectType::Inventory) {
        group = scene_.getInventoryGr().get();
        sound = "collect_inventory";
        target = inventory_.corner() - Point{kCornerInset, kCornerInset};
        // The slot is updated before the caller's completion runs, so that completion finds the
        // item already entered.
        params.onComplete = lifetime_.guard([this, id = params.invName, onComplete = params.onComplete] {
            updateInventory({.type = InventoryChange::Add, .id = id});
            call(onComplete);
        });
    }

    if (group) {
        lift(*params.obj, *group);
    } else {
        toolkit_.mOut("ERROR: in LC.collectObject, insertTo is nil");
    }
    startCollectionFlight(std::move(params), target, lifetime_.guard([this, sound] { sounds_.playSound(sound); }));
}

}  // namespace romp
