/*
 * These tests check how the keys of an animation turn into rotations and positions of body parts.
 * The play helper starts an ordinary walk and swaps in a reaction built from the test's own keys,
 * and ticks then pose it on the rig. Most tests use the right posture of one dufus and his right
 * arm, so values left by one pose are still there when the next begins.
 */
#include "characters/animation/poseApplier.h"

#include "characters/CharacterStage.h"

namespace romp {
namespace {

using enum CharacterType;
using enum BodyPart;
using Keys = std::vector<std::pair<BodyPart, std::vector<FrameRecord>>>;

class PoseApplierTest : public CharacterStage {
protected:
    /// Starts an animation of the test's own keys.
    static Animation& play(Posture& posture, const Keys& keys, AnimParams params = {.skipTransition = true}) {
        Reaction::Tracks tracks;
        for (const auto& [part, records] : keys) {
            tracks[static_cast<size_t>(part)] = PartTrack(records);
        }
        // The request needs an id that the player accepts. The reaction is replaced before the
        // first tick, so the walk's own keys are not shown.
        params.id = "walk_captain";
        params.skipRandomAnim = true;
        const AnimAnswer anim = posture.initAnim(params);
        anim->reaction = std::make_shared<Reaction>(ReactionProperties{}, tracks);
        // The posture owns the animation, so the reference is good only as long as the posture or
        // someone else holds on to it.
        return *anim.curAnim;
    }

    void pose(Posture& posture, const Keys& keys) {
        play(posture, keys);
        // With the transition skipped, the first tick enters the animation and the second poses
        // frame 1.
        tick(2);
    }

