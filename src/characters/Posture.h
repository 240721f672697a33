#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/animation/Animation.h"
#include "characters/animation/registry.h"
#include "characters/faces/Face.h"
#include "characters/rigs/Skeleton.h"
#include "graphics/CommonGraphics.h"
#include "platform/display/Owned.h"

namespace romp {

class AnimationPlayer;
class BinocularHand;
class Character;
class SlingObject;

struct PostureParams {
    Side side = Side::Right;
    Ref<Group> insertTo{};  ///< the stage when absent
    Point at{};
    double sc = 1;
    std::optional<double> absc{};  ///< the scale of its steps; `sc` when absent
    double graphicsSc = kGraphicsScale;
    From from = From::Anywhere;
    int subType = 1;  ///< which native
    bool skipRandomAnim = false;
    bool skipShadow = false;
    ShadowType shadowType = ShadowType::Sand;
    Ref<DisplayObject> shadow{};  ///< a picture to use in place of the usual shadow
};

/// Rotation limits for one arm; a part that is left out keeps its own.
struct ArmLimits {
    std::optional<RotationLimit> hand{};
    std::optional<RotationLimit> bot{};
};

/// One view of a character (right, left or front): the dressed skeleton, its face and the animation that runs on it.
/// Owned by its `Character`. It starts hidden, and its groups leave the display when it dies, before its face goes.
class Posture : public Skeleton {
public:
    /// The tween slots of `group`.
    static constexpr int moveXTransIndex = 1;
    static constexpr int moveYTransIndex = 2;
    static constexpr int alphaTransIndex = 3;

    Posture(Character& character, const PostureParams& params);
    Posture(const Posture&) = delete;
    Posture& operator=(const Posture&) = delete;

    Character& parentChar;
    const CharacterType type;
    const Side side;
    const int sign;  ///< -1 facing left, else 1
    double absc;     ///< horizontal steps are multiplied by it
    const double graphicsSc;
    double initHeadY = 0;  ///< the y of `headGr` at rest
    bool sleepUp = false;  ///< a front native who falls on his back
    bool isFatNative = false;

    Ref<Animation> curAnim;
    bool skipRandomAnim = false;  ///< no idle starts by itself
    bool skipArmsY = false;       ///< reactions do not lift the shoulders
    std::vector<std::string> bannedIdleAnims;
    std::vector<IdleAnim> customIdleAnims;  ///< drawn beside the type's own, and never banned

    Runtime& runtime() const { return group->runtime(); }
    AnimationPlayer& player() const;
    /// Only visible postures are animated.
    bool isVisible() const { return group->isVisible && !group->isRemoved(); }

    // Animation; see `AnimationPlayer`.

    AnimAnswer initAnim(const AnimParams& params);
    void stopAnim(StopAnimParams params = {});
    void runAllOnComplete();
    /// Lifts `skipRandomAnim` and asks for a random idle.
    AnimAnswer idleAnim(PostureCallback onComplete = {});

    // The face. `Character::setExpression` sets it on all postures at once.

    Face& face() const { return *face_; }
    void setExpression(Expression expression = Expression::Neutral, const ExprParams& params = {});
    void animIris(const GlanceParams& params = {}) { face_->animIris(params); }
    void stopAnimIris() { face_->stopAnimIris(); }
    void lookAnim(const LookParams& params = {}) { face_->lookAnim(params); }
    void onBallLaunch(const Ref<DisplayObject>& ball) { face_->onBallLaunch(ball); }
    void renderHeadAboveTorso();
    /// The far arm stays behind the head.
    void renderHeadBelowTorso();

    // Arms and hands.

    /// Shows a hand until the next animation, unless another is forced. Answers the hand that shows.
    Hand* setHand(Limb armSide, HandType handType = HandType::Default) { return arm(armSide).hands.set(handType); }
    Hand* getCurHand(Limb armSide) const { return arm(armSide).hands.curHand(); }
    std::optional<HandType> getForceHandType(Limb armSide) const { return arm(armSide).hands.forceHandType(); }
    /// The right hand while it shows the spyglass, else null.
    BinocularHand* binocular() const;
    /// Null but on the postures that shoot.
    SlingObject* slingObject() const;
    /// Limit an arm of a side posture until the character's next animation: call them after starting this one. Only
    /// the last call's limits are lifted then.
    void restrictLeftArmRotation(const ArmLimits& limits) { restrictArmRotation(Limb::Left, limits); }
    void restrictRightArmRotation(const ArmLimits& limits) { restrictArmRotation(Limb::Right, limits); }
    /// Limits the left arm if this reaction was made for a rig whose elbow and wrist turn the other way.
    void suitArmsTo(std::string_view reactionId);

    // The granny's own; they do nothing on a posture without the parts.

    void putClubInHand();
    void putClubInBelt();
    bool clubInHand() const { return club && club->obj->parent() != bodyGr.obj.get(); }
    void toggleBurn(bool on);

private:
    void addShadow(const PostureParams& params, Point scale, Point offset);
    void startFaceTests();
    void restrictArmRotation(Limb armSide, const ArmLimits& limits);

    std::unique_ptr<Face> face_;
    bool onlyTestFaces_ = false;
    /// `group`, which goes first.
    Owned<Group> root_;
};

}  // namespace romp
