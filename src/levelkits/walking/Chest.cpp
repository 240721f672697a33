/*
 * Shows a chest whose lid opens by a cross-fade and whose prize then rises, pauses and is handed
 * to the level kit for collection. The steps are chained by completion callbacks: open fades the
 * lids, raisePrize moves the prize, and a short timer starts the collection, 150 + 600 + 130 = 880
 * ms after open. A prize must be given to hold before open is called, since the later steps use it
 * unchecked.
 */
#include "levelkits/walking/Chest.h"

#include "game/LevelContext.h"
#include "game/kit/LevelKit.h"
#include "levelkits/walking/invisibles.h"
#include "toolkit/common.h"

namespace romp {
namespace {

constexpr double kLidMs = 150;
constexpr double kRiseMs = 600;
constexpr double kPauseAtTopMs = 130;

}  // namespace

Chest::Chest(StationStage& stage, Point at, double scale)
    : stage_(stage),
      group_(stage.charLayer.addGroup(at)),
      closedLid_(stage.standing(*group_, "chest_top_closed", {-4, -278})),
      openLid_(stage.standing(*group_, "chest_top_open", {-2, -278})),
      box_(stage.standing(*group_, "chest")),
      hasp_(stage.standing(*group_, "chest_locker_hold", {-14, -130})) {
    group_->scale(scale);
    group_->isVisible = false;
    // Both lids are there from the start; the open one waits at alpha 0 for the cross-fade.
    openLid_->alpha = 0;
}

Size Chest::boxSize() const {
    return {common::ws(box_), common::hs(box_)};
}

void Chest::hold(Prize prize) {
    prize_ = std::move(prize);
    prize_.obj->isVisible = false;
    placeBehind(*prize_.obj, *box_);
}

void Chest::open(Callback onCollected) {
    stage_.playSound("chest_open");
    hasp_->isVisible = false;
    common::gradualAlpha({.obj = closedLid_, .v1 = 0, .dur = kLidMs, .transIndex = common::alphaTransIndex});
    common::gradualAlpha(
        {.obj = openLid_, .v1 = 1, .dur = kLidMs, .transIndex = common::alphaTransIndex, .func = [this, onCollected] {
             raisePrize(onCollected);
         }});
}

void Chest::raisePrize(const Callback& onCollected) {
    // Takes its own copy of the callback, because it runs from a timer long after raisePrize has
    // returned.
    const auto collect = [this, onCollected] {
        flight_ = stage_.level.kit.collect({.obj = prize_.obj,
                                            .type = prize_.type,
                                            .invName = prize_.invName,
                                            .invRot = prize_.invRot,
                                            .onComplete = onCollected});
    };
    prize_.obj->isVisible = true;
    if (prize_.popsAtOnce) stage_.playSound(prize_.popSound);
    common::moveXY({.obj = prize_.obj,
                    .y = prize_.riseToY,
                    .dur = kRiseMs,
                    .ease = easing::inQuad,
                    .transIndex = common::moveYTransIndex,
                    .func = [this, collect] {
                        if (!prize_.popsAtOnce) stage_.playSound(prize_.popSound);
                        // The timer belongs to the prize itself, so the pause is counted on the
                        // object that is about to fly.
                        prize_.obj->after(kPauseAtTopMs, collect);
                    }});
}

}  // namespace romp
