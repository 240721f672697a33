/*
 * Lays out the natives seen from the front, who share one skeleton and differ by a row of data.
 * frontNativeRig picks the row by sub type and the limb pictures by a flag in that row, then hands
 * both to head, arms and legs, which turn the numbers into placed pictures. To change one native,
 * edit its row; the numbers inside the functions apply to all of them.
 */
#include "characters/rigs/nativePictures.h"

namespace romp {
namespace {

/// What tells the front natives apart, in rig units.
struct FrontNative {
    NativePicture torso;
    double bodyY;
    NativePicture head;
    Point headAt;
    // The right eye has no field of its own: it takes this point with x negated, so {43, -186}
    // gives a right eye at (-43, -186).
    Point leftEyeAt;
    double mouthY;
    double mouthScale = 1;
    // The left arm takes only the y from here; its x is 90 for each native.
    Point rightArmAt;
    // Distance of each leg from the middle, used once as it is and once negated.
    double legX;
    bool secondLimbSet = false;
    // Hides the left eye and shrinks the right one, which keeps its place off the middle.
    bool oneEyed = false;
    bool sleepUp = false;
    RotationLimit bodyMaxRot{};
    RotationLimit headMaxRot{};
    RotationLimit shinMaxRot{};
    RotationLimit footMaxRot{};
};

// Rows are in order of sub type, starting from 1. The numbers in the picture names do not follow
// that order: the first row joins body3 with head1. A limit that a row leaves out stays at its
// default.
constexpr FrontNative kNatives[kFrontNativeSubTypes] = {
    {.torso = {"body3_front", {308, 504}, {0.5, 0.9}},
     .bodyY = -465,
     .head = {"head1_front", {504, 430}},
     .headAt = {0, -100},
     .leftEyeAt = {43, -186},
     .mouthY = -50,
     .rightArmAt = {-83, -310},
     .legX = 85,
     .secondLimbSet = true,
     .oneEyed = true,
     .sleepUp = true,
     .bodyMaxRot = RotationLimit::within(5)},
    {.torso = {"body1_front", {304, 548}, {0.5, 0.8}},
     .bodyY = -445,
     .head = {"head2_front", {424, 508}},
     .headAt = {16, -28},
     .leftEyeAt = {43, -118},
     .mouthY = -1,
     .mouthScale = 0.8,
     .rightArmAt = {-93, -306},
     .legX = 85,
     .headMaxRot = RotationLimit::within(35),
     .shinMaxRot = RotationLimit::within(130),
     .footMaxRot = RotationLimit::within(45)},
    {.torso = {"body2_front", {360, 504}, {0.5, 0.8}},
     .bodyY = -500,
     .head = {"head3_front", {364, 324}},
     .headAt = {0, -75},
     .leftEyeAt = {78, -110},
     .mouthY = 15,
     .rightArmAt = {-89, -268},
     .legX = 105,
     .sleepUp = true,
     .bodyMaxRot = RotationLimit::within(5)},
};

// Both sets are filled by position, so the order of these members must match the two tables below.
// Several members have the same type, and a swap would still compile.
struct LimbSet {
    NativePicture armTop, armBot, openHand, smallHand, legTop, legBot, footLeft, footRight;
};

constexpr LimbSet kPlainLimbs{
    {"arm_top", {36, 192}, {0.6, 0.07}},   {"arm_bot", {40, 132}, {0.62, 0.03}},
    {"hand_left", {84, 92}, {0.56, 0.14}}, {"hand_right", {60, 78}, {0.5, 0.1}},
    {"leg_top", {56, 262}, {0.45, 0.1}},   {"leg_bot", {144, 218}, {0.55, 0.08}},
    {"foot_left", {144, 68}, {0.11, 0.2}}, {"foot_right", {144, 68}, {0.11, 0.2}},
};

// The shin and foot pictures have other sizes than the plain ones, but the pivots are the same, so
// both sets work with the same joints.
constexpr LimbSet kSecondLimbs{
    {"arm2_top", {36, 192}, {0.6, 0.07}},   {"arm2_bot", {40, 132}, {0.62, 0.03}},
    {"hand2_left", {84, 92}, {0.56, 0.14}}, {"hand2_right", {60, 78}, {0.5, 0.1}},
    {"leg2_top", {56, 262}, {0.45, 0.1}},   {"leg2_bot", {98, 220}, {0.55, 0.08}},
    {"foot2_left", {118, 38}, {0.11, 0.2}}, {"foot2_right", {118, 38}, {0.11, 0.2}},
};

constexpr std::pair<Expression, NativePicture> kMouths[] = {
    {Expression::Neutral, {"mouth_round", {74, 64}}},     {Expression::Sad, {"mouth_sad", {154, 44}}},
    {Expression::Scared, {"mouth_scared", {132, 74}}},    {Expression::Dizzy, {"mouth_dizzy", {140, 28}}},
    {Expression::Attack1, {"mouth_attack1", {176, 108}}}, {Expression::Attack2, {"mouth_attack2", {168, 118}}},
};

constexpr double kSingleEyeScale = 0.65;
constexpr double kDizzyIrisHeight = 54;

FrontNativeHeadLayout head(const FrontNative& native, RigUnits g) {
    // The head's place is relative to the head group, and the eyes and mouths are given separately
    // from it. Moving headAt alone therefore leaves the face behind.
    FrontNativeHeadLayout head{.head = native.head.art(g).placed(g(native.headAt)),
                               .eyeL = nativeEye(g, g(native.leftEyeAt), kDizzyIrisHeight),
                               .eyeR = nativeEye(g, g(-native.leftEyeAt.x, native.leftEyeAt.y), kDizzyIrisHeight),
                               .mouths = {}};
    if (native.oneEyed) {
        head.eyeL.shown = false;
        head.eyeR.scale = kSingleEyeScale;
    }
    // Each expression gets its own picture at the same spot, with x at 0. The row's mouthScale
    // applies to both axes, so a mouth keeps its proportions.
    for (const auto& [expression, picture] : kMouths) {
        head.mouths.emplace_back(
            expression, picture.art(g).placed(g(0, native.mouthY)).scaled(native.mouthScale, native.mouthScale));
    }
    return head;
}

/// The two halves of the spear meet at the grip, so that the shaft seems to run through the fist.
HandSpec spearHand(const LimbSet& limbs, RigUnits g) {
    // The top half has its pivot on its lower edge and the bottom half on its upper edge. Both are
    // turned and enlarged about those ends, at x -14 and 10, so the shaft grows outwards from the
    // hand on either side.
    const auto half = [g](NativePicture picture, Point at) {
        return picture.art(g).placed(at).turned(-90).scaled(1.4, 1.4);
    };
    return {HandType::Simple,
            {limbs.openHand.art(g), half({"spear_top", {41, 505}, {0.5, 1}}, {-14, 25}),
             half({"spear_bot", {41, 339}, {0.5, 0}}, {10, 25})}};
}

std::array<ArmSpec, 2> arms(const FrontNative& native, const LimbSet& limbs, RigUnits g) {
    ArmSpec right{.top = limbs.armTop.art(g), .bot = limbs.armBot.art(g), .botGr = g(-2, 172), .handGr = g(-4, 102)};
    // The copy is made while right holds just the shared pictures and joints. Whatever is set on
    // right further down does not reach left, which needs its own value.
    ArmSpec left = right;
    right.at = g(native.rightArmAt);
    right.hands = {{HandType::Simple, {limbs.smallHand.art(g)}}, {HandType::Inside, {limbs.openHand.art(g)}}};
    right.rotation = 30;
    left.at = g(90, native.rightArmAt.y);
    left.hands = {spearHand(limbs, g)};
    // This flips the whole arm, the spear included, so both arms can use the same pictures.
    left.scale = {-1, 1};
    left.rotation = -36;
    left.botRotation = -35;
    return {right, left};
}

std::array<LegSpec, 2> legs(const FrontNative& native, const LimbSet& limbs, RigUnits g) {
    // The sign sets both the place and the flip: with legX 85, -1 gives a leg at (-85, -454) with
    // an x scale of -1, and 1 gives its mirror image.
    const auto leg = [&](double sign, const NativePicture& foot) {
        return LegSpec{.at = g(native.legX * sign, -454),
                       .top = limbs.legTop.art(g),
                       .bot = limbs.legBot.art(g),
                       .foot = foot.art(g).placed(g(5, 190)),
                       .botGr = g(0, 220),
                       .scale = {sign, 1},
                       .botMaxRot = native.shinMaxRot,
                       .footMaxRot = native.footMaxRot};
    };
    return {leg(-1, limbs.footLeft), leg(1, limbs.footRight)};
}

}  // namespace

RigLayout frontNativeRig(const RigRequest& request) {
    using enum BodyLayer;
    const RigUnits g = request.g;
    // The sub type must be from 1 to kFrontNativeSubTypes, as nothing checks it here. Sub type 1
    // reads row 0.
    const FrontNative& native = kNatives[request.subType - 1];
    const LimbSet& limbs = native.secondLimbSet ? kSecondLimbs : kPlainLimbs;
    return {.sheet = "s_char_native_front_sprite",
            .bodyGrOut = g(0, native.bodyY),
            .headNeckGr = g(0, -370),
            .headGr = g(0, -72),
            .bodyMaxRot = native.bodyMaxRot,
            .headMaxRot = native.headMaxRot,
            .head = head(native, g),
            .torso = native.torso.art(g),
            .depth = {Torso, NearArm, FarArm, Head},
            .arms = arms(native, limbs, g),
            .legs = legs(native, limbs, g),
            .shadowParams = {.scale = {0.9, 1}},
            .sleepUp = native.sleepUp};
}

}  // namespace romp
