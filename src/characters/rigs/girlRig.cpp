/*
 * Lays out the girl's sprite pieces for a front view or either profile. limbs supplies the
 * pictures and joints, and front or side then adds places, rotation limits, torso, hair and depth.
 * The side picks the pictures of both hands, and the request's origin adds hands for tools when
 * she faces left, or shortens her hair when she faces right.
 */
#include "characters/rigs/rigs.h"

namespace romp {
namespace {

using enum BodyLayer;

// Only the left profile goes on to the extra hands. There Natives yields Simple, Sling and Open,
// Cave stops at Simple and Sling, and Treasure has Simple and Open.
std::vector<HandSpec> rightHands(const RigRequest& request) {
    const Art seenFromLeft{"hand_right_leftside", {0.5, 0.14}};
    if (request.side == Side::Front) return {{HandType::Simple, {seenFromLeft}}};
    if (request.side == Side::Right) return {{HandType::Simple, {{"hand_right_rightside", {0.5, 0.1}}}}};
    std::vector<HandSpec> hands{{HandType::Simple, {seenFromLeft.mirrored()}}};
    if (request.isFrom({From::Natives, From::Cave})) {
        hands.push_back({.type = HandType::Sling, .pieces = {Art{"fingers"}.placed({0, 12})}, .toolAt = {40, 24}});
    }
    if (request.isFrom({From::Natives, From::Treasure})) {
        hands.push_back({HandType::Open, {Art{"hand_left_leftside_holding", {0.5, 0.14}}.mirrored()}});
    }
    return hands;
}

// The result goes into an arm that is itself flipped by an x scale of -1, so whether a picture is
// mirrored here has to be judged together with that flip.
Art leftHand(Side side) {
    if (side == Side::Right) return Art{"hand_left_rightside", {0.4, 0.1}}.mirrored();
    const Art hand{"hand_left_leftside", {0.5, 0.1}};
    return side == Side::Left ? hand : hand.mirrored();
}

// The suffix completes two picture names: "right" gives leg_bot_right and foot_right. Both have to
// exist on the girl's sheet; the thigh is the same for either leg.
LegSpec leg(const std::string& which, RigUnits g) {
    return {.top = Art{"leg_top", {0.45, 0.14}},
            .bot = {"leg_bot_" + which, {0.45, 0.08}},
            .foot = {"foot_" + which, {0.17, 0.2}, g(-15, 175)},
            .botGr = g(-20, 190),
            .botIsInFront = true};
}

RigLayout limbs(const RigRequest& request) {
    const RigUnits g = request.g;
    const Art armTop{"arm_top", {0.6, 0.07}};
    RigLayout rig{.sheet = "s_char_girl_sprite", .legs = {leg("right", g), leg("left", g)}};
    rig.arm(Limb::Right) = {.top = armTop,
                            .bot = {"arm_bot_right", {0.49, 0.05}},
                            .botGr = g(-5, 175),
                            .handGr = g(0, 106),
                            .hands = rightHands(request)};
    // A limit of 0 leaves this hand no turn of its own, so it stays in line with the forearm. The
    // right hand has no such limit set.
    rig.arm(Limb::Left) = {.top = armTop,
                           .bot = {"arm_bot_left", {0.58, 0.06}},
                           .botGr = g(-5, 175),
                           .handGr = g(-4, 102),
                           .hands = {{HandType::Simple, {leftHand(request.side)}}},
                           .scale = {-1, 1},
                           .handMaxRot = RotationLimit::within(0)};
    return rig;
}

// No side is passed in, so both profiles use the same faces at the same places, with a moving iris
// in each.
HeroHeadLayout profile(RigUnits g) {
    const auto face = [](const char* name) { return Art{name}.placed({30, 44}); };
    return {.at = g(-72, -130),
            .botFaces = {{Mouth::Neutral, face("head_neutral")},
                         {Mouth::Happy, face("head_happy")},
                         {Mouth::Sad, face("head_sad")},
                         {Mouth::Angry, face("head_angry")},
                         {Mouth::Scared, face("head_scared")},
                         {Mouth::Surprised, face("head_surprised")}},
            .overlay = Art{"bandana"}.placed({0, -51}),
            .iris = IrisLayout{.art = {"iris"}, .range = {81, 85, 87, 4, 7, 12}, .minYSurprised = -3},
            .front = Art{"head_front"}.placed(g(0, -63))};
}

RigLayout front(const RigRequest& request) {
    const RigUnits g = request.g;
    RigLayout rig = limbs(request);
    rig.bodyGrOut = g(0, -406);
    rig.headNeckGr = g(0, -440);
    rig.headGr = g(0, -35);
    rig.bodyMaxRot = RotationLimit::within(8);
    rig.headMaxRot = RotationLimit::within(14);
    rig.head = PlainHeadLayout{Art{"head_front"}.placed(g(70, -130))};
    rig.torso = {"body_front", {0.42, 0.92}};
    rig.hair = Art{"hair_back_right", {0.47, 0.22}, g(0, -475)};
    // Both arms come before the torso, unlike in the profiles, where the near arm comes last.
    rig.depth = {NearArm, FarArm, Torso, Head};
    // These are references into the rig, so the places and resting angles below are written
    // straight into it. They must follow limbs, which assigns the arms as a whole.
    ArmSpec& rightArm = rig.arm(Limb::Right);
    rightArm.at = g(-63, -302);
    rightArm.rotation = 30;
    rightArm.botRotation = 20;
    ArmSpec& leftArm = rig.arm(Limb::Left);
    leftArm.at = g(90, -295);
    leftArm.rotation = -36;
    leftArm.botRotation = -35;
    rig.leg(Limb::Right).at = g(-54, -390);
    // The two legs share their joints, so the right one is flipped to point its foot the other
    // way.
    rig.leg(Limb::Right).scale = {-1, 1};
    rig.leg(Limb::Left).at = g(54, -390);
    return rig;
}

RigLayout side(const RigRequest& request) {
    const RigUnits g = request.g;
    const bool right = request.side == Side::Right;
    // Holds for the right profile from Fishing alone; its one effect is the shorter hair.
    const bool seated = right && request.from == From::Fishing;
    RigLayout rig = limbs(request);
    rig.bodyGrOut = g(-20, -406);
    rig.headNeckGr = g(10, -440);
    rig.headGr = g(0, -25);
    rig.bodyMaxRot = RotationLimit::within(15);
    rig.headMaxRot = RotationLimit::within(10);
    rig.head = profile(g);
    rig.torso = right ? Art{"body-right", {0.4, 0.92}} : Art{"body-left", {0.6, 0.92}}.mirrored();
    rig.hair = Art{seated ? "hair_back_right_shorter" : "hair_back_right", {0.6, 0.22}, g(10, -465)};
    rig.depth = {FarArm, Torso, Head, NearArm};
    // Places belong to near and far rather than to right and left: the near arm is at (-3, -268)
    // in both profiles, whichever limb that is.
    rig.arm(nearLimb(request.side)).at = g(-3, -268);
    rig.arm(farLimb(request.side)).at = g(20, -294);
    rig.leg(nearLimb(request.side)).at = g(-45, -390);
    LegSpec& farLeg = rig.leg(farLimb(request.side));
    farLeg.at = g(23, -411);
    // Only the thigh is shaded; the shin and the foot of the far leg keep their full colour.
    farLeg.top->shaded = true;
    return rig;
}

}  // namespace

RigLayout girlRig(const RigRequest& request) {
    return request.side == Side::Front ? front(request) : side(request);
}

}  // namespace romp
