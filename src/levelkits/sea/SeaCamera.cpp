#include "levelkits/sea/SeaCamera.h"

namespace romp {
namespace {

constexpr double kSpeed = 20;

}  // namespace

SeaCamera::SeaCamera(Group& levelGr, double damping) : view_(levelGr, static_cast<int>(SeaLayer::Back), CameraAxis::X) {
    view_.setParallax({{1, 0}, {0.38, 0}, {0, 0}, {0.29, 0}, {0.42, 0}, {0.22, 0}});
    view_.damping = damping;
    view_.snapWhenFocused = false;
    view_.setBounds({.xMin = 0, .xMax = 10'000'000, .yMin = 0, .yMax = 0});
    focus_ = view_.toPoint(0, 0);
    view_.snap();
    origin_ = view_.getX(1);
}

void SeaCamera::step() {
    if (state != SeaCameraState::Move) return;
    target_ += kSpeed;
    focus_->x = target_;
}

void SeaCamera::lift(double by) {
    for (int index = 1; index <= static_cast<int>(SeaLayer::Back); ++index) {
        View::Layer& each = view_.layer(index);
        const bool far = index > static_cast<int>(SeaLayer::Objects);
        // The plants stand on the bottom edge of the screen, and the treasures in them only just above it: lowered,
        // they would go out of view, out of a child's reach. The sea bottom stays, with its fish.
        const bool seaBottom = index == static_cast<int>(SeaLayer::SeaBottom);
        each.y = seaBottom ? 0 : far ? by * each.xParallax : by;
        // The view keeps it there as it moves the layers, from the next frame on.
        each.setCameraOffset(std::nullopt, each.y);
    }
}

void SeaCamera::camToPoint(double x, bool snap) {
    target_ = x;
    focus_->x = x;
    if (snap) view_.snap();
}

}  // namespace romp
