/*
 * Moves a focus point rightward, 20 units per step while the state is Move, and lets the damped
 * view follow it on the x axis; a jump sets target and focus together, so the next step continues
 * from there.
 */
#include "levels/seaOctopus/OctopusCamera.h"

namespace romp::seaOctopus {
namespace {

constexpr double kSpeed = 20;
constexpr double kDamping = 30;

}  // namespace

OctopusCamera::OctopusCamera(OctopusContext& context)
    : view_(*context.level.levelGr, static_cast<int>(Layer::Mountains), CameraAxis::X) {
    view_.setParallax({{1, 0}, {0.38, 0}, {0, 0}, {0.29, 0}, {0.42, 0}, {0.22, 0}});
    view_.damping = kDamping;
    view_.snapWhenFocused = false;
    view_.setBounds({.xMin = 0, .xMax = 10'000'000, .yMin = 0, .yMax = 0});
    focus_ = view_.toPoint(0, 0);
    view_.snap();
    origin_ = view_.getX(1);
}

void OctopusCamera::step() {
    if (state != CameraState::Move) return;
    target_ += kSpeed;
    focus_->x = target_;
}

void OctopusCamera::camToPoint(double x, bool snap) {
    target_ = x;
    focus_->x = x;
    if (snap) view_.snap();
}

}  // namespace romp::seaOctopus
