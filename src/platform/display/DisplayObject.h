#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/display/Geometry.h"
#include "platform/input/TouchEvent.h"
#include "platform/time/Timer.h"
#include "platform/time/Tween.h"

namespace romp {

class Body;
class Group;
class Mask;
class Renderer;
class Runtime;
struct CollisionEvent;
struct DrawState;

enum class BlendMode { Normal, Add, Multiply, Screen };

/// Anything in the display tree. Make one with `Group::add`. Its parent and the game's `Ref`s own it together;
/// `removeSelf` takes it out of the tree, ends all that it holds and leaves it inert but safe to touch.
///
/// Local coordinates have their origin at the object's centre (a group's: where its children's (0, 0) lies).
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    using TouchHandler = std::function<bool(const TouchEvent&)>;
    using TapHandler = std::function<bool(const TapEvent&)>;
    using CollisionHandler = std::function<void(const CollisionEvent&)>;

    explicit DisplayObject(Runtime& runtime);
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    /// Where the anchor lies in the parent.
    double x = 0;
    double y = 0;
    /// Degrees, clockwise, never wrapped.
    double rotation = 0;
    double xScale = 1;
    double yScale = 1;
    /// Fractions of the width and height, not clamped. A group heeds them only with `anchorChildren`.
    double anchorX = 0.5;
    double anchorY = 0.5;
    double alpha = 1;
    /// Multiplies the object's own colours; a group has none.
    Color fill;
    BlendMode blendMode = BlendMode::Normal;
    bool isVisible = true;
    /// Lets touches hit the object although it is invisible or has alpha 0.
    bool isHitTestable = false;
    /// For logs, collision handlers and the playtest driver.
    std::string myName;
    /// Set on what shows nothing in place of art that could not be read, which whoever read it has said once.
    bool isStandIn = false;
    /// Whether it stands in for such art, or is a group of nothing but stand-ins: a body or a row made of it says no
    /// more of its lacking size.
    bool showsOnlyStandIns();

    Point position() const { return {x, y}; }
    void setPosition(Point p) { x = p.x, y = p.y; }
    void setAnchor(double ax, double ay) { anchorX = ax, anchorY = ay; }
    void translate(double dx, double dy) { x += dx, y += dy; }
    /// Multiplies onto the present scale, which is 2 for a fresh sprite under half-size art.
    void scale(double xFactor, double yFactor) { xScale *= xFactor, yScale *= yFactor; }
    void scale(double factor) { scale(factor, factor); }

    // Geometry.

    /// The extent in local coordinates; absent for an object that has none, such as an empty group.
    virtual std::optional<Bounds> localBounds() const = 0;
    /// Unscaled and unrotated.
    double width() const { return localBounds().value_or(Bounds{}).width(); }
    double height() const { return localBounds().value_or(Bounds{}).height(); }
    /// The upright box round the object in content coordinates.
    Bounds contentBounds() const;
    Point localToContent(Point local = {}) const { return contentTransform().apply(local); }
    Point contentToLocal(Point content) const { return contentTransform().inverse().apply(content); }
    /// From local coordinates to the parent's, and to the content's.
    Transform localTransform() const;
    Transform contentTransform() const;
    /// Where the local origin lies as seen from the anchor, before scale and rotation.
    virtual Point anchorOffset() const;

    // The tree.

    Runtime& runtime() const { return runtime_; }
    /// Null for the stage and for a removed object.
    Group* parent() const { return parent_; }
    bool isRemoved() const { return isRemoved_; }
    virtual Group* asGroup() { return nullptr; }
    void toFront();
    void toBack();
    /// Removes the children, back to front, and then the object with its handlers, focus, body, joints, tweens, timers
    /// and all that it keeps. Harmless when repeated, and from inside any of the object's own callbacks.
    void removeSelf();

    /// Hides all outside the mask's white, and limits hit tests to it. Null takes the mask off.
    void setMask(Ref<Mask> mask) { mask_ = std::move(mask); }
    const Ref<Mask>& mask() const { return mask_; }
    double maskX = 0;
    double maskY = 0;
    double maskScaleX = 1;
    double maskScaleY = 1;
    double maskRotation = 0;
    /// From the mask's pixels, counted from its centre, to local coordinates.
    Transform maskTransform() const { return Transform::of({maskX, maskY}, maskRotation, maskScaleX, maskScaleY); }

    // Events. A handler is called only while its flag is set; one that answers true ends the event's journey.

    TouchHandler touch;
    TapHandler tap;
    CollisionHandler collision;
    bool hasTL = false;
    bool hasTapL = false;
    bool hasCL = false;
    /// Set the handler and its flag.
    void onTouch(TouchHandler handler);
    void onTap(TapHandler handler);
    void onCollision(CollisionHandler handler);

    // What dies with the object.

    TweenSlots transitions;
    Timer myTimer;
    Timer myTouchTimer;
    TimerSet myTimers;
    /// Calls back once after the delay, on a nameless timer of `myTimers`.
    void after(double delayMs, Callback callback);
    /// Holds anything else, such as a sound table or a drag, until the object is removed.
    void keep(std::shared_ptr<void> thing);
    void keep(Subscription subscription) { keep(std::make_shared<Subscription>(std::move(subscription))); }
    /// Null unless `Physics::addBody` gave it one.
    Body* body() const { return body_.get(); }

    // For the platform's own use.

    /// Draws the object's own content; `state` already holds its transform, alpha and mask.
    virtual void draw(Renderer& renderer, const DrawState& state) const = 0;
    /// Whether the shape covers a local point.
    virtual bool covers(Point local) const;
    /// Whether a local point gets through the mask, and through a container's edges.
    virtual bool admits(Point local) const;
    /// The current frame's name or the picture's path; empty for what shows neither.
    virtual std::string_view pictureName() const { return {}; }

protected:
    /// Drops the callbacks and resources that a subclass adds.
    virtual void onRemoved() {}

private:
    friend class Group;
    friend class Physics;

    Runtime& runtime_;
    Group* parent_ = nullptr;
    bool isRemoved_ = false;
    Ref<Mask> mask_;
    std::unique_ptr<Body> body_;
    std::vector<std::shared_ptr<void>> kept_;
    /// Shared with the display, whose use count of it is the number of objects alive.
    std::shared_ptr<const void> census_;
};

/// Whether there is an object and it is still in the display tree.
template <class T>
bool isLive(const Ref<T>& object) {
    return object && !object->isRemoved();
}

}  // namespace romp
