/*
 * Lays out the dufus's sprite pieces for a front view or either profile. The front is one fixed
 * table, while a profile combines arm tables drawn for that side, legs shared by both sides and a
 * head whose places flip with a sign. The side path then places the near and far legs, shades the
 * far one and, for some origins, adds a hand that holds a shovel. dufusRig finishes either result
 * by putting the hands above the arms, so that rule holds for all views.
 */
#include "characters/rigs/rigs.h"

namespace romp {
namespace {

using enum BodyLayer;

constexpr const char* kSheet = "s_char_dufus_sprite";

Art rightFist() {
    return {"hand_right_rightside_fist", {0.48, 0.15}};
}

Art leftFist() {
    return {"hand_left_leftside_fist", {0.5, 0.15}};
}

/// Either fist, seen from the inside.
Art farFist() {
    return {"hand_left_rightside_fist", {0.5, 0.2}};
}

/// Either open hand, seen from the outside.
Art nearHand() {
    return {"hand_right_rightside", {0.76, 0.15}};
}

// A profile arm can switch between these two; the front arms list a Fist and nothing else.
std::vector<HandSpec> hands(const Art& open, const Art& fist) {
    return {{HandType::Side, {open}}, {HandType::Fist, {fist}}};
}

// The right arm comes first and the left second, an order the other arm tables and the leg tables
// keep as well. Here the left arm is the far one, and it is made smaller in three ways: its top is
// scaled to 0.9 in height, its forearm joint sits at 360 instead of 415, and the whole arm is
// scaled by 0.95.
std::array<ArmSpec, 2> armsFacingRight(RigUnits g) {
    return {{{.at = g(-80, -724),
              .top = {"arm_top_right_rightside", {0.56, 0.1}},
              .bot = {"arm_bot_right_rightside", {0.46, 0.13}},
              .botGr = g(-35, 415),
              .handGr = g(21, 236),
              .hands = hands(nearHand(), rightFist())},
             {.at = g(-65, -768),
              .top = Art{"arm_top_left_rightside", {0.45, 0.13}}.scaled(1, 0.9),
              .bot = {"arm_bot_left_rightside", {0.5, 0.14}},
              .botGr = g(24, 360),
              .handGr = g(0, 224),
              .hands = hands({"hand_left_rightside", {0.78, 0.17}}, farFist()),
              .scale = {0.95, 0.95}}}};
}

// The roles swap when he faces left. The right arm is now the far one, with the short joint at
// 360, a top scaled to 0.8 in height and an overall scale of 0.9, and it takes the far fist. The x
// scale of -1 on its top flips that picture as well as shortening it.
std::array<ArmSpec, 2> armsFacingLeft(RigUnits g) {
    return {{{.at = g(-75, -770),
              .top = Art{"arm_top_right_leftside", {0.4, 0.15}}.scaled(-1, 0.8),
              .bot = Art{"arm_bot_right_leftside", {0.47, 0.25}}.mirrored(),
              .botGr = g(-33, 360),
              .handGr = g(-20, 205),
              .hands = hands(Art{"hand_right_leftside", {0.23, 0.22}}.mirrored(), farFist()),
              .scale = {0.9, 0.9}},
             {.at = g(-80, -768),
              .top = Art{"arm_top_left_leftside", {0.45, 0.07}}.mirrored(),
              .bot = Art{"arm_bot_left_leftside", {0.5, 0.14}}.mirrored(),
              .botGr = g(0, 415),
              .handGr = g(10, 236),
              .hands = hands(nearHand(), leftFist().mirrored())}}};
}

// Here both arms keep their full scale, since neither is farther away. Their heights differ, -800
// for the right and -760 for the left, so they are not a mirrored pair.
std::array<ArmSpec, 2> armsFacingFront(RigUnits g) {
    return {{{.at = g(-400, -800),
              .top = {"arm_top_right_front", {0.56, 0.1}},
              .bot = {"arm_bot_right_rightside", {0.47, 0.25}},
              .botGr = g(-10, 450),
              .handGr = g(20, 200),
              .hands = {{HandType::Fist, {rightFist()}}}},
             {.at = g(410, -760),
              .top = {"arm_top_left_front", {0.45, 0.07}},
              .bot = {"arm_bot_left_leftside", {0.5, 0.14}},
              .botGr = g(0, 370),
              .handGr = g(-10, 240),
              .hands = {{HandType::Fist, {leftFist()}}}}}};
}

// The legs have no place yet, because which one is near depends on the side; side() sets at on
// both.
std::array<LegSpec, 2> sideLegs(const RigRequest& request) {
    const RigUnits g = request.g;
    // Only the left foot has a picture for each side. The mirrored one has its pivot at 0.86,
    // which is 1 - 0.86 = 0.14 from the opposite edge, close to the 0.15 of its counterpart.
    const Art leftFoot = request.side == Side::Right ? Art{"foot_left_rightside", {0.15, 0.32}}
                                                     : Art{"foot_left_leftside", {0.86, 0.32}}.mirrored();
    return {{{.top = Art{"leg_top_right", {0.5, 0.15}},
              .bot = {"leg_bot_right_rightside", {0.51, 0.07}},
              .foot = {"foot_right_rightside", {0.17, 0.25}, g(-2.8, 143)},
              .botGr = g(0, 77)},
             {.top = Art{"leg_top_left", {0.45, 0.15}},
              .bot = {"leg_bot_left_rightside", {0.45, 0.17}},
              .foot = leftFoot.placed(g(0, 140)),
              .botGr = g(0, 87)}}};
}

HeroHeadLayout profile(const RigRequest& request) {
    // The sign turns places and pictures together. Facing left, the face moves from x -22 to 22
    // and the bandana from -54 to 54, both with an x scale of -1, while the y values stay put.
    const double sign = request.side == Side::Right ? 1 : -1;
    const auto face = [sign](const char* name) { return Art{name}.placed({-22 * sign, 25}).scaled(sign, 1); };
    return {.at = request.g(55 * sign, -127),
            .botFaces = {{Mouth::Neutral, face("dufus-neutral")},
                         {Mouth::Happy, face("dufus-happy")},
                         {Mouth::Sad, face("dufus-sad")},
                         {Mouth::Angry, face("dufus-angry")},
                         {Mouth::Angry2, face("dufus-neutral")},
                         {Mouth::Surprised, face("dufus-surprised")}},
            .overlay = Art{"bandana"}.placed({-54 * sign, -62}).scaled(sign, 1)};
}

RigLayout front(RigUnits g) {
    return {.sheet = kSheet,
            .bodyGrOut = g(0, -322),
            .headNeckGr = g(0, -670),
            .headGr = g(0, -35),
            .head = PlainHeadLayout{Art{"head_front"}.placed(g(-15, -63))},
            .torso = {"body_front", {0.5, 0.92}},
            .depth = {Torso, FarArm, NearArm, Head},
            .arms = armsFacingFront(g),
            .legs = {{{.at = g(-120, -271),
                       .top = Art{"leg_top_right", {0.5, 0.15}},
                       .bot = {"leg_bot_right_front", {0.52, 0.06}},
                       .foot = {"foot_right_front", {0.76, 0.14}, g(0, 120)},
                       .botGr = g(0, 64)},
                      {.at = g(49, -271),
                       .top = Art{"leg_top_left", {0.45, 0.15}},
                       .bot = {"leg_bot_left_front", {0.52, 0.06}},
                       .foot = {"foot_left_front", {0.22, 0.2}, g(0, 120)},
                       .botGr = g(0, 64)}}}};
}

RigLayout side(const RigRequest& request) {
    const RigUnits g = request.g;
    const bool right = request.side == Side::Right;
    RigLayout rig{.sheet = kSheet,
                  .bodyGrOut = g(-60, -322),
                  .headNeckGr = g(75, -720),
                  .headGr = g(120, 54),
                  .mirrorHeadBack = !right,
                  .head = profile(request),
                  .torso = {"body_right", {0.39, 0.92}},
                  .depth = {FarArm, Torso, Head, NearArm},
                  .arms = right ? armsFacingRight(g) : armsFacingLeft(g),
                  .legs = sideLegs(request),
                  .shadowParams = {.scale = {1.2, 1.2}, .offset = g(0, -20)}};
    if (request.isFrom({From::Digging, From::Natives, From::Treasure})) {
        const Art shovel = Art{"shovel"}.placed({170, 50}).turned(-90);
        // The fist has to be the one the arm table gives the right arm on this side, or the hand
        // would change its look when he takes up the shovel. The shovel is listed before the fist
        // that holds it.
        rig.arm(Limb::Right).hands.push_back({HandType::Shovel, {shovel, right ? rightFist() : farFist()}});
    }
    // Near and far are looked up by side, so one pair of places serves both profiles. The far leg
    // sits 30 units higher, at -301 against -271.
    rig.leg(nearLimb(request.side)).at = g(-95, -271);
    LegSpec& farLeg = rig.leg(farLimb(request.side));
    farLeg.at = g(35, -301);
    // This has to come before the thigh is copied below, so that the copy takes over the shading
    // of the top. The copy is a separate picture, and the leg's own top stays where it is.
    shade(farLeg);
    // When he lies on his back this hip is outside his trousers, so the thigh reaches on into them.
    farLeg.aboveHip = farLeg.top->placed(g(0, -70));
    return rig;
}

}  // namespace

RigLayout dufusRig(const RigRequest& request) {
    // The front view is given only the units, so the request's origin cannot change it.
    RigLayout rig = request.side == Side::Front ? front(request.g) : side(request);
    for (ArmSpec& arm : rig.arms) {
        arm.renderHandAbove = true;
    }
    return rig;
}

}  // namespace romp
