#pragma once

#include "levelkits/sea/SeaContext.h"
#include "levelkits/sea/course.h"
#include "platform/display/Group.h"
#include "platform/display/Owned.h"

namespace romp {

/// How far a course object has come since it was built or last reset.
enum class SeaState {
    /// As built: a whole rock, a bomb waiting on the course, an armed sensor.
    Untouched,
    /// A bomb that the ship has picked up.
    Collected,
    /// A bomb in flight.
    Launched,
    /// A bomb that has struck something and falls away.
    HitObject,
    /// A rock blown apart.
    Shattered,
    /// A sensor that has run its action.
    Activated,
};

/// One object of a sea course, in the object layer, which the level scrolls by the camera. Every kind answers the same
/// questions; what only one kind does is on its own class.
class SeaObject {
public:
    SeaObject(SeaContext& sea, const CourseRow& row, double x);
    SeaObject(const SeaObject&) = delete;
    SeaObject& operator=(const SeaObject&) = delete;
    virtual ~SeaObject();

    virtual SeaKind kind() const = 0;
    virtual SeaState state() const { return SeaState::Untouched; }
    /// Back to how it was built, at the restart from a checkpoint.
    virtual void reset() {}
    /// Whether the scrolling leaves it where it is, as it does a bomb in the ship's hold.
    virtual bool ignoresCamera() const { return false; }
    /// Whether a flying bomb strikes it, and whether it does so even far ahead or low in the water.
    virtual bool isBombTarget() const { return false; }
    virtual bool isHitAnywhere() const { return false; }
    /// A bomb struck it at that point of its parent.
    virtual void hitByBomb(Point /*bomb*/) {}

    const CourseRow& row() const { return row_; }
    bool isCheckPoint() const { return row_.checkPoint; }
    /// Null for an empty checkpoint.
    DisplayObject* display() const { return root_.get(); }
    /// Where it was built.
    double initX() const { return initX_; }
    double initY() const { return initY_; }
    /// Where the scrolling puts it.
    double moveX() const { return moveX_; }
    /// Where it is now.
    double x() const { return root_ ? root_->x : moveX_; }
    /// Its drawn width.
    double w() const { return w_; }

    /// Shifts it left by the camera's scroll since the start.
    void scroll(double scrolled);

protected:
    /// Takes over the display object and gives the course its place.
    void show(Ref<DisplayObject> root, double y);

    SeaContext& sea_;
    const CourseRow row_;
    Owned<DisplayObject> root_;
    double w_ = 100;

private:
    double initX_;
    double initY_ = 0;
    double moveX_;
};

/// A restart point without a picture or a body: a checkpoint whether or not its row says so.
class EmptyCheckPoint : public SeaObject {
public:
    EmptyCheckPoint(SeaContext& sea, const CourseRow& row, double x);
    SeaKind kind() const override { return SeaKind::Checkpoint; }
};

/// The group at the end of the sea rocks that the final structure is built into, far above the sea until then.
class FinalRock : public SeaObject {
public:
    FinalRock(SeaContext& sea, const CourseRow& row, double x, Group& layer);
    SeaKind kind() const override { return SeaKind::FinalRock; }
    Group& group() const { return static_cast<Group&>(*root_); }
};

}  // namespace romp
