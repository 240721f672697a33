/*
 * Moves the ship right by a fixed step each frame up to its target, with a larger step and perhaps
 * one jump forward once shipArriveAtRock() is called.
 */
#include "levels/digging/scenery/Ship.h"

#include "levels/digging/layout.h"
#include "toolkit/common/geometry.h"

namespace romp::digging {
namespace {

constexpr double kStartX = 1700;
constexpr double kTargetX = kRockX + 600;
constexpr double kAboveSea = 290;
// Content units a frame.
constexpr double kDriftSpeed = 2.5;
constexpr double kHurrySpeed = 3.5;

}  // namespace

Ship::Ship(Beach& beach, double seaY)
    : screen_(beach.screen), group_(beach.camera.layer(Layer::Ship).addGroup({kStartX, seaY - kAboveSea})) {
    // Mirrors the children too, so the flag's negative x scale turns it back.
    group_->xScale = -1;
    beach.props.picture(*group_, "ship_back");

    const Sheet flagSheet(beach.runtime, "s_flag_and_more");
    const auto pole = flagSheet.createSingleObj(group_, "pilar", {12, -205});
    pole->anchorY = 1;
    pole->scale(0.25, 0.45);
    const auto flag = flagSheet.createSprite(group_, "flag", {-73, -230});
    flag->scale(-0.65, 0.65);
    flag->play();
}

void Ship::drift() {
    if (group_->x < kTargetX) group_->x += askedToArriveAtRock_ ? kHurrySpeed : kDriftSpeed;
}

void Ship::shipArriveAtRock() {
    if (std::exchange(askedToArriveAtRock_, true)) return;
    const double justOutOfSight = screen_.leftEdge - 0.7 * common::ws(group_);
    // Never moves it backwards: with justOutOfSight at -300, a ship at -900 jumps 600 on, and one
    // at 200 stays.
    group_->x += std::max(0.0, justOutOfSight - group_->localToContent().x);
}

}  // namespace romp::digging
