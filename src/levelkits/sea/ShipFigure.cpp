/*
 * Builds the ship as one group, so that hull, sails, flag, crew and anchor move together. The
 * pieces are added from back to front, and each is also listed in parts_ with its resting place in
 * the ship's coordinates, in that same order.
 */
#include "levelkits/sea/ShipFigure.h"

#include <span>

#include "levelkits/sea/SeaContext.h"
#include "sheets/Sheet.h"
#include "toolkit/common/loops.h"

namespace romp {
namespace {

struct PartPlace {
    const char* frame;
    Point position;
};
// In drawing order, in the ship's own coordinates; the crew stands between the low sail and the rear of the hull.
constexpr PartPlace kBehindCrew[] = {{"ship_back", {-19, 155}}, {"sail_bot", {-5, -27}}};
constexpr PartPlace kBeforeCrew[] = {
    {"ship_rear", {-142, 37}}, {"ship_mid", {-40, 112}}, {"sail_top", {-32, -174}}, {"ship_front_bot", {107, 126}},
    {"ship_front", {140, 70}}, {"ship_bot", {-19, 173}}, {"ropes", {10, -25}},
};
constexpr Point kFlag{60, -250};
constexpr Point kAnchor{120, 32};
constexpr double kShipBackStretch = 1.3;
constexpr double kAnchorSwing = 2;
constexpr double kAnchorLegMs = 1000;

}  // namespace

ShipFigure::ShipFigure(SeaContext& sea, Group& insertTo, const Sheet& mainSheet, const Sheet& crewSheet, Point position)
    : group_(insertTo.addGroup(position)) {
    Group& ship = *group_;
    ship.myName = "ship";
    const auto flag = mainSheet.createSprite(ship, "flag", kFlag);
    flag->setSequence("animateFlag");
    flag->play();
    parts_.push_back({flag, kFlag});
    const auto addParts = [&](std::span<const PartPlace> places) {
        for (const PartPlace& place : places) {
            const auto picture = mainSheet.createSingleObj(ship, place.frame, place.position);
            picture->myName = place.frame;
            parts_.push_back({picture, place.position});
        }
    };
    addParts(kBehindCrew);
    // Index 1 is "ship_back", since the flag took 0; a part added ahead of it would shift this.
    // Only the height is stretched.
    parts_[1].picture->scale(1, kShipBackStretch);
    // The crew keeps a reference to `progress`, so later changes to it show in the captain's next
    // idle.
    crew_.emplace(sea, ship, crewSheet, progress);
    for (const ShipChar who : {ShipChar::Captain, ShipChar::Granny, ShipChar::Dufus}) {
        // Read while the crew has only just been placed, before a hop can move anyone, so this is
        // the resting place.
        const Sprite& member = crew_->member(who);
        parts_.push_back({crew_->member(who).shared_from_this(), member.position(), 0, true});
    }
    addParts(kBeforeCrew);

    const auto anchor = mainSheet.createSingleObj(ship, "anchor");
    // Makes kAnchor the anchor's top edge, from which it then hangs and swings.
    anchor->anchorY = 0;
    anchor->setPosition(kAnchor);
    parts_.push_back({anchor, kAnchor});
    common::swingLoop({.obj = anchor, .v1 = kAnchorSwing, .dur = kAnchorLegMs, .transIndex = 1});
}

}  // namespace romp
