#pragma once

#include <deque>
#include <initializer_list>
#include <optional>

#include "platform/core/Lifetime.h"
#include "platform/display/Group.h"
#include "platform/display/Owned.h"

namespace romp {

/// What a view follows: a display object or, without one, a point, shifted by the offsets. Whoever holds it may change
/// it while it is followed.
struct CameraFocus {
    Ref<DisplayObject> obj;
    double x = 0;
    double y = 0;
    double cameraFocusOffX = 0;
    double cameraFocusOffY = 0;
};

/// An absent limit does not bind.
struct CameraBounds {
    std::optional<double> xMin;
    std::optional<double> xMax;
    std::optional<double> yMin;
    std::optional<double> yMax;
};

struct ShakeParams {
    static constexpr int kEndless = -1;

    double strength = 2;
    /// Milliseconds a swing.
    double dur = 20;
    int loops = 30;
    bool bothDirections = false;
    Callback onComplete;
};

enum class CameraAxis { XY, X, Y };

/// The camera: a group of layers, layer 1 in front, that it moves each frame so that the focus comes to the neutral
/// point of the screen. To zoom, scale `group()`; its tween slots 1 and 2 are the shake's. The level owns it, and the
/// group leaves the display with it.
class View {
public:
    class Layer : public Group {
    public:
        using Group::Group;

        double xParallax = 1;
        double yParallax = 1;

        void setCameraOffset(std::optional<double> offX, std::optional<double> offY) {
            offset_ = {offX.value_or(offset_.x), offY.value_or(offset_.y)};
        }

    private:
        friend class View;
        Point offset_;
    };

    View(Group& parent, int layerCount = 8, CameraAxis axis = CameraAxis::XY);

    /// The layers cover 1 / damping of their remaining way each frame.
    double damping = 1;
    /// Whether a new focus is reached at once.
    bool snapWhenFocused = true;

    const Ref<Group>& group() const { return group_.ref(); }
    /// Prepended layers have the indices 0, -1 and so on.
    Layer& layer(int index) const { return *layers_.at(index - frontIndex_); }
    /// From front to back.
    const std::deque<Ref<Layer>>& layers() const { return layers_; }
    /// Prepended layers are not counted.
    int layerCount() const { return static_cast<int>(layers_.size()) + frontIndex_ - 1; }
    void appendLayer();
    void prependLayer();
    /// One pair a layer, from layer 1 on.
    void setParallax(std::initializer_list<Point> factors);
    void setMasterOffset(double x, double y) { masterOffset_ = {x, y}; }

    void add(const Ref<DisplayObject>& obj, int index = 4, bool isFocus = false);
    /// Leaves an object that lies in no layer alone, as do the moves below; they also ignore a layer that is not there.
    void remove(DisplayObject& obj) const;
    void toLayer(DisplayObject& obj, int index) const;
    void back(DisplayObject& obj) const;
    void forward(DisplayObject& obj) const;
    void toCameraFront(DisplayObject& obj) const;
    void toCameraBack(DisplayObject& obj) const;

    void setFocus(Ref<CameraFocus> focus);
    Ref<CameraFocus> setFocus(Ref<DisplayObject> obj);
    /// Freezes the view where it looks.
    void setFocus();
    /// Follows a fixed point, and starts tracking.
    Ref<CameraFocus> toPoint(double x, double y);
    const Ref<CameraFocus>& getFocus() const { return focus_; }

    void track();
    void cancel() { tracking_.cancel(); }
    /// One tracking step, and one that covers the whole way.
    void trackFocus() { step(1 / damping); }
    void snap() { step(1); }

    /// The limits of the followed point at scale 1; they widen as the view is zoomed in.
    void setBounds(CameraBounds bounds) { bounds_ = bounds; }
    CameraBounds getBounds(bool asGiven = false) const;

    /// The followed point before it is held within the bounds.
    double getTargetX() const { return target().x; }
    double getTargetY() const { return target().y; }
    /// The x, in a layer, of the point that is shown at the neutral point.
    double getX(int index = 1, bool neutral = false) const { return getNeutralAddX(neutral) - layer(index).x; }
    void setNeutralAddX(double x);
    void setNeutralAddY(double y);
    /// The screen point at which the focus is shown; unless `neutral`, divided by the scale of the last step.
    double getNeutralAddX(bool neutral = false) const { return neutral ? neutral_.x : neutral_.x / scale_.x; }
    double getNeutralAddY(bool neutral = false) const { return neutral ? neutral_.y : neutral_.y / scale_.y; }

    void shake(ShakeParams params = {});
    void stopShake();

private:
    Point target() const;
    void step(double share);
    void takeScale();
    std::optional<int> indexOf(const DisplayObject& obj) const;

    Owned<Group> group_;
    CameraAxis axis_;
    std::deque<Ref<Layer>> layers_;
    int frontIndex_ = 1;
    Point masterOffset_;
    Point neutral_;
    Point scale_{1, 1};
    Point viewPoint_;
    CameraBounds bounds_;
    Ref<CameraFocus> focus_;
    Subscription tracking_;
    Lifetime lifetime_;
};

}  // namespace romp
