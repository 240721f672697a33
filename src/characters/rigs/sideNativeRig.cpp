/*
 * Keeps the four natives seen from the side as rows of a table in rig units and turns one row into
 * a layout. sideNativeRig picks the row by sub-type, and head, arm and leg scale its numbers with
 * the request's g. Forearm pictures go by left or right, while offsets, shading and hand pictures
 * go by near or far, so arm and leg work out both from the limb and the request's side.
 */
#include "characters/rigs/nativePictures.h"

namespace romp {
namespace {

/// The hands and feet, which go by skin colour.
struct Extremities {
    const char* openHand;
    const char* smallHand;
    NativePicture nearFoot;
    NativePicture farFoot;
};

constexpr Point kFootAnchor{0.13, 0.18};
constexpr Extremities kPlainSkin{
    "hand_left", "hand_right", {"foot_right", {134, 60}, kFootAnchor}, {"foot_left", {122, 60}, kFootAnchor}};
// Both feet share one picture here, so the far one differs only by its shade and its leg's place.
constexpr Extremities kSecondSkin{
    "hand2_left", "hand2_right", {"foot2_left", {118, 38}, kFootAnchor}, {"foot2_left", {118, 38}, kFootAnchor}};

/// What goes with being slim or fat, in rig units.
struct Build {
    bool fat;
    // Up is negative. bodyY and hipY count from the posture's inner group, neckY from the body,
    // elbowY from the shoulder: the slim neck stands at -458 - 395 = -853.
    double bodyY, neckY, hipY, elbowY;
    Point knee;
    double footX;
    double openHandAnchorY, handScale, farArmScale;
    RotationLimit headMaxRot{};
};

constexpr Build kSlim{false, -458, -395, -450, 172, {0, 220}, 6, 0.1, 1, 1};
constexpr Build kFat{true, -480, -345, -480, 220, {30, 245}, 0, 0.15, 1.9, 0.9, RotationLimit::within(20)};

/// What tells the side natives apart, in rig units.
struct SideNative {
    Build build;
    Extremities skin;
    NativePicture torso, neutral, scream;
    Point faceAt, eyeAt;
    double eyeScale;
    bool eyeShown = true;
    Point nearArmAt;
    double farArmLift = 25;  ///< in content units
    NativePicture armTop, armBotLeft, armBotRight, legTop, legBot;
};

constexpr Point kThighAnchor{0.45, 0.08};
constexpr Point kShinAnchor{0.55, 0.08};
constexpr Point kFatArmAnchor{0.5, 0.08};

// The row index is the sub-type less one. The array takes its length from the constant, so raising
// that without adding a row compiles and leaves a last row with null picture names.
constexpr SideNative kNatives[kSideNativeSubTypes] = {
    {.build = kSlim,
     .skin = kSecondSkin,
     .torso = {"body1_right", {226, 510}, {0.5, 0.9}},
     .neutral = {"head1_side_neutral", {344, 556}},
     .scream = {"head1_side_scream", {338, 556}},
     .faceAt = {40, -60},
     .eyeAt = {94, -230},
     .eyeScale = 0.96,
     .nearArmAt = {-15, -330},
     .armTop = {"arm3_top", {62, 192}, {0.5, 0.07}},
     .armBotLeft = {"arm3_bot_left", {36, 132}, {0.48, 0.03}},
     .armBotRight = {"arm3_bot_right", {40, 132}, {0.53, 0.03}},
     .legTop = {"leg3_top", {56, 262}, kThighAnchor},
     .legBot = {"leg3_bot", {98, 220}, kShinAnchor}},
    {.build = kSlim,
     .skin = kPlainSkin,
     .torso = {"body2_right", {272, 472}, {0.5, 0.9}},
     .neutral = {"head2_side_neutral", {450, 374}},
     .scream = {"head2_side_scream", {450, 374}},
     .faceAt = {16, -155},
     .eyeAt = {91, -225},
     .eyeScale = 0.8,
     .eyeShown = false,
     .nearArmAt = {-15, -280},
     .armTop = {"arm_top", {36, 192}, {0.5, 0.07}},
     .armBotLeft = {"arm_bot_left", {40, 132}, {0.48, 0.03}},
     .armBotRight = {"arm_bot_right", {36, 132}, {0.53, 0.03}},
     .legTop = {"leg_top", {56, 262}, kThighAnchor},
     .legBot = {"leg_bot", {56, 218}, kShinAnchor}},
    {.build = kFat,
     .skin = kPlainSkin,
     .torso = {"body3_right", {454, 468}, {0.5, 0.83}},
     .neutral = {"head3_side_neutral", {378, 380}},
     .scream = {"head3_side_scream", {380, 378}},
     .faceAt = {20, -140},
     .eyeAt = {78, -220},
     .eyeScale = 1.04,
     .nearArmAt = {-80, -330},
     .armTop = {"arm2_top", {148, 250}, kFatArmAnchor},
     .armBotLeft = {"arm2_bot_left", {112, 158}, kFatArmAnchor},
     .armBotRight = {"arm2_bot_right", {112, 158}, kFatArmAnchor},
     .legTop = {"leg2_top", {208, 298}, kThighAnchor},
     .legBot = {"leg2_bot", {126, 228}, kShinAnchor}},
    {.build = kFat,
     .skin = kSecondSkin,
     .torso = {"body4_right", {430, 468}, {0.5, 0.77}},
     .neutral = {"head4_side_neutral", {434, 654}},
     .scream = {"head4_side_scream", {434, 654}},
     .faceAt = {20, -90},
     .eyeAt = {55, -230},
     .eyeScale = 0.96,
     .nearArmAt = {-90, -270},
     .farArmLift = 40,
     .armTop = {"arm4_top", {110, 250}, kFatArmAnchor},
     .armBotLeft = {"arm4_bot_left", {70, 158}, kFatArmAnchor},
     .armBotRight = {"arm4_bot_right", {70, 158}, kFatArmAnchor},
     .legTop = {"leg4_top", {206, 294}, kThighAnchor},
     .legBot = {"leg4_bot", {100, 226}, kShinAnchor}},
};

constexpr double kDizzyIrisHeight = 53;

SideNativeHeadLayout head(const SideNative& native, RigUnits g) {
    NativeEyeLayout eye = nativeEye(g, g(native.eyeAt), kDizzyIrisHeight);
    eye.scale = native.eyeScale;
    eye.shown = native.eyeShown;
    // Both pictures get the same point and have centred anchors, so a change from neutral to
    // scream keeps the head's middle in place.
    return {native.neutral.art(g).placed(g(native.faceAt)), native.scream.art(g).placed(g(native.faceAt)), eye};
}

/// The far hand shows its palm and the near hand its back; the left one carries a fish.
HandSpec hand(const SideNative& native, Limb limb, bool near, RigUnits g) {
    const Art small = NativePicture{native.skin.smallHand, {60, 78}, {0.5, 0.1}}.art(g);
    const Art open = NativePicture{native.skin.openHand, {82, 92}, {0.35, native.build.openHandAnchorY}}.art(g);
    const double scale = native.build.handScale;
    if (limb == Limb::Right) return {HandType::Simple, {near ? small : open}, {scale, scale}};

    // Negative scales on both axes amount to a half turn, so the fish is shrunk to 0.8 but not
    // mirrored. The anchors lie on the cut edges, 1 for the upper half and 0 for the lower.
    const auto half = [g](NativePicture picture) { return picture.art(g).turned(-90).scaled(-0.8, -0.8); };
    const Art fishTop = half({"fish_top", {76, 183}, {0.4, 1}});
    const Art fishBot = half({"fish_bot", {76, 100}, {0.4, 0}});
    // Pieces lie back to front: the near hand covers the fish, the far palm lies behind it. The
    // negative x scale undoes the mirroring of the left arm; for a fat near arm, -1 times -1.9
    // gives 1.9.
    return {HandType::Simple,
            near ? std::vector{fishTop.placed({6, 20}), fishBot.placed({-8, 20}), small}
                 : std::vector{open, fishTop.placed({18, 20}), fishBot.placed({-6, 20})},
            {-scale, scale}};
}

ArmSpec arm(const SideNative& native, Limb limb, const RigRequest& request) {
    const RigUnits g = request.g;
    const bool near = limb == nearLimb(request.side);
    const bool left = limb == Limb::Left;
    const double scale = near ? 1 : native.build.farArmScale;
    Point at = g(near ? native.nearArmAt.x : 20, native.nearArmAt.y);
    // Must follow the conversion by g, or the lift would be scaled too.
    if (!near) at.y -= native.farArmLift;
    const Art bot = (left ? native.armBotLeft : native.armBotRight).art(g);
    // The left arm is mirrored as a whole by its negative x scale. On fat natives the forearm is
    // mirrored once more, which cancels that and shows its picture as drawn.
    return {.at = at,
            .top = native.armTop.art(g),
            .bot = left && native.build.fat ? bot.mirrored() : bot,
            .botGr = g(-2, native.build.elbowY),
            .handGr = g(0, left ? 110 : 112),
            .hands = {hand(native, limb, near, g)},
            .scale = {left ? -scale : scale, scale},
            .handMaxRot = RotationLimit::within(0)};
}

LegSpec leg(const SideNative& native, Limb limb, const RigRequest& request) {
    const RigUnits g = request.g;
    const bool near = limb == nearLimb(request.side);
    // The far hip is 70 units further along x and 30 higher; on a slim native that is y -480
    // against -450.
    LegSpec leg{.at = near ? g(-50, native.build.hipY) : g(20, native.build.hipY - 30),
                .top = native.legTop.art(g),
                .bot = native.legBot.art(g),
                .foot = (near ? native.skin.nearFoot : native.skin.farFoot).art(g).placed(g(native.build.footX, 190)),
                .botGr = g(native.build.knee),
                .footIsBack = true};
    if (!near) shade(leg);
    return leg;
}

}  // namespace

RigLayout sideNativeRig(const RigRequest& request) {
    using enum BodyLayer;
    const RigUnits g = request.g;
    // Needs a sub-type from 1 to 4, the range that hasRig tests.
    const SideNative& native = kNatives[request.subType - 1];
    // Arms and legs are listed right then left, the order in which the builder indexes them by
    // Limb. Belt and Club stay out of the depth list because no such art is set.
    return {.sheet = "s_char_native_side_sprite",
            .bodyGrOut = g(0, native.build.bodyY),
            .headNeckGr = g(0, native.build.neckY),
            .headGr = g(0, -25),
            .headMaxRot = native.build.headMaxRot,
            .head = head(native, g),
            .torso = native.torso.art(g),
            .depth = {FarArm, Torso, Head, NearArm},
            .arms = {arm(native, Limb::Right, request), arm(native, Limb::Left, request)},
            .legs = {leg(native, Limb::Right, request), leg(native, Limb::Left, request)},
            .shadowParams = {.scale = {1.1, 1.7}, .offset = {20, g(0, -10).y}},
            .isFatNative = native.build.fat};
}

}  // namespace romp
