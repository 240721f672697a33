/*
 * Builds a chest from separate pictures in one group, opens it by fading one lid into the other,
 * then lifts the prize out and sends it to the inventory. hold() must come before open(), because
 * opening leads to raisePrize(), which moves and collects the stored prize.
 */
#include "levels/digging/stations/Chest.h"

#include "game/kit/LevelKit.h"
#include "toolkit/common.h"

namespace romp::digging {
namespace {

constexpr double kLidMs = 150;
constexpr double kRiseMs = 600;
constexpr double kPauseAtTopMs = 130;

}  // namespace

Chest::Chest(Beach& beach, Point at)
    : beach_(beach),
      group_(beach.charLayer.addGroup(at)),
      closedLid_(beach.props.standing(*group_, "chest_top_closed", {-4, -278})),
      openLid_(beach.props.standing(*group_, "chest_top_open", {-2, -278})),
      box_(beach.props.standing(*group_, "chest")),
      hasp_(beach.props.standing(*group_, "chest_locker_hold", {-14, -130})) {
    group_->scale(kScale);
    group_->isVisible = false;
    openLid_->alpha = 0;
}

Size Chest::boxSize() const {
    return {common::ws(box_), common::hs(box_)};
}

// The prize waits unseen behind the front of the box, so that on its way up it seems to come out
// of the chest.
void Chest::hold(Prize prize) {
    prize_ = std::move(prize);
    prize_.obj->isVisible = false;
    placeBehind(*prize_.obj, *box_);
}

void Chest::open(Callback onCollected) {
    beach_.sounds.playSound("chest_open");
    hasp_->isVisible = false;
    common::gradualAlpha({.obj = closedLid_, .v1 = 0, .dur = kLidMs, .transIndex = common::alphaTransIndex});
    // Both fades run side by side for 150 ms, but this one alone carries the callback, so the
    // prize is raised once, when the open lid is fully shown.
    common::gradualAlpha(
        {.obj = openLid_, .v1 = 1, .dur = kLidMs, .transIndex = common::alphaTransIndex, .func = [this, onCollected] {
             raisePrize(onCollected);
         }});
}

void Chest::raisePrize(const Callback& onCollected) {
    const auto collect = [this, onCollected] {
        beach_.level.kit.collectObject(
            {.obj = prize_.obj, .invName = prize_.invName, .invRot = prize_.invRot, .onComplete = onCollected});
    };
    prize_.obj->isVisible = true;
    // The sound plays once per prize: here as the rise begins, or else 600 ms later at the top.
    if (prize_.popsAtOnce) beach_.sounds.playSound("won_obj_out");
    common::moveXY({.obj = prize_.obj,
                    .y = prize_.riseToY,
                    .dur = kRiseMs,
                    .ease = easing::inQuad,
                    .transIndex = common::moveYTransIndex,
                    .func = [this, collect] {
                        if (!prize_.popsAtOnce) beach_.sounds.playSound("won_obj_out");
                        prize_.obj->after(kPauseAtTopMs, collect);
                    }});
}

}  // namespace romp::digging
