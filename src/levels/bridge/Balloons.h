#pragma once

#include "characters/characterTypes.h"
#include "levels/bridge/Stage.h"
#include "levels/bridge/layout.h"
#include "platform/display/Sprite.h"
#include "toolkit/common/bodies.h"

namespace romp {
class Posture;
}

namespace romp::bridge {

/// The three convex pieces of a balloon's body, moved by the offsets and then scaled.
BodyData balloonShapes(Point offset = {}, double scale = 1);

/// The balloon tied to the bridge where the run ends, which waits there for the next pirate.
class StandingBalloon {
public:
    explicit StandingBalloon(Stage& stage);

    void setVisible(bool visible);
    /// Ties it where this pirate's run ends.
    void positionForChar(CharacterType type);
    Group& group() const { return *group_; }

private:
    Stage& stage_;
    Owned<Group> group_;
    Owned<DisplayObject> knot_;
};

/// The balloon in the pirate's hand. It grows as it rises and shrinks as it sinks; a bird pops it, and sinking too low
/// lets its air out. An invisible body in the front group follows it and meets the birds.
class FlyingBalloon {
public:
    /// Told of a bird's touch while `isVulnerable`, inside the physics callback, which must not act on it at once.
    FlyingBalloon(Stage& stage, std::function<void(DisplayObject& bird)> onBirdTouch);

    Group& group() const { return *group_; }
    DisplayObject& main() const { return *main_; }
    DisplayObject& bodyObj() const { return *bodyObj_; }
    double minScale() const { return 0.9 * startScale_; }
    double maxScale() const { return 1.5 * startScale_; }

    bool isInHand = false;
    /// Whether a touch may pop it now.
    std::function<bool()> isVulnerable;

    void setScale(double scale);
    void pop();
    /// It hangs upside down out of the pirate's reach and falls away.
    void totalDeflate(const Posture& posture);
    /// Keeps it upright whatever the arm does.
    void updateRotWhileInArm(const Posture& posture);
    /// Ready for a flight: whole again, and at a checkpoint left where it is.
    void reset(int checkpoint);
    void rebuildBalloonBody(std::optional<double> scale = {});
    /// Grows or shrinks to the scale, the body at once and the picture by the tween.
    void resizeTo(double scale, double ms, bool elastic);
    /// Into the pirate's right hand.
    void grab(Posture& posture, const Group& standing);
    void toHand(const Posture& posture, const PirateRow& row, bool animated);
    /// Puts the body on the balloon, once a tick of the flight.
    void placeBody(const Posture& posture);
    void letGo();

private:
    Stage& stage_;
    Owned<Group> group_;
    Ref<DisplayObject> main_;
    Ref<Sprite> popSprite_;
    Ref<DisplayObject> topRibbon_;
    Ref<DisplayObject> botRibbon_;
    Owned<DisplayObject> bodyObj_;
    double startScale_ = 1;
    std::function<void(DisplayObject&)> onBirdTouch_;
};

}  // namespace romp::bridge
