/*
 * Lays out granny's sprite pieces for a front view or either profile, with a belt and a club as
 * extra layers. withLegs starts each rig. The profiles then pass through side, which sets the
 * head, legs and shadow, and facingRight or facingLeft adds the torso, belt, club, depth and arms
 * that differ between them. Burns are added last, and only when she faces right and comes from
 * Cave.
 */
#include "characters/rigs/rigs.h"

namespace romp {
namespace {

using enum BodyLayer;

/// Her skirt hides the thighs, so a leg is a shin and a foot.
RigLayout withLegs(RigUnits g) {
    const LegSpec leg{.bot = {"leg_bot_left", {0.46, 0.1}}, .foot = {"foot", {0.26, 0.12}, g(0, 99)}};
    return {.sheet = "s_char_granny_sprite", .legs = {leg, leg}};
}

// xScale is -1 for the right arm and 1 for the left. It flips the joints too, so the forearm's x
// of 140 leads outwards on both sides.
ArmSpec frontArm(Point at, double xScale, RigUnits g) {
    return {.at = at,
            .top = {"arm_top_front", {0.09, 0.05}},
            .bot = {"arm_bot_front", {0.48, 0.07}},
            .botGr = g(140, 260),
            .handGr = g(15, 185),
            .hands = {{HandType::Side, {{"hand_front", {0.76, 0.1}}}}},
            .scale = {xScale, 1},
            .renderHandAbove = true,
            .renderTopAbove = true};
}

// The arm pictures serve both arms and both profiles; only the fist and the place vary.
ArmSpec sideArm(Point at, const Art& fist, RigUnits g) {
    return {.at = at,
            .top = {"arm_top_side", {0.5, 0.07}},
            .bot = {"arm_bot_side", {0.5, 0.07}},
            .botGr = g(0, 205),
            .handGr = g(-13, 178),
            .hands = {{HandType::Fist, {fist}}},
            .renderHandAbove = true,
            .renderTopAbove = true};
}

HeroHeadLayout profile(RigUnits g) {
    const auto face = [](const char* name) { return Art{name}.placed({0, 25}); };
    return {.at = g(-10, -255),
            .botFaces = {{Mouth::Neutral, face("head_neutral")},
                         {Mouth::Sad, face("head_sad")},
                         {Mouth::OpenBig, face("head_surprised")},
                         {Mouth::OpenSmall, face("head_angry")}},
            .overlay = Art{"hair_white"}.placed({-43, -75})};
}

RigLayout front(RigUnits g) {
    RigLayout rig = withLegs(g);
    rig.bodyGrOut = g(0, -225);
    rig.headNeckGr = g(46, -521);
    rig.headGr = g(0, 30);
    rig.head = PlainHeadLayout{Art{"head_front"}.placed(g(-15, -300))};
    rig.torso = {"body_front", {0.5, 0.9}};
    rig.belt = Art{"belt_front"}.placed({2, -110});
    rig.club = ClubSpec{Art{"plastis"}.placed({-100, -90})};
    rig.depth = {Torso, Club, Belt, FarArm, NearArm, Head};
    rig.arms = {frontArm(g(-255, -630), -1, g), frontArm(g(295, -630), 1, g)};
    rig.leg(Limb::Right).at = g(-153, -165);
    rig.leg(Limb::Right).scale = {-1, 1};
    rig.leg(Limb::Left).at = g(185, -165);
    return rig;
}

/// What both side postures have in common.
RigLayout side(const RigRequest& request) {
    const RigUnits g = request.g;
    RigLayout rig = withLegs(g);
    rig.bodyGrOut = g(-51, -218);
    rig.headNeckGr = g(17, -521);
    rig.headGr = g(134, 30);
    rig.head = profile(g);
    rig.leg(nearLimb(request.side)).at = g(-183, -155);
    rig.leg(farLimb(request.side)).at = g(89, -184);
    // Shading comes before the loop that copies each shin into aboveKnee, so the far leg's copy is
    // taken from the shaded picture.
    shade(rig.leg(farLimb(request.side)));
    // Leaning lifts the hem above a hip, so the stockings go on up under the skirt.
    for (LegSpec& leg : rig.legs) {
        leg.aboveKnee = leg.bot.placed(g(0, -80));
    }
    rig.shadowParams = {.scale = {1.45, 1.2}, .offset = g(0, -20)};
    return rig;
}

void addBurns(RigLayout& rig) {
    // std::get throws std::bad_variant_access unless the rig holds a HeroHeadLayout, so this works
    // on a profile and not on the front view.
    auto& head = std::get<HeroHeadLayout>(rig.head);
    // Reuses the place of the white hair, (-43, -75), so the burned hair follows if that is moved.
    head.burnedOverlay = Art{"hair_burned"}.placed(head.overlay.at);
    rig.torsoBurns = Art{"body_black_burns", {0.46, 0.9}, {-16, -8}};
    // Writes into the existing right arm. It has to run after the arms are assigned, because a
    // later assignment would drop the burns.
    rig.arm(Limb::Right).burns = Art{"arm_black_burns", {0.5, 0.1}};
}

RigLayout facingRight(const RigRequest& request) {
    const RigUnits g = request.g;
    RigLayout rig = side(request);
    rig.torso = {"body_side", {0.46, 0.9}};
    rig.belt = Art{"belt_side"}.placed({30, -105});
    rig.club = ClubSpec{Art{"plastis"}.placed({120, -85}).turned(-10), Point{130, 43}};
    // Club follows Torso here and precedes it when she faces left, so the club changes sides of
    // the body as she turns.
    rig.depth = {FarArm, Torso, Club, Belt, Head, NearArm};
    rig.arms = {sideArm(g(-72, -510), {"hand_right_rightside_fist", {0.48, 0.13}}, g),
                sideArm(g(112, -532), {"hand_left_rightside_fist", {0.45, 0.13}}, g)};
    if (request.from == From::Cave) addBurns(rig);
    return rig;
}

RigLayout facingLeft(const RigRequest& request) {
    const RigUnits g = request.g;
    RigLayout rig = side(request);
    // The same picture as facing right, flipped. Its pivot becomes 1 - 0.46 = 0.54, which leaves
    // the same width on each side of the hip.
    rig.torso = Art{"body_side", {0.54, 0.9}}.mirrored();
    rig.belt = Art{"belt_side"}.placed({23, -105});
    rig.club = ClubSpec{Art{"plastis"}.placed({120, -90}).turned(-10), Point{140, 35}};
    rig.depth = {FarArm, Club, Torso, Belt, Head, NearArm};
    // The x values go with near and far, -72 and 112, and so swap between the arms. The y values
    // stay with the limb: -510 for the right, -532 for the left.
    rig.arms = {sideArm(g(112, -510), Art{"hand_right_leftside_fist", {0.6, 0.13}}.mirrored(), g),
                sideArm(g(-72, -532), Art{"hand_left_leftside_fist", {0.55, 0.13}}.mirrored(), g)};
    return rig;
}

}  // namespace

RigLayout grannyRig(const RigRequest& request) {
    if (request.side == Side::Front) return front(request.g);
    return request.side == Side::Right ? facingRight(request) : facingLeft(request);
}

}  // namespace romp
