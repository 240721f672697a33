#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "characters/characterTypes.h"
#include "characters/reactions/Reaction.h"
#include "characters/rigs/Hand.h"
#include "characters/rigs/RotationLimit.h"
#include "platform/display/Group.h"

namespace romp {

/// A group that reactions turn and move. `part->rotation` reaches the group.
struct PosedPart {
    static constexpr int rotTransIndex = 1;
    static constexpr int moveTransIndex = 2;

    Ref<Group> obj{};  ///< null for a part that the rig lacks
    RotationLimit maxRot{};
    std::optional<RotationLimit> maxRotCustom{};  ///< in place of `maxRot` while set
    int flipAnim = 1;                             ///< -1 turns a limb the other way
    bool skipAnim = false;                        ///< reactions leave this part of a limb to whoever holds it

    Group* operator->() const { return obj.get(); }
    explicit operator bool() const { return obj != nullptr; }
    double limitRotation(double degrees) const { return maxRotCustom.value_or(maxRot).apply(degrees); }
};

/// The whole arm, which turns at the shoulder, with its lower arm and the group of its hands.
struct Arm : PosedPart {
    PosedPart botGr{};
    PosedPart handGr{};  ///< the captain's left arm has none
    Hands hands{};

    /// Takes all three parts from the reactions, or gives them back.
    void setSkipAnim(bool skip) { skipAnim = botGr.skipAnim = handGr.skipAnim = skip; }
};

/// The whole leg, which turns at the hip, with its lower leg and foot.
struct Leg : PosedPart {
    PosedPart botGr{};
    PosedPart foot{};
};

/// The girl's back hair: a group that follows her body, and the picture that hangs in it.
struct Hair {
    Ref<Group> group;
    Ref<DisplayObject> piece;
    double groupNeutralY = 0;
    Point pieceNeutral;
};

/// The granny's club.
struct Club {
    Ref<DisplayObject> obj;
    Point inBelt;
    double beltRot = 0;
    std::optional<Point> inHand;  ///< absent where she cannot take it
};

/// The ground shadow of a posture.
class PostureShadow {
public:
    static constexpr int moveTransIndex = 1;
    static constexpr int scTransIndex = 2;
    static constexpr int rotTransIndex = 3;
    static constexpr int alphaTransIndex = 4;

    /// Remembers how the picture lies now.
    explicit PostureShadow(Ref<DisplayObject> picture);

    /// Cancels its tweens and lays it back.
    void reset();
    DisplayObject* operator->() const { return obj.get(); }

    const Ref<DisplayObject> obj;
    const Point initPosition;
    const Point initScale;
    const double normalAlpha;
};

/// The nested groups of a posture, outermost first, and the pieces that hang in them.
struct Skeleton {
    Ref<Group> group;      ///< place, scale and fade this; its origin lies between the feet
    PosedPart inside;      ///< the legs and `bodyGrOut`; it leaves the ground in a jump
    Ref<Group> bodyGrOut;  ///< at the hip
    PosedPart bodyGr;      ///< the torso, the arms and `headNeckGr`
    PosedPart headNeckGr;
    PosedPart headGr;
    std::array<Arm, 2> arms;  ///< right, left
    std::array<Leg, 2> legs;
    Ref<DisplayObject> torso;
    Ref<DisplayObject> neck;  ///< null where the torso includes it
    std::optional<Hair> hair;
    std::optional<Club> club;
    std::vector<Ref<DisplayObject>> burns;  ///< the soot on the granny in the cave
    std::optional<PostureShadow> shadow;

    Arm& arm(Limb limb) { return arms[static_cast<int>(limb)]; }
    const Arm& arm(Limb limb) const { return arms[static_cast<int>(limb)]; }
    Leg& leg(Limb limb) { return legs[static_cast<int>(limb)]; }
    const Leg& leg(Limb limb) const { return legs[static_cast<int>(limb)]; }
    /// The target of a reaction's track.
    PosedPart& part(BodyPart id);
};

}  // namespace romp
