/*
 * Moves one view between fixed framings, each a scale and a vertical focus. Panning is left to
 * View, which glides to its target at the current damping, while zooming is a tween on the view's
 * group, so the two run side by side and may end at different times. Whenever zoomToFishingView
 * has something to do, it ends in onFishingView, which invites the next cast.
 */
#include "levels/fishing/Camera.h"

#include "levels/fishing/FishingContext.h"
#include "levels/fishing/layout.h"
#include "toolkit/common/tweens.h"

namespace romp::fishing {
namespace {

struct Framing {
    double scale;
    double focusY;
};

constexpr Framing kAboveMasthead{kIntroScale, -3500};
constexpr Framing kWholeShip{kIntroScale, 0};
constexpr Framing kFishingView{kFishingScale, 700};
constexpr Framing kFishInFlight{kFishingScale, 550};
constexpr Framing kDufusHead{2.2, 250};
constexpr Framing kBottleInHand{1.2, 400};

constexpr double kNormalDamping = 60;
constexpr double kFishDamping = 10;
constexpr double kBottleDamping = kFishDamping / 1.5;

constexpr double kZoomInMs = 3000;
constexpr double kBottleZoomMs = 1500;
/// A cut back to the fishing view lands a little too close, and eases out from there.
constexpr double kCutOvershoot = 1.05;
constexpr double kEaseOutMs = 1600;
constexpr double kHintIntervalMs = 8000;

}  // namespace

Camera::Camera(FishingContext& context) : context_(context), view_(*context.level.levelGr, 1) {
    world().myName = "world";
    view_.damping = kNormalDamping;
    cutTo(kAboveMasthead.scale, kAboveMasthead.focusY);
    // The cut above has set the starting point, so this new target makes the view glide down by
    // 3500. Both framings share a scale, so no zoom is needed.
    view_.toPoint(0, kWholeShip.focusY);
}

bool Camera::zoomToFishingView(ZoomParams params) {
    // Looks at the view's target, not its momentary position. After followFishUp the scale may
    // fit, but the target is 550 instead of 700, so the view does not count as there.
    const bool isThere =
        std::abs(scale() - kFishingView.scale) <= 0.01 && std::abs(view_.getTargetY() - kFishingView.focusY) <= 1;
    if (isThere) return false;

    const auto arrive = [this] { onFishingView(); };
    if (!params.instant) {
        view_.damping = kNormalDamping;
        // The pan is handed over as the start callback, so that it waits out delayMs together with
        // the zoom.
        zoom(
            kFishingView.scale, kZoomInMs, params.delayMs, [this] { glideToFishingView(); }, arrive);
    } else if (params.delayMs > 0) {
        view_.group()->myTimer = context_.after(params.delayMs, [this, arrive] {
            cutTo(kFishingView.scale * kCutOvershoot, kFishingView.focusY);
            zoom(
                kFishingView.scale, kEaseOutMs, 5, [this] { view_.damping = kNormalDamping; }, arrive);
        });
    } else {
        cutTo(kFishingView.scale, kFishingView.focusY);
        arrive();
    }
    return true;
}

void Camera::glideToFishingView() {
    // Leaves the damping alone, so it is still 10 when followFishUp came just before.
    view_.toPoint(0, kFishingView.focusY);
}

void Camera::followFishUp() {
    view_.damping = kFishDamping;
    view_.toPoint(0, kFishInFlight.focusY);
}

void Camera::cutToDufusHead() {
    cutTo(kDufusHead.scale, kDufusHead.focusY);
}

void Camera::closeInOnBottle(Callback onArrival) {
    view_.damping = kBottleDamping;
    view_.toPoint(0, kBottleInHand.focusY);
    // The callback follows the zoom's 1500 ms, whether or not the pan has settled.
    zoom(kBottleInHand.scale, kBottleZoomMs, 0, {}, std::move(onArrival));
}

void Camera::cutTo(double scale, double focusY) {
    view_.group()->xScale = view_.group()->yScale = scale;
    // Snapping is on for this one target; if it stayed on, later pans would jump too.
    view_.snapWhenFocused = true;
    view_.toPoint(0, focusY);
    view_.snapWhenFocused = false;
}

void Camera::zoom(double scale, double ms, double delayMs, Callback onStart, Callback onArrival) {
    common::scaleObj({.obj = view_.group(),
                      .sc = scale,
                      .dur = ms,
                      .del = delayMs,
                      .ease = easing::inOutQuad,
                      .transIndex = common::scTransIndex,
                      .start = std::move(onStart),
                      .func = std::move(onArrival)});
}

void Camera::onFishingView() {
    view_.group()->xScale = view_.group()->yScale = kFishingView.scale;
    context_.inviteCast(kHintIntervalMs);
}

}  // namespace romp::fishing
