/*
 * Runs the level's view, which follows a walker or goes to a point, and cuts at once when a
 * close-up begins or ends. `previousFocus_` is both the focus to return to and the sign that a
 * close-up is on. Its value must therefore be settled before `cutTo`, which reads it to switch the
 * touch blocker.
 */
#include "levels/digging/BeachCamera.h"

#include <utility>

#include "levelkits/walking/invisibles.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/listeners.h"

namespace romp::digging {
namespace {

constexpr double kDamping = 13;
/// The view stays this far from the beach's ends.
constexpr double kEndMargin = 50;

}  // namespace

struct BeachCamera::Zoom {
    double scale = 1;
    double yMin = 0;
    double yMax = 0;
    double focusY = 0;
};

BeachCamera::BeachCamera(LevelContext& level, double beachLength)
    : screen_(level.toolkit.screen),
      beachLength_(beachLength),
      view_(*level.levelGr, static_cast<int>(Layer::Sand)),
      disableTouchBut_(addHitArea(*level.levelGr, screen_.centre(), {screen_.screenW, screen_.screenH})) {
    common::addDummyTouchTap(disableTouchBut_);
    view_.setParallax({{kForegroundParallax, 1}, {1, 1}, {1, 1}, {0.5, 1}, {1, 1}});
    view_.damping = kDamping;
    cutTo({}, std::make_shared<CameraFocus>());
    view_.track();
}

void BeachCamera::jumpTo(const Posture& posture) {
    previousFocus_.reset();
    cutTo({}, std::make_shared<CameraFocus>(CameraFocus{.obj = posture.group}));
}

void BeachCamera::panTo(double x) {
    view_.toPoint(x, 0);
}

void BeachCamera::catchUpWith(const Posture& walker) {
    if (isZoomed() || view_.getFocus()->obj == walker.group) return;
    // With `halfW` 1000, a walker at 1100 on the screen gives 100 when he faces right and is taken
    // up. Facing left he gives -100 and must first walk back to 1000.
    if ((walker.group->localToContent().x - screen_.halfW) * walker.sign >= 0) view_.setFocus(walker.group);
}

bool BeachCamera::canCentreOn(double x) const {
    const CameraBounds bounds = view_.getBounds();
    return x >= bounds.xMin && x <= bounds.xMax;
}

void BeachCamera::zoomOnCaptain(double x) {
    zoomIn({.scale = 2, .yMin = -1000, .yMax = 1000, .focusY = 120}, x);
}

// The crossed bounds 0 and -400 hold the view at -200, although the focus asks for -400.
void BeachCamera::zoomOnDufus(double x) {
    // The view reduces crossed bounds to their middle.
    zoomIn({.scale = 1.7, .yMin = 0, .yMax = -400, .focusY = -400}, x);
}

void BeachCamera::zoomIn(const Zoom& zoom, double x) {
    // A second zoom would replace the focus to return to with the close-up's own.
    if (isZoomed()) return;
    previousFocus_ = view_.getFocus();
    cutTo(zoom, std::make_shared<CameraFocus>(CameraFocus{.x = x, .y = zoom.focusY}));
}

void BeachCamera::zoomOut() {
    if (isZoomed()) cutTo({}, std::exchange(previousFocus_, nullptr));
}

void BeachCamera::cutTo(const Zoom& zoom, Ref<CameraFocus> focus) {
    disableTouchBut_->isHitTestable = isZoomed();
    view_.group()->xScale = view_.group()->yScale = zoom.scale;
    view_.setBounds(
        {screen_.screenW / 2 + kEndMargin, beachLength_ - screen_.screenW - kEndMargin, zoom.yMin, zoom.yMax});
    // Snapping is on for this one change of focus, so that the one in `catchUpWith` is damped.
    view_.snapWhenFocused = true;
    view_.setFocus(std::move(focus));
    view_.snapWhenFocused = false;
}

}  // namespace romp::digging
