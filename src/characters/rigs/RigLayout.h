#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "characters/characterTypes.h"
#include "characters/rigs/Art.h"
#include "characters/rigs/RotationLimit.h"
#include "characters/rigs/headLayouts.h"

namespace romp {

/// One of an arm's hands.
struct HandSpec {
    HandType type;
    std::vector<Art> pieces;  ///< back to front; for a sling hand, the fingers that lie over the sling
    Point scale{1, 1};
    Point toolAt{};          ///< where the sling or the binocular sits
    bool toolAbove = false;  ///< the binocular is drawn over the pieces
};

struct ArmSpec {
    Point at{};
    Art top;
    Art bot;
    Point botGr{};                  ///< the elbow, in the arm
    Point handGr{};                 ///< the wrist, in the lower arm
    std::vector<HandSpec> hands{};  ///< the first is the default; without any the arm has no hand group
    Point scale{1, 1};
    bool renderHandAbove = false;
    bool renderTopAbove = false;
    double rotation = 0;  ///< until a reaction moves the arm
    double botRotation = 0;
    RotationLimit maxRot{};
    RotationLimit botMaxRot{};
    RotationLimit handMaxRot{};
    bool flipAnim = false;  ///< reactions turn the part the other way
    bool botFlipAnim = false;
    bool handFlipAnim = false;
    std::optional<Art> burns{};  ///< soot over the upper arm
};

struct LegSpec {
    Point at{};
    std::optional<Art> aboveHip{};  ///< carries the upper leg on upwards
    std::optional<Art> top{};
    std::optional<Art> aboveKnee{};  ///< carries the lower leg on upwards
    Art bot;
    Art foot;
    Point botGr{};  ///< the knee, in the leg
    Point scale{1, 1};
    bool botIsInFront = false;
    bool footIsBack = false;
    RotationLimit maxRot{};
    RotationLimit botMaxRot{};
    RotationLimit footMaxRot{};
    bool flipAnim = false;  ///< reactions turn the part the other way
    bool botFlipAnim = false;
};

/// What lies in a posture's `bodyGr`. Seen from the front, the left arm counts as the near one.
enum class BodyLayer { FarArm, NearArm, Torso, Head, Club, Belt };

struct ShadowPlacement {
    Point scale{1, 1};
    Point offset{};
};

/// The granny's club: where it rests in her belt and, on the side postures, where she grips it.
struct ClubSpec {
    Art inBelt;
    std::optional<Point> inHand{};
};

/// Everything that tells one posture's rig from another's. Lengths are in the units of the group that holds the part.
struct RigLayout {
    std::string sheet{};   ///< the sheet that holds the art, or
    std::string folder{};  ///< the folder of its picture files
    Point bodyGrOut{};
    Point headNeckGr{};
    Point headGr{};
    bool mirrorHeadBack = false;  ///< undoes the left posture's mirroring for the head
    RotationLimit bodyMaxRot{};
    RotationLimit headMaxRot{};
    HeadLayout head{};
    Art torso{};
    std::vector<BodyLayer> depth{};  ///< back to front
    std::array<ArmSpec, 2> arms{};   ///< right, left
    std::array<LegSpec, 2> legs{};
    ShadowPlacement shadowParams{};
    std::optional<Art> neck{};  ///< under the head; no rig so far needs one apart from its torso
    std::optional<Art> hair{};
    std::optional<Art> belt{};
    std::optional<ClubSpec> club{};
    std::optional<Art> torsoBurns{};
    bool sleepUp = false;
    bool isFatNative = false;

    ArmSpec& arm(Limb limb) { return arms[static_cast<int>(limb)]; }
    LegSpec& leg(Limb limb) { return legs[static_cast<int>(limb)]; }
};

/// The limb on the player's side of a side posture, and the one behind the body.
constexpr Limb nearLimb(Side side) {
    return side == Side::Right ? Limb::Right : Limb::Left;
}
constexpr Limb farLimb(Side side) {
    return side == Side::Right ? Limb::Left : Limb::Right;
}

}  // namespace romp
