/*
 * Turns swipes on an invisible surface over the whole row into walking, running and stopping the
 * girl. The listener reports a signed step, whose sign gives the side and whose size gives the
 * gait; the end of the swipe stops a stride that was begun here. At a station the finger must
 * first pass a small slack, and the station is told before she goes. While she strides, a repeated
 * check stops her near the screen limit and brings her back inside.
 */
#include "levels/natives/crew/Steering.h"

#include "characters/actions/moving.h"
#include "characters/screenLimits.h"
#include "levels/natives/stations/Station.h"
#include "toolkit/widgets/buttons.h"

namespace romp::natives {
namespace {

constexpr double kSensitivity = 450;
constexpr double kWalkRatio = 0.13;
constexpr double kRunRatio = 0.6;
constexpr int kFramesBetweenLimitChecks = 10;
/// At a station a finger must move this far before it walks the girl away.
constexpr double kStationSlack = 10;
/// The walk surface reaches this far above and below the screen.
constexpr double kExtraHeight = 30;

}  // namespace

Steering::Steering(Jungle& jungle) : jungle_(jungle), girl_(jungle.crew.girl) {
    const double width = jungle.camera.rowWidth(Layer::Action);
    // Reaches half a screen past either end of the row. With alpha 0 it takes touches only because
    // it is marked as hit-testable.
    const auto surface = common::createButton(*jungle.backGroup, {.rect = true,
                                                                  .x = width / 2,
                                                                  .w = width + jungle.screen.screenW,
                                                                  .h = jungle.screen.screenH + 2 * kExtraHeight,
                                                                  .alpha = 0,
                                                                  .isHitTestable = true});
    surface->myName = "walkBut";
    swipe_ = controls::addSwipeListener(
        surface, {.axisX = SwipeAxis{.sensitivity = kSensitivity, .steps = {kWalkRatio, kRunRatio}},
                  .skipCancelIfNotAllowed = true,
                  .checkAllowed = [this] { return isSwipeAllowed(); },
                  .onStateChange = [this](const SwipeStateEvent& event) { onSwipeStateChange(event); }});
}

bool Steering::isSwipeAllowed() const {
    const std::string doing = girl_.character.getAnimId();
    return doing != "slingshot1" && doing != "slingshot3";
}

void Steering::onSwipeStateChange(const SwipeStateEvent& event) {
    using Change = SwipeStateEvent::ChangeType;
    // Handled before walkEnabled is looked at, so that the end of a swipe stops the stride even if
    // walking has been switched off meanwhile.
    if (event.changeType == Change::Ended) {
        const Ref<Animation>& anim = girl_.shown().curAnim;
        if (anim && anim->stopOnSwipeEnd) girl_.stopCharacter();
        return;
    }
    if (event.changeType != Change::Moved || !jungle_.walkEnabled) return;
    if (Station* station = jungle_.curStation) {
        if (std::abs(event.movedX) < kStationSlack) return;
        station->onTouchWalk();
    }
    steer(event.stepX);
}

// Steps from -1 to 1 stop her, 2 walks her to the right and -3 runs her to the left.
void Steering::steer(int step) {
    girl_.isLeading = true;
    if (std::abs(step) <= 1) {
        if (girl_.gait()) girl_.stopCharacter();
        return;
    }
    const Gait gait = std::abs(step) == 2 ? Gait::Walk : Gait::Run;
    const Side side = step < 0 ? Side::Left : Side::Right;
    if (isCharApproachingScreenLimit(girl_.character, {.stepX = step})) return;
    // Without this, a finger that keeps moving would start the same stride over and over.
    if (girl_.gait() == gait && girl_.side() == side) return;

    if (const AnimAnswer stride = girl_.go(gait, side)) {
        stride->stopOnSwipeEnd = true;
        stride->addCustomEvent(Frames::every(kFramesBetweenLimitChecks), [this] { watchScreenLimit(); });
    }
}

void Steering::watchScreenLimit() {
    if (!isCharApproachingScreenLimit(girl_.character, {.stepX = girl_.shown().sign})) return;
    // The way back waits in the stop's callback, so that it does not compete with the stride.
    girl_.stopCharacter({}, {}, [this] { bringBackInsideScreenLimit(girl_.character); });
}

}  // namespace romp::natives
