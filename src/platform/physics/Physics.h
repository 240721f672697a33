#pragma once

#include "platform/physics/Body.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Liquid.h"

namespace romp {

class Group;
class Log;

struct RayHit {
    Ref<DisplayObject> object;
    Point position;
    Point normal;
};

/// The rigid-body world and its liquids. It takes two steps a tick, each liquid after the bodies in each, and then
/// delivers the contacts, so handlers may change or remove any body. Positions are in content units, in the coordinates
/// of the bodies' objects.
class Physics {
public:
    enum class DrawMode { Normal, Hybrid, Debug };

    explicit Physics(Log& log);
    ~Physics();

    /// The world starts paused.
    void start() { isRunning_ = true; }
    void pause() { isRunning_ = false; }
    bool isRunning() const { return isRunning_; }
    /// Metres a second squared.
    void setGravity(Point gravity);
    /// Content units a metre. Set it before making the bodies that are to use it.
    void setScale(double unitsPerMetre) { scale_ = unitsPerMetre; }
    double scale() const { return scale_; }
    /// Hybrid lays the fixtures' outlines over the picture; Debug shows them alone.
    void setDrawMode(DrawMode mode) { drawMode_ = mode; }

    /// Gives the object a body in place of any that it had. Null for a removed object.
    Body* addBody(DisplayObject& object, BodyType type, const std::vector<Fixture>& fixtures);
    void removeBody(DisplayObject& object);

    /// Each answers a dead joint when an object has no body.
    Joint newTouchJoint(DisplayObject& object, Point anchor);
    Joint newWeldJoint(DisplayObject& a, DisplayObject& b, Point anchor);
    Joint newPivotJoint(DisplayObject& a, DisplayObject& b, Point anchor);
    Joint newDistanceJoint(DisplayObject& a, DisplayObject& b, Point anchorA, Point anchorB);

    /// Steps the liquid with the bodies from now on, until `removeLiquid`: its particles meet every active fixture that
    /// is not a sensor, whatever its filter, and push back on its body.
    void addLiquid(Liquid& liquid);
    void removeLiquid(Liquid& liquid);
    /// Fills the group's box, clear of the bodies as they stand; answers how many particles were made.
    int fillLiquid(Liquid& liquid, const LiquidGroup& group);

    /// Every body along the segment, nearest first.
    std::vector<RayHit> rayCast(Point from, Point to);

    void update();
    /// Rebuilds the outlines that the draw mode asks for, in front of all else on the stage.
    void showOutlines(Group& stage);
    int bodyCount() const;

private:
    friend class Body;
    struct World;

    /// The solid fixtures as they stand, for the liquids.
    void gatherSolids();
    void stepLiquids(double seconds);

    std::unique_ptr<World> world_;
    Log& log_;
    double scale_ = 30;
    bool isRunning_ = false;
    DrawMode drawMode_ = DrawMode::Normal;
    Ref<Group> outlines_;
};

}  // namespace romp