    Posture& dufus = add(Dufus).right();
    Arm& arm = dufus.arm(Limb::Right);
};

TEST_F(PoseApplierTest, LimitsActBeforeALimbsAngleIsWrapped) {
    const struct {
        // The case of 350 within 30 shows the order: it is cut to 30 first, whereas wrapping first
        // would give -10 and leave it there. A custom limit replaces the ordinary one, and a
        // negative bound such as -5 counts as 5.
        RotationLimit maxRot;
        std::optional<RotationLimit> custom;
        double keyed, posed;
    } cases[] = {{{}, {}, 350, -10},
                 {{}, {}, 190, -170},
                 {{}, {}, 180, 180},
                 {RotationLimit::within(30), {}, -45, -30},
                 {RotationLimit::within(30), {}, 350, 30},
                 {{-10, 20}, {}, -45, -10},
                 {{-10, 20}, RotationLimit::within(-5), 45, 5}};
    for (const auto& [maxRot, custom, keyed, posed] : cases) {
        play(dufus, {{Arm1BotGr, {{.rot = keyed}}}, {HeadGr, {{.rot = keyed}}}});
        arm.botGr.maxRot = maxRot;
        arm.botGr.maxRotCustom = custom;
        tick(2);
        EXPECT_EQ(arm.botGr->rotation, posed) << keyed;
        // The head has no such wrapping and keeps 350 as it was keyed.
        EXPECT_EQ(dufus.headGr->rotation, keyed);
    }
}

TEST_F(PoseApplierTest, HeadAndShouldersRiseOnlyWhileTheBodyIsUpright) {
    const auto lean = [&](double degrees, double y) {
        pose(dufus, {{BodyGr, {{.rot = degrees}}}, {HeadGr, {{.y = y}}}, {Arm1Whole, {{.y = y}}}});
        return std::pair(dufus.headGr->y, arm->y);
    };
    EXPECT_EQ(lean(24.9, 100), std::pair(50.0, 50.0));
    // At a lean of 30 degrees the height is not applied, so both still have the 50 of the call
    // before. An upright body would have given half of 200.
    EXPECT_EQ(lean(-30, 200), std::pair(50.0, 50.0));
    dufus.skipArmsY = true;
    // The head rises to 100 while the arm is held at its earlier 50.
    EXPECT_EQ(lean(0, 200), std::pair(100.0, 50.0));
}

TEST_F(PoseApplierTest, TheSneakingDufusKeepsHisShoulders) {
    const double restY = arm->y;
    dufus.initAnim({.id = "sneak_walk_dufus"});
    tick(15);
    EXPECT_EQ(arm->y, restY);
}

TEST_F(PoseApplierTest, HeldPartsAndUnkeyedFramesAreLeftAlone) {
    arm->rotation = 77;
    // The hold covers this part alone, and the lower arm hanging from it still follows its keys.
    arm.skipAnim = true;
    play(dufus, {{Arm1Whole, {{.rot = 5}}}, {Arm1BotGr, {{.rot = 10}, {}, {.rot = 30}}}});
    tick(2);
    EXPECT_EQ(arm->rotation, 77);
    EXPECT_EQ(arm.botGr->rotation, 10);
    arm.botGr->rotation = 99;
    tick();
    // Frame 2 has no key, so the value set by hand survives until frame 3 brings 30.
    EXPECT_EQ(arm.botGr->rotation, 99);
    tick();
    EXPECT_EQ(arm.botGr->rotation, 30);
}

TEST_F(PoseApplierTest, AnEntryTakesTheLastEarlierKeyAndTheFrameAfterTheEndIsPosedOnce) {
    // Frames count from 1, so 3 and 4 are without keys. Entering at 4 goes back to the 2 of frame
    // 2. Frame 5 is posed although the end is 4, and the 6 of frame 6 is not reached.
    const Keys keys{{Arm1Whole, {{.rot = 1}, {.rot = 2}, {}, {}, {.rot = 5}, {.rot = 6}}}};
    for (const bool skip : {true, false}) {
        arm->rotation = 0;
        const Animation& anim = play(dufus, keys, {.startFr = 4, .endFr = 4, .skipTransition = skip});
        tickUntil([&] { return anim.state == Animation::State::Run; });
        EXPECT_EQ(arm->rotation, 2);
        tick(3);
        EXPECT_EQ(arm->rotation, 5);
    }
}

TEST_F(PoseApplierTest, TheEntryTweenTakesItsTimeAndNoExtraTurn) {
    arm->rotation = 400;
    const Animation& anim = play(dufus, {{Arm1Whole, {{.rot = 100}}}}, {.transDur = 200});
    tick();
    // The first tick takes off the full turn, 400 to 40, so the arm has 60 degrees to go instead
    // of 300 backwards. Three ticks make 100 ms, half of the 200, hence 70.
    EXPECT_EQ(arm->rotation, 40);
    tick(3);
    EXPECT_NEAR(arm->rotation, 70, 1e-6);
    EXPECT_EQ(tickUntil([&] { return anim.state == Animation::State::Run; }), 3);
    EXPECT_EQ(arm->rotation, 100);
}

TEST_F(PoseApplierTest, TheFiguresTrackMovesItFromWhereItStandsTheWayItFaces) {
    const auto drift = [&](const PostureParams& params, bool useXPos) {
        Posture& posture = add(Captain, params).getActive();
        posture.initAnim({.id = "stop_run_captain", .startFr = 3, .useXPos = useXPos, .skipRandomAnim = true});
        tick(2);
        // The x of the start frame is the zero point, so entering in the middle of the track does
        // not make the figure jump.
        EXPECT_NEAR(posture.group->x, kHome.x, 1e-9);
        tickUntil([&] { return !posture.curAnim; });
        return posture.group->x - kHome.x;
    };
    const double ahead = drift({}, true);
    EXPECT_GT(ahead, 50);
    // Facing left turns the sign, and the scale shortens the way. A given absc takes the place of
    // sc for the distance.
    EXPECT_NEAR(drift({.side = Side::Left, .sc = 0.8}, true), -0.8 * ahead, 1e-9);
    EXPECT_NEAR(drift({.sc = 0.8, .absc = 1}, true), ahead, 1e-9);
    EXPECT_EQ(drift({}, false), 0);
}

TEST_F(PoseApplierTest, InPosKeepsTheHeightAtTheStartFrame) {
    dufus.inside->y = -40;
    dufus.initAnim({.id = "jump_dufus", .startFr = 12, .skipTransition = true, .inPos = true});
    tick(2);
    EXPECT_NEAR(dufus.inside->y, -40, 1e-9);
}

TEST_F(PoseApplierTest, AHiddenPosturesAnimationStandsStill) {
    const Animation& anim = play(dufus, {});
    tick(4);
    dufus.group->isVisible = false;
    tick(5);
    // Four ticks lead to frame 3, since the first one goes to the entry. The five ticks while
    // hidden do not count.
    EXPECT_EQ(anim.frame, 3);
}

TEST_F(PoseApplierTest, TheGirlsHairHangsDownAndHerNeckStaysPut) {
    Posture& girl = add(Girl).right();
    pose(girl, {{BodyGr, {{.y = 20, .rot = 40}}}, {HeadNeckGr, {{.rot = 9}}}, {HeadGr, {{.rot = -40}}}});
    EXPECT_EQ(girl.headNeckGr->rotation, 0);
    EXPECT_EQ(girl.hair->group->rotation, 15);
    EXPECT_EQ(girl.hair->group->y, -203 + 10);
    EXPECT_EQ(girl.hair->piece->rotation, -13);
    EXPECT_EQ(girl.hair->piece->position(), (Point{5 + 7.5 - 10, -232.5 - 18 + 1}));

    girl.stopAnim();
    tick();
    EXPECT_EQ(girl.hair->piece->rotation, 0);
}

}  // namespace
}  // namespace romp
