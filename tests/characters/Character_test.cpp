/*
 * Drives single characters through posture changes, faces, animations and screen limits, and
 * compares their state with exact values. A typical test adds a character, starts something on it
 * or on one of its postures, lets the virtual clock run and then reads the result. Several tests
 * depend on the order of their calls, because faces and arm limits remember what was set last.
 */
#include "characters/CharacterStage.h"
#include "characters/actions/laugh.h"
#include "characters/screenLimits.h"
#include "toolkit/common/bodies.h"

namespace romp {
namespace {

using enum CharacterType;
using CharacterTest = CharacterStage;

TEST_F(CharacterTest, TurningHandsPlaceAndBodyToTheOtherPostureAndRestsTheFirst) {
    Character& dufus = add(Dufus);
    Posture& right = dufus.right();
    Posture& left = dufus.left();
    for (const auto& posture : dufus.postures()) {
        // Only the visible posture starts with an active body, so the checks below can tell
        // whether the switch hands that state over.
        common::addPhBody({.obj = posture->group, .bodyRadius = 50, .isStatic = true})->setActive(posture->isVisible());
    }
    right.initAnim({.id = "run_dufus"});
    tick(10);
    // Only the active posture is moved, so finding 123 on the left one proves that the switch
    // carries the place across.
    right.group->x = 123;

    EXPECT_EQ(&dufus.setActive(Side::Left, {.doRandomAnim = true}), &left);
    EXPECT_EQ(left.group->x, 123);
    EXPECT_TRUE(left.isVisible() && left.group->body()->isActive() && dufus.curAnimIsIdle());
    EXPECT_FALSE(right.isVisible() || right.group->body()->isActive() || right.curAnim);
    EXPECT_EQ(right.leg(Limb::Right)->rotation, 0);

    const Ref<Animation> idle = left.curAnim;
    // Turning to the side already shown must keep the running idle animation. Comparing the
    // references catches a restart, which comparing ids would miss.
    dufus.setActive(Side::Left, {.doRandomAnim = true});
    EXPECT_EQ(left.curAnim, idle);

    // With `noAffectBody` the right posture is shown but its body stays inactive. Asking for the
    // missing front posture then changes nothing: the answer is the right posture, and the problem
    // is logged.
    dufus.setActive(Side::Right, {.noAffectBody = true});
    EXPECT_FALSE(right.group->body()->isActive());
    EXPECT_EQ(&dufus.setActive(Side::Front), &right);
    EXPECT_TRUE(logged("ERROR: in setActive char[side] does not exist"));
}

TEST_F(CharacterTest, DelayedFacesAllComeUnlessAnImmediateOneOvertakesThem) {
    Character& girl = add(Girl);
    girl.setExpression(Expression::Sad, {.delay = 500});
    girl.setExpression(Expression::Angry, {.delay = 1000});
    girl.setExpression(Expression::Happy, {.delay = 200});
    // The checks fall at about 400, 800 and 1200 ms, one after each due time of 200, 500 and 1000.
    // The shortest delay is scheduled last here, which is why no face cancels another.
    for (const Expression expected : {Expression::Happy, Expression::Sad, Expression::Angry}) {
        wait(400);
        EXPECT_EQ(girl.getExpression(), expected);
    }

    // A delay of 0 is still a delay: the face does not change within the call. That leaves it
    // pending, so the immediate laugh can cancel it.
    girl.setExpression(Expression::Sad, {.delay = 0});
    EXPECT_EQ(girl.getExpression(), Expression::Angry);
    girl.setExpression(Expression::Laugh);
    wait(100);
    EXPECT_EQ(girl.getExpression(), Expression::Laugh);
}

TEST_F(CharacterTest, ADelayedFaceCancelsTheOneScheduledLastAndAnImmediateOneOnlyThat) {
    using enum Expression;
    struct Call {
        Expression face;
        std::optional<double> delay;
    };
    struct Row {
        std::vector<Call> calls;
        /// The face on show so many milliseconds after the calls.
        std::vector<std::pair<double, Expression>> seen;
    };
    // A face that takes effect cancels the one scheduled last, if that is still pending. In the
    // first row Sad comes at 500 and cancels Angry, due at 1000. In the second, Angry was itself
    // scheduled last, so Sad still comes at 1000. In the third, the immediate Happy cancels Angry
    // alone, and Sad comes at 300.
    const Row rows[] = {
        {{{Sad, 500}, {Angry, 1000}}, {{600, Sad}, {1200, Sad}}},
        {{{Sad, 1000}, {Angry, 200}}, {{300, Angry}, {1100, Sad}}},
        {{{Sad, 300}, {Angry, 600}, {Happy, {}}}, {{0, Happy}, {400, Sad}, {700, Sad}}},
    };
    Character& girl = add(Girl);
    for (const Row& row : rows) {
        girl.setExpression(Neutral);
        for (const Call& call : row.calls)
            girl.setExpression(call.face, {.delay = call.delay});
        double waited = 0;
        for (const auto& [ms, face] : row.seen) {
            // The times in a row count from the calls, so only the difference is waited: 600 and
            // 1200 become two waits of 600 ms.
            wait(ms - std::exchange(waited, ms));
            EXPECT_EQ(girl.getExpression(), face) << ms;
        }
    }
}

TEST_F(CharacterTest, NothingOutlivesTheCastWhateverItIsDoing) {
    // The tick count shifts the moment at which the cast is destroyed, from right after the start
    // to well into the reactions.
    for (int ticks = 0; ticks < 12; ++ticks) {
        for (const CharacterType type : {Captain, Dufus, Girl, Granny}) {
            Character& hero = add(type);
            laugh(hero, {.onComplete = [] { FAIL(); }});
            hero.setExpression(Expression::Sad, {.delay = 900});
            hero.setExpression(Expression::Victory, {.delay = 600});
        }
        add(NativeFront, {.side = Side::Front}).front().onBallLaunch(layer);
        add(NativeSide).right().setExpression(Expression::Dizzy);
        tick(ticks);
        // On odd rounds the display objects go before the cast does, so the characters must also
        // survive a tick and their own destruction without them.
        if (ticks % 2 == 1) layer->removeChildren();
        tick();
        openLevel(kTreasureCaveCast);
    }
    // Longer than the longest delay above, 900 ms, so a timer that survived its cast would fire
    // here, and a laugh that still completed would reach `FAIL()`.
    wait(1500);
}

TEST_F(CharacterTest, ArmLimitsLastForOneAnimation) {
    Posture& granny = add(Granny).right();
    Arm& arm = granny.arm(Limb::Left);
    const auto reach = [&] {
        double most = 0;
        // The comma expression records the widest angle at every check and then tests whether the
        // animation is over. Taking the maximum makes the repeated final check harmless.
        tickUntil([&] { return most = std::max(most, std::abs(arm.botGr->rotation)), !granny.curAnim; });
        return most;
    };
    granny.initAnim({.id = "scream_granny", .skipRandomAnim = true});
    granny.restrictLeftArmRotation({.bot = RotationLimit::within(-4)});
    EXPECT_EQ(reach(), 4);
    // The same reaction without a new restriction must swing past 10, which shows that the limit
    // of 4 came from the call and went with its animation.
    granny.initAnim({.id = "scream_granny"});
    EXPECT_GT(reach(), 10);
}

TEST_F(CharacterTest, TheNextAnimationLiftsOnlyTheLimitsOfTheLastCallAndOnlyOnce) {
    Posture& granny = add(Granny).right();
    PosedPart& hand = granny.arm(Limb::Left).handGr;
    PosedPart& elbow = granny.arm(Limb::Left).botGr;
    PosedPart& otherElbow = granny.arm(Limb::Right).botGr;
    const auto next = [&] { granny.initAnim({.id = "scream_granny", .stopsAll = true, .skipRandomAnim = true}); };
    otherElbow.maxRotCustom = RotationLimit::within(7);
    next();
    granny.restrictLeftArmRotation({.hand = RotationLimit::within(0), .bot = RotationLimit::within(4)});
    // This second call replaces the undo of the first. The next animation therefore frees the
    // elbow, while the hand keeps its limit of 0 although the same method set it.
    granny.restrictLeftArmRotation({.bot = RotationLimit::within(6)});
    EXPECT_EQ(elbow.limitRotation(30), 6);
    next();
    EXPECT_EQ(elbow.limitRotation(30), elbow.maxRot.apply(30));
    EXPECT_EQ(hand.limitRotation(30), 0) << "the earlier call's limit stays";
    EXPECT_EQ(otherElbow.limitRotation(30), 7) << "as does one that no call set";

    // Set directly, not through `restrictLeftArmRotation`, so there is no undo for it. If the
    // earlier undo were still stored, the next animation would wipe this limit too.
    elbow.maxRotCustom = RotationLimit::within(5);
    next();
    EXPECT_EQ(elbow.limitRotation(30), 5) << "the undo ran once";
}

TEST_F(CharacterTest, ABorrowedReactionBendsNoElbowBackwards) {
    Posture& granny = add(Granny).right();
    const Arm& arm = granny.arm(Limb::Left);
    granny.initAnim({.id = "run_on_bridge_captain", .skipRandomAnim = true});
    // The condition doubles as a check on every tick: in a reaction made for another character the
    // elbow may never go above 0, and the hand stays at 0.
    tickUntil([&] {
        EXPECT_LE(arm.botGr->rotation, 0);
        EXPECT_EQ(arm.handGr->rotation, 0);
        return !granny.curAnim;
    });
    // Without the transition the elbow has the exact angle of the reaction after two ticks, rather
    // than one on the way to it.
    granny.initAnim({.id = "run_granny", .skipTransition = true});
    tick(2);
    EXPECT_EQ(arm.botGr->rotation, -41.4);
}

TEST_F(CharacterTest, OnTheBeachTheNextAnimationEndsTheCaptainsStare) {
    // The same steps run on two casts. Only the beach one sets `wonderEndsWithShrug`, and only
    // there does the idle animation put the face back to Neutral.
    for (const auto& [level, after] : {std::pair(&kBeachCast, Expression::Neutral), {&kCaveCast, Expression::What}}) {
        openLevel(*level);
        Character& captain = add(Captain);
        captain.setExpression(Expression::What, {.side = ExprSide::Active, .skipSound = true});
        captain.idleAnim();
        EXPECT_EQ(captain.getExpression(), after);
    }
}

TEST_F(CharacterTest, TellsWhatItIsDoing) {
    Character& girl = add(Girl);
    const auto gaitsDuring = [&](const char* id) {
        girl.right().initAnim({.id = id});
        // The plain question also counts a character that is coming to a halt; with `true` the
        // `stop_` reactions answer nothing.
        return std::pair(girl.isMoving(), girl.isMoving(true));
    };
    using Gaits = std::pair<std::optional<Gait>, std::optional<Gait>>;
    EXPECT_EQ(girl.getAnimId(), "");
    EXPECT_EQ(gaitsDuring("walk_girl"), Gaits(Gait::Walk, Gait::Walk));
    EXPECT_EQ(gaitsDuring("stop_walk_girl"), Gaits(Gait::Walk, {}));
    EXPECT_EQ(gaitsDuring("run_girl"), Gaits(Gait::Run, Gait::Run));
    EXPECT_EQ(gaitsDuring("stop_run_girl"), Gaits(Gait::Run, {}));
    EXPECT_EQ(gaitsDuring("laugh_captain"), Gaits());
}

TEST_F(CharacterTest, ReadsItsMoveFromTheFamiliesThatTheReactionsName) {
    Character& girl = add(Girl);
    Character& granny = add(Granny);
    EXPECT_EQ(girl.move(), Move::None);
    const std::pair<const char*, Move> rows[] = {
        {"walk_girl", Move::Walk},        {"stop_walk_girl", Move::StopWalk}, {"run_girl", Move::Run},
        {"stop_run_girl", Move::StopRun}, {"jump_girl", Move::Jump},          {"trip_girl", Move::Trip},
        {"laugh_captain", Move::Other},
    };
    for (const auto& [id, move] : rows) {
        girl.right().initAnim({.id = id, .stopsAll = true});
        EXPECT_EQ(girl.move(), move) << id;
    }
    // The ending `_club` does not matter: the reaction still belongs to the run family.
    granny.right().initAnim({.id = "run_granny_club"});
    EXPECT_EQ(granny.move(), Move::Run);
}

TEST_F(CharacterTest, NotesItsDepthsAsTheyWere) {
    Character& dufus = add(Dufus, {.side = Side::Left});
    dufus.storePostureDepths();
    // The left posture was created first and so lay behind when the depths were stored. Bringing
    // it to the front afterwards must not change the stored answer.
    dufus.left().group->toFront();
    EXPECT_EQ(dufus.getBackDepthObj().side, Side::Left);
    EXPECT_EQ(dufus.getFrontDepthObj().side, Side::Right);
}

TEST_F(CharacterTest, KnowsTheScreensEdgesThroughAScrolledLayer) {
    Character& girl = add(Girl);
    EXPECT_FALSE(isCharApproachingScreenLimit(girl) || pointInsideScreenLimit(girl));

    // Puts the character at 1898 on the screen, 150 short of the right edge at 2048. That counts
    // as approaching by default, but not when it steps away to the left or when the limit is
    // narrowed to 100.
    layer->x = 2048 - 150 - kHome.x;
    EXPECT_EQ(isCharApproachingScreenLimit(girl), Side::Right);
    EXPECT_FALSE(isCharApproachingScreenLimit(girl, {.stepX = -30}));
    EXPECT_FALSE(isCharApproachingScreenLimit(girl, {.limit = 100}));

    layer->x = 20 - kHome.x;
    EXPECT_EQ(isCharApproachingScreenLimit(girl, {.stepX = -30}), Side::Left);
    // The answer is in the layer's coordinates: 1030 there is 1030 + 20 - 1000 = 50 on the screen.
    EXPECT_EQ(pointInsideScreenLimit(girl), kHome.x + 30);
}

TEST_F(CharacterTest, EachTypeLaughsInItsOwnWay) {
    for (const auto& [type, id] : {std::pair(Girl, "laugh_captain"), {Dufus, "idle4_side_dufus"}, {Granny, "idle"}}) {
        Character& hero = add(type);
        bool done = false;
        EXPECT_THAT(laugh(hero, {.onComplete = [&] { done = true; }})->id, testing::StartsWith(id));
        EXPECT_EQ(hero.getExpression(), Expression::Laugh);
        tickUntil([&] { return done; });
    }
}

}  // namespace
}  // namespace romp
