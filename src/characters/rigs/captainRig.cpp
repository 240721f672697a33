/*
 * Lays out the captain's sprite pieces for a front view or either profile. captainRig chooses by
 * side; both paths start from limbs, which supplies the sheet, the pictures and the joints, and
 * then add places, torso, head and drawing depth. The request's origin matters only for the right
 * hand, which gains extra tool-holding variants. Values wrapped in g are converted from rig units,
 * while bare ones are passed on as they stand.
 */
#include "characters/rigs/rigs.h"

namespace romp {
namespace {

using enum BodyLayer;

// The list grows with the request. Facing left from Digging gives Simple, Point, Sling and
// Binocular; facing left from Fishing gives all of these but Sling; the front view has just the
// first two.
std::vector<HandSpec> rightHands(const RigRequest& request) {
    const Art open{"hand_right_open", {0.3, 0.1}};
    const bool left = request.side == Side::Left;
    std::vector<HandSpec> hands{{HandType::Simple, {open}}, {HandType::Point, {{"hand_right_point", {0.3, 0.1}}}}};
    if (left && request.from == From::Digging) {
        hands.push_back(
            {.type = HandType::Sling, .pieces = {Art{"fingers"}.placed({3, 14}).scaled(1.1, 1)}, .toolAt = {40, 19}});
    }
    if (request.side != Side::Front && request.isFrom({From::Fishing, From::Digging})) {
        // Both the tool's x and its order against the hand depend on the side: 40 and above the
        // hand when facing left, 20 and not above it when facing right.
        hands.push_back(
            {.type = HandType::Binocular, .pieces = {open}, .toolAt = {left ? 40.0 : 20.0, 30}, .toolAbove = left});
    }
    return hands;
}

/// The limbs, which are the same on every posture but for their places.
RigLayout limbs(const RigRequest& request) {
    const RigUnits g = request.g;
    const Art armTop{"arm_top", {0.6, 0.07}};
    const LegSpec leg{.top = Art{"leg_top", {0.5, 0.15}},
                      .bot = {"leg_bot", {0.52, 0.06}},
                      .foot = {"foot_side", {0.26, 0.2}, g(0, 206)},
                      .botGr = g(0, 210)};
    // Arms and legs leave here without a place. The caller has to set at on all four afterwards,
    // since the assignments below replace each arm as a whole.
    RigLayout rig{.sheet = "s_char_captain_sprite", .legs = {leg, leg}};
    rig.arm(Limb::Right) = {.top = armTop,
                            .bot = {"arm_bot_right", {0.48, 0.07}},
                            .botGr = g(0, 205),
                            .handGr = g(0, 217),
                            .hands = rightHands(request)};
    // The left fist is part of its forearm, so that arm has no hand group.
    rig.arm(Limb::Left) = {
        .top = armTop, .bot = Art{"arm_bot_left", {0.52, 0.04}}.mirrored(), .botGr = g(0, 203), .scale = {-1, 1}};
    return rig;
}

/// Each profile has its own face, and only the right one has an eye and a brow that move.
HeroHeadLayout profile(const RigRequest& request) {
    const bool right = request.side == Side::Right;
    // One sign flips places and beards alike: facing right the beard sits at x 59, and facing left
    // at -59 with an x scale of -1.
    const double sign = right ? 1 : -1;
    const auto beard = [sign](const char* name) { return Art{name}.placed({59 * sign, 145}).scaled(sign, 1); };
    HeroHeadLayout head{.at = request.g(-72 * sign, -240),
                        .botFaces = {{Mouth::Neutral, beard("beard_happy")},
                                     {Mouth::Happy, beard("beard_happy_big")},
                                     {Mouth::Sad, beard("beard_sad")},
                                     {Mouth::Angry, beard("beard_angry")},
                                     {Mouth::Angry2, beard("beard_neutral")}},
                        .overlay = {right ? "captain-right-face" : "captain-left-face"},
                        .front = Art{"head_front"}.placed(request.g(0, -63)),
                        .behindTorso = true};
    if (right) {
        head.iris = IrisLayout{.art = {"iris"}, .range = {93, 96, 97, 9, 15, 23}, .minYAngry = 13, .maxYSad = 17.5};
        head.brow = BrowLayout{.lidTop = Art{"lid-top"}.placed({91, 9}),
                               .lidBot = Art{"lid-bot"}.placed({91, 21}),
                               .brow = Art{"eyebrow"}.placed({82, -9})};
    }
    return head;
}

RigLayout front(const RigRequest& request) {
    const RigUnits g = request.g;
    RigLayout rig = limbs(request);
    rig.bodyGrOut = g(0, -445);
    rig.headNeckGr = g(0, -602);
    rig.headGr = g(0, -35);
    rig.head = PlainHeadLayout{Art{"head_front"}.placed(g(-15, -63))};
    rig.torso = {"body_front", {0.5, 0.92}};
    rig.depth = {Torso, FarArm, NearArm, Head};
    rig.arm(Limb::Right).at = g(-190, -470);
    rig.arm(Limb::Left).at = g(190, -470);
    rig.leg(Limb::Right).at = g(-49, -434);
    // Both legs are copies of one spec, so the right one is flipped to make a pair around the
    // middle, at x -49 and 49.
    rig.leg(Limb::Right).scale = {-1, 1};
    rig.leg(Limb::Left).at = g(49, -434);
    return rig;
}

RigLayout side(const RigRequest& request) {
    const RigUnits g = request.g;
    const bool right = request.side == Side::Right;
    RigLayout rig = limbs(request);
    rig.bodyGrOut = g(-30, -441);
    rig.headNeckGr = g(31, -600);
    rig.headGr = g(0, -35);
    rig.mirrorHeadBack = !right;
    rig.head = profile(request);
    // The mirrored picture counts its pivot from the other edge: 1 - 0.6 = 0.4, the same as the
    // right-facing torso.
    rig.torso = right ? Art{"body_right", {0.4, 0.92}} : Art{"body_left", {0.6, 0.92}}.mirrored();
    // Head stands before Torso here, in step with behindTorso in the profile; change the two
    // together.
    rig.depth = {FarArm, Head, Torso, NearArm};
    rig.arm(Limb::Right).at = g(right ? 21 : 77, -518);
    rig.arm(Limb::Left).at = g(right ? 105 : 35, -518);
    rig.leg(nearLimb(request.side)).at = g(-51, -434);
    LegSpec& farLeg = rig.leg(farLimb(request.side));
    farLeg.at = g(45, -455);
    // limbs has given each leg a top, so the optional can be dereferenced. The foot is not shaded.
    farLeg.top->shaded = farLeg.bot.shaded = true;
    return rig;
}

}  // namespace

RigLayout captainRig(const RigRequest& request) {
    return request.side == Side::Front ? front(request) : side(request);
}

}  // namespace romp
