/*
 * Builds characters on a shared stage and reads back their rigs: which pictures show and in what
 * order, which hand an arm holds, how props move and what outline the body reports. A test creates
 * a character, picks the posture for one side, changes it and compares the display tree
 * afterwards. Spyglass movements need ticks before their end state can be read, while hand and
 * club changes are checked straight after the call.
 */
#include "characters/rigs/rigs.h"

#include "characters/CharacterStage.h"
#include "characters/rigs/BinocularHand.h"
#include "characters/rigs/bodyShapes.h"
#include "toolkit/common/geometry.h"

namespace romp {
namespace {

using enum CharacterType;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using RigTest = CharacterStage;

int depthIn(const Posture& posture, const Ref<DisplayObject>& part) {
    return posture.bodyGr->placeOf(*part);
}

TEST_F(RigTest, EveryPostureFindsItsArtAndStandsOnTheGround) {
    // Problems logged before this test are dropped, so the closing check on the log answers for
    // the rigs built here.
    runtime.log().clearProblems();
    for (const CharacterType type : kCharacterTypes) {
        for (const Side side : kSides) {
            for (const auto& [from, subType] :
                 {std::pair(From::Fishing, 1), {From::Digging, 2}, {From::Natives, 3}, {From::Cave, 4}}) {
                if (!hasRig(type, side, subType)) continue;
                Character& character = cast->create(type, {.side = side, .from = from, .subType = subType});
                const Bounds figure = character.posture(side).inside->contentBounds();
                SCOPED_TRACE(testing::Message() << nameOf(type) << ' ' << nameOf(side) << ' ' << subType);
                // The ground is y = 0 and up is negative: the bottom of the right foot may lie up
                // to 45 above or below it, and the top of the figure has to lie between -870 and
                // -510.
                EXPECT_NEAR(character.posture(side).leg(Limb::Right).foot->contentBounds().yMax, 0, 45);
                EXPECT_NEAR(figure.yMin, -690, 180);
            }
        }
    }
    EXPECT_THAT(runtime.log().problems(), testing::IsEmpty());
}

TEST_F(RigTest, ThePartsLieInTheirDepths) {
    EXPECT_THAT(visiblePictures(*add(Captain).right().group),
                ElementsAre("shadow", "leg_bot", "foot_side", "leg_top", "leg_bot", "foot_side", "leg_top", "arm_top",
                            "arm_bot_left", "beard_happy", "captain-right-face", "iris", "eyebrow", "body_right",
                            "arm_top", "hand_right_open", "arm_bot_right"));
    // Leaving out the shadow and starting from bodyGr narrows the list to the body's parts.
    // ElementsAre also checks order, so a part that moves to another depth fails even when the
    // same pictures show.
    EXPECT_THAT(
        visiblePictures(*add(Granny, {.side = Side::Left, .skipShadow = true}).left().bodyGr.obj),
        ElementsAre("arm_bot_side", "hand_right_leftside_fist", "arm_top_side", "plastis", "body_side", "belt_side",
                    "head_neutral", "hair_white", "arm_bot_side", "hand_left_leftside_fist", "arm_top_side"));
}

TEST_F(RigTest, AnyShadowIsFittedToTheRigAndCanBeReset) {
    // A size of 33 by 777 is far from what the rig wants, so the expected 355.2 by 72 has to come
    // from the fitting.
    const auto own = cast->commonGraphics().createShadowGraphic(*layer, {.w = 33, .h = 777});
    PostureShadow& shadow = *cast->create(Dufus, {.shadow = own}).right().shadow;
    shadow->scale(2.6);
    shadow->alpha = shadow->x = 0.1;
    shadow.reset();
    EXPECT_NEAR(common::ws(own), 296 * 1.2, 1e-6);
    EXPECT_NEAR(common::hs(own), 60 * 1.2, 1e-6);
    EXPECT_EQ(own->position(), (Point{0, -10}));
    EXPECT_EQ(own->alpha, 0.7);
}

TEST_F(RigTest, AHandLastsForOneAnimationUnlessItIsForced) {
    Character& dufus = cast->create(Dufus, {.side = Side::Right, .from = From::Treasure});
    Posture& left = dufus.create({.side = Side::Left});
    Posture& right = dufus.setActive(Side::Right);
    const auto shown = [](const Posture& posture) { return posture.getCurHand(Limb::Right)->type; };

    right.setHand(Limb::Right, HandType::Fist);
    right.initAnim({.id = "walk_dufus", .keepHands = true});
    EXPECT_EQ(shown(right), HandType::Fist);
    right.initAnim({.id = "walk_dufus"});
    EXPECT_EQ(shown(right), HandType::Side);
    EXPECT_EQ(left.setHand(Limb::Right, HandType::Shovel)->type, HandType::Side);

    dufus.setForceHandType({.type = HandType::Shovel});
    right.initAnim({.id = "walk_dufus"});
    // The request for a fist has no effect while the shovel is forced. The fist picture in the
    // list belongs to the shovel hand, as the later check for HandType::Shovel confirms.
    right.setHand(Limb::Right, HandType::Fist);
    EXPECT_THAT(visiblePictures(*right.arm(Limb::Right).handGr.obj),
                ElementsAre("shovel", "hand_right_rightside_fist"));
    EXPECT_FALSE(left.getForceHandType(Limb::Right)) << "that posture has no shovel";

    // Clearing the force alone leaves the shown hand as it is; with apply set, the arm changes at
    // once.
    dufus.setForceHandType({});
    EXPECT_EQ(shown(right), HandType::Shovel);
    dufus.setForceHandType({.apply = true});
    EXPECT_EQ(shown(right), HandType::Side);
    EXPECT_EQ(add(Captain).right().setHand(Limb::Left), nullptr);
}

TEST_F(RigTest, TheSpyglassOpensAndClosesAndComesBackWhole) {
    Posture& captain = add(Captain, {.from = From::Fishing}).right();
    EXPECT_EQ(captain.binocular(), nullptr);
    captain.setHand(Limb::Right, HandType::Binocular);
    const auto tube = findPicture(captain.group, "bino_piece3");
    int done = 0;

    captain.binocular()->openBinocular([&] { ++done; });
    EXPECT_NEAR(tickUntil([&] { return done == 1; }) * kTickMs, 460, kTickMs);
    EXPECT_EQ(tube->y, 92);
    captain.binocular()->closeBinocular([&] { ++done; });
    EXPECT_NEAR(tickUntil([&] { return done == 2; }) * kTickMs, 550, kTickMs);
    EXPECT_EQ(tube->parent()->alpha, 0);

    captain.binocular()->openBinocular([&] { ++done; });
    // Opening takes about 460 ms, so the hand change cuts it off midway at 200 ms. Another 600 ms
    // would let a surviving transition finish, yet done stays at 2 and the tube is back at 0.
    wait(200);
    captain.setHand(Limb::Right);
    wait(600);
    EXPECT_EQ(std::tuple(done, tube->y, tube->parent()->alpha), std::tuple(2, 0, 1));
}

TEST_F(RigTest, TheGrannysClubGoesFromBeltToHandAndBack) {
    for (const auto& granny : add(Granny).postures()) {
        const Point rest = granny->club->obj->position();
        granny->putClubInHand();
        EXPECT_TRUE(granny->clubInHand());
        EXPECT_EQ(granny->arm(Limb::Left).handGr->child(1), granny->club->obj);
        granny->putClubInBelt();
        EXPECT_FALSE(granny->clubInHand());
        EXPECT_EQ(granny->club->obj->position(), rest);
        // The club returns to a place counted from the torso, with the offset taken from the
        // posture's sign, so postures with different signs keep it at different depths.
        EXPECT_EQ(depthIn(*granny, granny->club->obj), depthIn(*granny, granny->torso) + granny->sign);
    }
}

TEST_F(RigTest, TheGrannyBurnsOnlyFacingRightInTheCave) {
    Character& granny = add(Granny, {.from = From::Cave});
    for (const auto& posture : granny.postures()) {
        // The picture list before burning serves twice: a posture that does not face right must
        // keep it unchanged, and the right one must return to exactly this list and order.
        const auto before = visiblePictures(*posture->inside.obj);
        posture->toggleBurn(true);
        const auto burned = visiblePictures(*posture->inside.obj);
        if (posture->side == Side::Right) {
            EXPECT_THAT(burned, testing::IsSupersetOf({"hair_burned", "body_black_burns", "arm_black_burns"}));
            EXPECT_THAT(burned, Not(Contains("hair_white")));
        } else {
            EXPECT_EQ(burned, before);
        }
        posture->toggleBurn(false);
        EXPECT_EQ(visiblePictures(*posture->inside.obj), before);
    }
}

TEST_F(RigTest, BodyShapesFollowScaleFacingAndJumpFrame) {
    EXPECT_THAT(getBodyData(add(Dufus).left()).shapes[0].shape,
                ElementsAre(-160, -522, 156, -522, 26, -598, -105, -648, -159, -593));
    const Posture& granny = add(Granny, {.sc = 0.5}).right();
    // Vertices come as a flat x, y list already scaled by the character's sc. Doubling undoes the
    // 0.5: at frame 13 the raw pair is (-16, -114.5), compared as (-32, -229).
    const auto firstVertex = [&](int frame) {
        const Vertices shape = getBodyData(granny, frame).shapes[0].shape;
        return Point{shape[0], shape[1]} * 2;
    };
    EXPECT_EQ(firstVertex(13), (Point{-32, -229}));
    EXPECT_EQ(firstVertex(31), (Point{-22.5, -74}));
}

TEST_F(RigTest, ANativesSheetFramesAreShownAtTheSizesItsRigAsksFor) {
    // The sheets hold the parts at twice the size that the rigs show them at.
    struct Case {
        CharacterType type;
        Side side;
        int subType;
        std::string_view part;
        Point listed;
    };
    for (const Case& c : {Case{NativeFront, Side::Front, 1, "head1_front", {504, 430}},
                          Case{NativeFront, Side::Front, 3, "body2_front", {360, 504}},
                          Case{NativeSide, Side::Right, 3, "body3_right", {454, 468}},
                          Case{NativeSide, Side::Left, 4, "head4_side_neutral", {434, 654}}}) {
        SCOPED_TRACE(c.part);
        const Posture& posture = add(c.type, {.side = c.side, .subType = c.subType}).posture(c.side);
        const Ref<DisplayObject> part = findPicture(posture.group, c.part);
        ASSERT_TRUE(part);
        EXPECT_NEAR(common::ws(part), c.listed.x * kGraphicsScale, 1e-9);
        EXPECT_NEAR(common::hs(part), c.listed.y * kGraphicsScale, 1e-9);
    }
}

TEST_F(RigTest, ANativeThatDoesNotExistIsReportedAndStoodInFor) {
    // An unknown subtype still yields a posture with a torso, so code that uses the rig can go on
    // while the log carries the error.
    const Posture& native = add(NativeSide, {.subType = 9}).right();
    EXPECT_TRUE(logged("there is no such rig"));
    EXPECT_TRUE(native.torso);
}

}  // namespace
}  // namespace romp
