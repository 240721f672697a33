#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Joint.h"
#include "toolkit/common/maths.h"
#include "toolkit/common/slots.h"
#include "toolkit/controls/Grip.h"
#include "toolkit/controls/ValidRegion.h"
#include "toolkit/controls/touchableArea.h"

namespace romp {

class Toolkit;

/// The dragged object's own slot numbers; `kNoSlot` for one that it does not have.
struct DragSlots {
    int moveTransIndex = common::moveTransIndex;
    int moveXTransIndex = common::moveXTransIndex;
    int moveYTransIndex = common::moveYTransIndex;
    int rotTransIndex = common::rotTransIndex;
    int stickTransIndex = common::kNoSlot;

    /// Stops what would fight the finger: the three move slots with `keepTransitions`, else all.
    void cancelForDrag(DisplayObject& obj, bool keepTransitions) const;
};

/// A point of the object that is brought under the finger. An absent coordinate stays where the finger took it.
struct GrabPoint {
    std::optional<double> x;
    std::optional<double> y;
};

struct DragParams {
    std::vector<ValidRegion> valRegs;
    bool keepTransitions = false;  ///< A starting drag cancels only the three move slots, not all.
    DragSlots slots;
    std::weak_ptr<Group> touchGr;  ///< A starting drag moves the object into this group, on top.
    common::Axis axis = common::Axis::Both;
    Point touchOffset;  ///< Added to the coordinate that an `axis` holds still.
    TouchRects includeRects;
    TouchRects excludeRects;

    bool disableTouchRotAndGrab = false;  ///< The object does not turn upright when it is taken.
    std::optional<double> customGrabRot;  ///< Degrees from upright to turn to.
    bool squareGrabRot = false;           ///< Turns to the nearest quarter turn instead.
    std::optional<GrabPoint> grabPoint;
    std::optional<double> touchJointMaxForce;
    std::optional<double> dampingRatio;
    bool keepPhysicsValPos = false;  ///< A drop on a sticky region leaves the body active.
    bool keepCorrPosOnTouch = false;

    std::function<bool()> touchBeganCondition;
    std::function<void(Point finger)> touchBegan;
    Callback touchMoved;
    Callback enterValidArea;
    std::function<void(int region)> exitValidArea;
    /// `firstPlacement` is true unless an earlier drop was on a sticky region.
    std::function<void(bool firstPlacement)> touchEnd;
};

/// Drags an object that has a body on a touch joint, and tells which valid region holds it. Make it with
/// `common::addDrag`. It lives in the object's touch handler and in whoever holds it, and is inert once the object is
/// removed.
class Drag : public std::enable_shared_from_this<Drag> {
public:
    Drag(const Toolkit& toolkit, const ObjRef& obj, DragParams params);
    ~Drag();

    /// May be changed at any time.
    DragParams params;

    /// One step of the drag, for an owner with a touch handler of its own. False when a start is refused.
    bool onTouchDrag(const TouchEvent& event);
    /// Ends a drag in progress without a drop.
    void forceStopTouch(bool callTouchEnd = false, bool keepVelocity = false);
    /// Tests the regions now, and answers the new `validPos`.
    int checkObjValidPos();

    bool isFocus() const { return grip_.isHeld(); }
    /// The region that held the object at the last test, counted from 1; 0 for none.
    int validPos() const { return validPos_; }
    bool inValReg() const { return inValReg_; }
    /// Whether the last drop was on a sticky region.
    bool corrPos() const { return corrPos_; }
    bool beenPlacedOnce() const { return beenPlacedOnce_; }

private:
    bool begin(DisplayObject& obj, const TouchEvent& event);
    void takeHold(DisplayObject& obj, Point finger);
    void turnUpright(DisplayObject& obj, Point finger);
    void holdByGrabPoint(DisplayObject& obj, Point finger);
    void move(DisplayObject& obj, Point finger);
    void crossRegions(DisplayObject& obj, int from, int to);
    void enterRegion(DisplayObject& obj, bool byMove);
    void exitRegion(int region);
    void release(DisplayObject& obj);
    void letGo(DisplayObject& obj);
    /// Null for 0, and for a region that a callback has taken away.
    const ValidRegion* region(int index) const;
    void showRegion(int index);

    std::weak_ptr<DisplayObject> obj_;
    bool drawValRegs_;
    Ref<DisplayObject> regionDrawing_;

    Grip grip_;
    Joint tempJoint_;
    Point parentsOffset_;  ///< From the parent's coordinates, in which joints work, to the content's.
    Point jointOffset_;    ///< From the finger to the grab point.
    Point heldCoordinates_;
    double grabRot_ = 0;

    int validPos_ = 0;
    bool inValReg_ = false;
    bool corrPos_ = false;
    bool beenPlacedOnce_ = false;
};

namespace common {

/// Makes a drag the object's touch handler and registers it. `removeTouchListener(obj, true)` suspends it.
Ref<Drag> addDrag(const Toolkit& toolkit, const ObjRef& obj, DragParams params = {});

}  // namespace common
}  // namespace romp
