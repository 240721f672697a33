/*
 * Draws a padlock on a chest and plays its opening as a chain in which the end of one step starts
 * the next: unlockWith flies the key over, slideKeyIn pushes it in behind a mask, turnKey turns it
 * with the lock. The key and the callback are stored between steps, so one unlocking runs at a
 * time.
 */
#include "levels/digging/stations/Padlock.h"

#include "game/kit/LevelKit.h"
#include "levelkits/walking/invisibles.h"
#include "levels/digging/layout.h"
#include "platform/display/Mask.h"
#include "toolkit/common.h"

namespace romp::digging {
namespace {

using namespace common;

constexpr double kScale = 1.1;
/// From the chest's base.
constexpr Point kKeyAtLock{80, -75};
constexpr Point kKeyMaskOffset{-53, -18};
constexpr double kKeyDepth = 100;
// Less than the 1000 ms of the turn, so onOpen_ runs while the lock is still bouncing.
constexpr double kOpensAfterMs = 750;

}  // namespace

Padlock::Padlock(Beach& beach, const Chest& chest)
    : beach_(beach), chest_(*chest.group()), group_(chest_.addGroup({-15, -200})), pivot_(group_->addGroup({-33, 45})) {
    group_->scale(kScale);
    beach.props.picture(*pivot_, "lock", {33, 33});
    beach.props.picture(*group_, "lock_u", {0, 23});
    beach.props.picture(chest_, "lock_cap", {-11, -210})->scale(1.2);
}

void Padlock::rattle() {
    rotateLoop({.obj = *group_, .v1 = 7, .v2 = -7, .dur = 80, .transIndex = rotTransIndex, .decr = 2});
    beach_.sounds.playSound("lock_error");
}

void Padlock::unlockWith(const Ref<Group>& key, Callback onOpen) {
    key_ = key;
    onOpen_ = std::move(onOpen);
    placeInFrontOf(*key, chest_);
    const Point atLock = chest_.position() + kKeyAtLock;
    rotateObj({.obj = key, .v1 = 6, .dur = 150, .transIndex = rotTransIndex});
    moveXY({.obj = key, .x = atLock.x, .y = atLock.y, .dur = 200, .transIndex = moveTransIndex});
    // The move lasts the same 200 ms and the rotation 150, so the key has arrived when this
    // callback starts the next step.
    scaleObj({.obj = key, .sc = 0.6, .dur = 200, .transIndex = scTransIndex, .func = lifetime_.guard([this] {
                  slideKeyIn();
              })});
}

void Padlock::slideKeyIn() {
    beach_.sounds.playSound("chest_unlock");
    beach_.level.kit.updateInventory({.type = InventoryChange::Remove, .id = "key"});
    // Ends a rattle that may still be swinging; the rotation is then reset because cancelling can
    // leave the lock tilted.
    group_->transitions.cancelAll();
    group_->rotation = 0;

    // The mask keeps its own size and stays upright, whatever the key's.
    key_->setMask(std::make_shared<Mask>(beach_.runtime, kLevelDir + "chestKey_mask.jpg"));
    key_->maskX = kKeyMaskOffset.x;
    key_->maskY = kKeyMaskOffset.y;
    // With the key at scale 0.6 and rotation 6, the mask gets about 1.67 and -6, which cancel out.
    key_->maskScaleX = 1 / key_->xScale;
    key_->maskScaleY = 1 / key_->yScale;
    key_->maskRotation = -key_->rotation;
    // Moves the picture inside the group, not the group: the mask sits on the group and must stay
    // still while the key slides under it.
    moveXY({.obj = key_->child(1),
            .x = -kKeyDepth,
            .y = 0,
            .dur = 250,
            .ease = easing::inQuad,
            .transIndex = moveTransIndex,
            .func = lifetime_.guard([this] { turnKey(); })});
}

void Padlock::turnKey() {
    reorderGroup({.group = pivot_, .objToInsert = key_});
    // The key now hangs inside the lock and the chest, so their scales are divided out.
    key_->scale(1 / (kScale * Chest::kScale));
    rotateObj({.obj = pivot_, .v1 = 40, .dur = 1000, .ease = easing::outBounce, .transIndex = rotTransIndex});
    group_->after(kOpensAfterMs, onOpen_);
}

}  // namespace romp::digging
