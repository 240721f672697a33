/*
 * Runs the cycle of a station between taps: `startHighlight` opens it to a tap, `acceptTap`
 * decides whether a tap counts, and `engage` makes the station active and closes it again. The
 * star and the hint follow that cycle, with the flags as the record of what is under way.
 * `suggestTap` relies on the last answer of `checkHelp`, so it starts no hint before the first
 * check.
 */
#include "levels/digging/stations/Station.h"

#include "toolkit/common/geometry.h"

namespace romp::digging {
namespace {

/// On a wide screen the range grows by the strip beside the content area.
constexpr double kHelpRange = 900;
constexpr double kHintAboveItem = 60;
constexpr int kScoffOdds = 4;
constexpr double kScoffDelayMs = 600;

}  // namespace

Station::Station(Beach& beach, double centerX, std::span<const Prop> scenery, double starScale)
    : beach_(beach),
      captain_(beach.crew.captain),
      dufus_(beach.crew.dufus),
      centerX_(centerX),
      star_(*beach.backGroup, {.sc = starScale}) {
    beach.props.create(*beach.backGroup, scenery, centerX);
}

void Station::startHighlight() {
    if (isCompleted()) return;
    isReceptive_ = true;
    showHighlight();
}

void Station::stopHighlight() {
    stopHint();
    star_.hide();
    isReceptive_ = false;
}

bool Station::checkHelp() {
    // `leftEdge` is below zero on a wide screen: at -100 the captain counts as near within 1000 of
    // the centre.
    isHelpAllowed_ = std::abs(captain_.x() - centerX_) < kHelpRange - beach_.screen.leftEdge;
    // The exchange clears the flag as it reads it, so walking out of range stops a running hint
    // once and not on every later frame.
    if (!isHelpAllowed_ && std::exchange(isHelpActive_, false)) {
        beach_.level.helpHand.stopHelp({.stopType = HelpType::Tap});
    }
    return isHelpAllowed_;
}

bool Station::acceptTap() {
    if (isCompleted() || !isReceptive_) return false;
    // Comes last because it can make another station put its things away, which a tap refused
    // above must not cause.
    if (beach_.activeStation != this && !beach_.leaveStation()) return false;
    beach_.crew.bodySensor(true);
    return true;
}

void Station::engage() {
    beach_.activeStation = this;
    stopHighlight();
}

void Station::showStar(Point at) {
    star_.show({.x = at.x, .y = at.y});
}

void Station::showStarAtHand(Point at) {
    captain_.shown().bodyGr->insert(star_.emitter());
    showStar(at);
}

void Station::startHint(HelpParams hint) {
    hint.group = beach_.frontGroup.get();
    hint_ = beach_.level.helpHand.startHelp(std::move(hint));
    isHelpActive_ = true;
}

void Station::stopHint() {
    if (std::exchange(isHelpActive_, false)) beach_.level.helpHand.stopHelp();
}

void Station::suggestTap(Point at) {
    if (isHelpAllowed_ && !isHelpActive_) startHint({.x = at.x, .y = at.y});
}

void Station::inviteTap(Point at) {
    if (!beach_.activeStation) suggestTap(at);
}

void Station::scoffAtMiss() {
    beach_.crew.dufusMayScoff(kScoffOdds, kScoffDelayMs);
}

HelpParams Station::dragHint(const DisplayObject& item, Point to) const {
    const Point from = common::XYLocalToGroup(item, beach_.frontGroup);
    return {.x = from.x, .y = from.y - kHintAboveItem, .type = HelpType::Swipe, .finX = to.x, .finY = to.y};
}

}  // namespace romp::digging
