/*
 * Moves a stack of layers so that a followed object or point appears at a fixed place on the
 * screen. setFocus and toPoint choose the focus, track runs a step each frame, and step reads the
 * group's scale, holds the target within the bounds and brings the layers closer to their goals.
 * Steps move the layers and shakes the group around them, so the two add up without disturbing
 * each other.
 */
#include "game/View.h"

#include <utility>

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "toolkit/common/loops.h"

namespace romp {
namespace {

constexpr int kShakeXSlot = 1;
constexpr int kShakeYSlot = 2;

using Limit = std::optional<double>;

/// Zooming in shows less of the world, so the followed point may come closer to its ends.
std::pair<Limit, Limit> scaled(Limit low, Limit high, double scale) {
    if (!low) return {low, high};
    // Limits of 500 and 1500 become 250 and 1750 at scale 2.
    const double from = *low / scale;
    if (!high) return {from, high};
    const double to = *high - (from - *low);
    // Zoomed out, the limits may cross: 500 and 700 at scale 0.5 give 1000 and 200, so both become
    // 600. The clamp in held needs a low that is not above the high.
    if (to < from) return {(from + to) / 2, (from + to) / 2};
    return {from, to};
}

double held(double value, Limit low, Limit high) {
    return std::clamp(value, low.value_or(-HUGE_VAL), high.value_or(HUGE_VAL));
}

}  // namespace

View::View(Group& parent, int layerCount, CameraAxis axis)
    : group_(parent.addGroup()), axis_(axis), neutral_{kContentWidth / 2, kContentHeight / 2} {
    for (int i = 0; i < layerCount; ++i)
        appendLayer();
}

void View::appendLayer() {
    layers_.push_back(group_->add<Layer>());
    layers_.back()->toBack();
}

void View::prependLayer() {
    layers_.push_front(group_->add<Layer>());
    // Keeps the old indices valid: layer 1 moves from place 0 to place 1 of the deque, and 1 -
    // frontIndex_ grows from 0 to 1 with it.
    --frontIndex_;
}

void View::setParallax(std::initializer_list<Point> factors) {
    int index = 1;
    for (const Point& factor : factors) {
        if (index > layerCount()) return;
        layer(index).xParallax = factor.x;
        layer(index++).yParallax = factor.y;
    }
}

std::optional<int> View::indexOf(const DisplayObject& obj) const {
    for (int index = frontIndex_; index <= layerCount(); ++index) {
        if (obj.parent() == &layer(index)) return index;
    }
    return std::nullopt;
}

void View::add(const Ref<DisplayObject>& obj, int index, bool isFocus) {
    toLayer(*obj, index);
    if (isFocus) setFocus(obj);
}

void View::remove(DisplayObject& obj) const {
    if (indexOf(obj)) obj.removeSelf();
}

void View::toLayer(DisplayObject& obj, int index) const {
    if (index >= frontIndex_ && index <= layerCount()) layer(index).insert(obj.shared_from_this());
}

void View::back(DisplayObject& obj) const {
    // Indices grow towards the back; from the last layer the move leads to none, and toLayer
    // ignores it.
    if (const auto index = indexOf(obj)) toLayer(obj, *index + 1);
}

void View::forward(DisplayObject& obj) const {
    if (const auto index = indexOf(obj)) toLayer(obj, *index - 1);
}

void View::toCameraFront(DisplayObject& obj) const {
    toLayer(obj, 1);
}

void View::toCameraBack(DisplayObject& obj) const {
    toLayer(obj, layerCount());
    obj.toBack();
}

void View::setFocus(Ref<CameraFocus> focus) {
    focus_ = std::move(focus);
    if (snapWhenFocused) snap();
}

Ref<CameraFocus> View::setFocus(Ref<DisplayObject> obj) {
    setFocus(std::make_shared<CameraFocus>(CameraFocus{.obj = std::move(obj)}));
    return focus_;
}

void View::setFocus() {
    toPoint(getTargetX(), getTargetY());
}

Ref<CameraFocus> View::toPoint(double x, double y) {
    setFocus(std::make_shared<CameraFocus>(CameraFocus{.x = x, .y = y}));
    track();
    return focus_;
}

void View::track() {
    // A second subscription would take two steps a frame and so weaken the damping.
    if (!tracking_) tracking_ = group_->runtime().enterFrame.connect([this] { trackFocus(); });
}

CameraBounds View::getBounds(bool asGiven) const {
    if (asGiven) return bounds_;
    const auto [xMin, xMax] = scaled(bounds_.xMin, bounds_.xMax, scale_.x);
    const auto [yMin, yMax] = scaled(bounds_.yMin, bounds_.yMax, scale_.y);
    return {xMin, xMax, yMin, yMax};
}

void View::setNeutralAddX(double x) {
    neutral_.x = x;
    // Lets getNeutralAddX divide by the present scale even before the next step.
    takeScale();
}

void View::setNeutralAddY(double y) {
    neutral_.y = y;
    takeScale();
}

void View::takeScale() {
    scale_ = {group_->xScale, group_->yScale};
}

Point View::target() const {
    // Without a focus the last view point stands, so the view keeps to where it looked.
    if (!focus_) return viewPoint_;
    if (focus_->obj && focus_->obj->isRemoved()) return {};
    const Point point = focus_->obj ? focus_->obj->position() : Point{focus_->x, focus_->y};
    return point + Point{focus_->cameraFocusOffX, focus_->cameraFocusOffY};
}

void View::step(double share) {
    // Comes first, because the bounds and the neutral point both depend on scale_.
    takeScale();
    const CameraBounds bounds = getBounds();
    viewPoint_ = {held(getTargetX(), bounds.xMin, bounds.xMax), held(getTargetY(), bounds.yMin, bounds.yMax)};
    for (const auto& each : layers_) {
        const Point offset = each->offset_ + masterOffset_;
        // With no offsets, the focus at x 1000, the neutral x 500 and scale 2, the goal is -1000 +
        // 250 = -750, which shows the focus at (1000 - 750) * 2 = 500. Parallax 0.5 makes it -375,
        // and with damping 4 a layer at 0 gets to -93.75 in this step.
        const Point goal = offset - viewPoint_ + Point{getNeutralAddX(), getNeutralAddY()};
        each->x = axis_ == CameraAxis::Y ? offset.x : std::lerp(each->x, goal.x * each->xParallax, share);
        each->y = axis_ == CameraAxis::X ? offset.y : std::lerp(each->y, goal.y * each->yParallax, share);
    }
}

void View::shake(ShakeParams params) {
    stopShake();
    common::LoopParams swing{.obj = *group_, .v1 = -params.strength, .v2 = params.strength, .dur = params.dur};
    if (params.loops != ShakeParams::kEndless) {
        swing.times = params.loops;
        swing.decr = 0.3;
        swing.startDecrRatio = 0.85;
    }
    swing.transIndex = kShakeXSlot;
    swing.func = lifetime_.guard([this, onComplete = std::move(params.onComplete)] {
        // Runs before onComplete, so that a shake started there is not stopped again.
        stopShake();
        call(onComplete);
    });
    common::moveXLoop(swing);
    if (!params.bothDirections) return;

    // A narrower, slower swing keeps the two from tracing one diagonal.
    swing.v1 *= 0.8;
    swing.v2 *= 0.8;
    swing.dur = 1.3 * params.dur;
    swing.transIndex = kShakeYSlot;
    // For a counted shake this slower swing would end later, but the end of the x swing cancels it
    // through stopShake; onComplete hangs on the x swing alone.
    swing.func = lifetime_.guard([this] { group_->y = 0; });
    common::moveYLoop(swing);
}

void View::stopShake() {
    group_->transitions.cancel(kShakeXSlot);
    group_->transitions.cancel(kShakeYSlot);
    // The group's own position belongs to the shake; one set elsewhere is lost here.
    group_->setPosition({});
}

}  // namespace romp
