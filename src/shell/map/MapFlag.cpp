/*
 * Moves a flag over the map, either one route step a frame or in a single flight. The frame
 * listener runs from construction on and calls `step`, which returns at once when no route is
 * left; `finishWalk` drives the same `step` in a loop, so the callbacks run in the same order.
 */
#include "shell/map/MapFlag.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/display/Group.h"
#include "sheets/Sheet.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

// A foot at (500, 900) puts the group at (582, 725).
constexpr Point kFromFoot{82, -175};
constexpr Point kPolePlace{-60, 75};
constexpr double kLeanDegrees = 20;
constexpr int kXSlot = 1;
constexpr int kYSlot = 2;

double flightMs(Point way) {
    // One millisecond a unit within limits: 50 units take 500 ms, 500 take 600 and 2000 take 1000.
    return std::clamp(std::hypot(way.x, way.y), 400.0, 900.0) + 100;
}

}  // namespace

MapFlag::MapFlag(Group& parent, const Sheet& mapSheet, Point place)
    : group_(parent.addGroup(place + kFromFoot)), frames_(parent.runtime().enterFrame.connect([this] { step(); })) {
    group_->myName = "mapFlag";
    group_->rotation = kLeanDegrees;
    Sheet(parent.runtime(), "s_sea_shipAndMore_sprite").createSprite(group_, "flag")->play();
    // Turned back by the group's own angle, so that the pole keeps its drawn angle while the flag
    // leans.
    mapSheet.createSingleObj(group_, "flag_pilar", kPolePlace)->rotation = -kLeanDegrees;
}

void MapFlag::walk(std::vector<Step> route) {
    route_ = std::move(route);
    nextStep_ = 0;
}

void MapFlag::finishWalk() {
    while (isWalking())
        step();
}

void MapFlag::step() {
    if (!isWalking()) return;
    // Advances before the callback runs, so `isWalking` is already false in the last step's
    // callback.
    const Step& next = route_[nextStep_++];
    group_->setPosition(next.place + kFromFoot);
    call(next.onReached);
}

void MapFlag::flyTo(Point place, Callback onLanded) {
    const Point to = place + kFromFoot;
    const double dur = flightMs(to - group_->position());
    // The two axes differ in their easing, which bends the flight.
    common::moveXY({.obj = group_, .x = to.x, .dur = dur, .ease = easing::outQuad, .transIndex = kXSlot});
    common::moveXY({.obj = group_,
                    .y = to.y,
                    .dur = dur,
                    .ease = easing::inQuad,
                    .transIndex = kYSlot,
                    .func = std::move(onLanded)});
}

}  // namespace romp
