/*
 * These tests start walks, runs, jumps and other movements on a simulated stage and measure how
 * far the figure gets, which animation answers and what is heard. Characters are added at kHome,
 * so distances are signed offsets from kHome.x, negative to the left. A movement call returns an
 * AnimAnswer at once, but the figure moves only as the test ticks the clock. Completion callbacks
 * therefore have to be waited for, mostly through distanceAtCompletion, which starts a movement
 * and reads the position inside its callback.
 */
#include "characters/PlayedStage.h"
#include "characters/actions.h"
#include "characters/reactions/Reaction.h"

namespace romp {
namespace {

using enum CharacterType;

class Moving : public PlayedStage {
protected:
    Moving() : PlayedStage(kBridgeCast) {}

    static double travelled(const Character& character) { return character.getActive().group->x - kHome.x; }

    /// How far the character has come when the completion given to `start` is called.
    double distanceAtCompletion(const std::function<void(PostureCallback)>& start) {
        // Empty means that the completion has not come, which a plain 0 could not tell from a
        // figure that went nowhere. The callback writes to this local by reference, so it has to
        // run before the method returns.
        std::optional<double> distance;
        start([&](Posture& posture) { distance = posture.group->x - kHome.x; });
        tickUntil([&] { return distance.has_value(); });
        return distance.value_or(0);
    }
};

TEST_F(Moving, AWalkFacesItsTargetAndPassesItByLessThanAStep) {
    const struct {
        GaitParams params;
        double absc;
        // The captain's step is 11 times absc, and he stops at the first step beyond the target.
        // At 0.8 a step is 8.8, and twelve of them, 105.6, are the first to pass 100. With nothing
        // to cover he still takes one step, to the left for a point and to the right for a
        // distance of 0.
        double expected;
    } cases[] = {{{.toPoint = kHome.x + 100}, 1, 110},
                 {{.distance = -100}, 0.8, -105.6},
                 {{.toPoint = kHome.x}, 1, -11},
                 {{.distance = 0}, 1, 11}};
    for (auto [params, absc, expected] : cases) {
        Character& captain = add(Captain, {.absc = absc});
        params.ignoreStopWalk = true;
        // Naming params in the capture gives the lambda an ordinary reference, because not every
        // compiler lets a default capture take a structured binding.
        EXPECT_NEAR(distanceAtCompletion([&, &params = params](PostureCallback done) {
                        params.onComplete = done;
                        walk(captain, params);
                    }),
                    expected, 1e-6);
        EXPECT_EQ(captain.activeSide(), expected > 0 ? Side::Right : Side::Left);
        captain.getActive().stopAnim();
    }
}

TEST_F(Moving, ARunSkidsByItsStopsOwnTrackUnlessItIsToStayStill) {
    for (const CharacterType type : {Captain, Dufus, Girl, Granny}) {
        Character& still = add(type);
        EXPECT_EQ(distanceAtCompletion([&](PostureCallback done) {
                      // A full-size running step is 20. Landing exactly on the target does not end
                      // the run, so 100 takes six steps, not five, and comes to 120.
                      run(still, {.distance = -100, .stayStillOnStop = true, .onComplete = done});
                  }),
                  -120);

        Character& skidder = add(type, {.absc = 0.5});
        double skid = 0;
        const double total = distanceAtCompletion([&](PostureCallback done) {
            run(skidder, {.distance = 50, .onComplete = done});
            // This ticks inside the start function, so that the stop animation can be examined
            // while it is current. The completion comes after that stop, and its distance includes
            // the skid.
            tickUntil([&] { return !skidder.isRunning(true); });
            const Animation& stop = *skidder.getActive().curAnim;
            const auto& track = stop.reaction->track(BodyPart::Char);
            // The stop may begin or end on a frame without a key, so the last key up to that frame
            // counts. The result is in the track's own units, before any scaling.
            skid = *track.findPrevAvailableFrame(stop.endFr)->x - *track.findPrevAvailableFrame(stop.startFr)->x;
        });
        // Without this, a track that does not move would let the next check pass with no skid at
        // all.
        EXPECT_GT(skid, 0);
        // At absc 0.5 a step is 10, so a distance of 50 ends at 60, and the skid shrinks by the
        // same half.
        EXPECT_NEAR(total, 60 + skid * 0.5, 1e-6) << nameOf(type);
    }
}

TEST_F(Moving, FootstepsLastAsLongAsTheStrideAndAClearedTargetIsPassed) {
    Character& girl = add(Girl);
    const AnimAnswer stride = walk(girl, {.distance = 100});
    tick(2);
    EXPECT_EQ(travelled(girl), 0) << "she steps only once the transition is over";
    // With the target gone, nothing ends the walk at 100, and the girl is more than five times as
    // far after sixty ticks.
    stride->toPoint.reset();
    tick(60);
    EXPECT_GT(travelled(girl), 500);
    EXPECT_THAT(playing(), testing::ElementsAre("walk_rock1.mp3"));
    stopWalk(girl);
    wait(600);
    EXPECT_FALSE(hears("walk_"));
}

TEST_F(Moving, AChangeOfMovementContinuesThePhaseOfTheLegs) {
    using Start = AnimAnswer (*)(Character&);
    // Lambdas without captures hide the optional parameters of the calls, so that all five fit the
    // one function pointer type.
    const Start walks = [](Character& c) { return walk(c); };
    const Start runs = [](Character& c) { return run(c); };
    const Start stopsWalk = [](Character& c) { return stopWalk(c, {.skipTransition = false}); };
    const Start stopsRun = [](Character& c) { return stopRun(c); };
    const Start jumps = [](Character& c) { return jump(c); };
    // A cut is a transition of 1 ms, against 60 to 150 where the legs need time to meet the new
    // pose.
    const double cut = 1;
    const struct {
        CharacterType type;
        Start from;
        int frame;
        Start to;
        // The frame at which the new movement must enter, given the frame the old one had reached.
        // The captain's run at frame 12 goes into the jump at 13 with a cut, while at frame 21 the
        // jump begins at 1 over 80 ms.
        int startFr;
        double transDur;
    } cases[] = {{Captain, walks, 24, stopsWalk, 1, cut}, {Girl, walks, 7, stopsWalk, 16, 70},
                 {Dufus, runs, 18, stopsRun, 16, 100},    {Dufus, runs, 23, stopsRun, 22, 150},
                 {Girl, stopsRun, 3, runs, 4, cut},       {Girl, stopsRun, 12, runs, 16, cut},
                 {Girl, stopsRun, 18, runs, 20, 150},     {Captain, runs, 12, jumps, 13, cut},
                 {Captain, runs, 21, jumps, 1, 80},       {Granny, runs, 5, jumps, 5, 60},
                 {Granny, runs, 6, jumps, 4, cut},        {Captain, walks, 9, stopsRun, 1, cut}};
    for (const auto& test : cases) {
        Character& character = add(test.type);
        test.from(character);
        tickToFrame(character, test.frame);
        const AnimAnswer next = test.to(character);
        // The answer is dereferenced below, so a refusal has to end the test here.
        ASSERT_TRUE(next);
        EXPECT_EQ(std::pair(next->startFr, next->transDur), std::pair(test.startFr, test.transDur))
            << next->id << " from frame " << test.frame;
        character.getActive().stopAnim();
    }
}

TEST_F(Moving, JumpsCoverTheirDistanceInWholeSteps) {
    const struct {
        CharacterType type;
        JumpParams params;
        // The sums show how a distance is spread over frames. The captain's 300 over 17 frames
        // would be 17.6 each, which is rounded up to 18, so he covers 306. Starting at frame 3
        // leaves out one of the two leading 100s, and the 27 later steps grow from 30 to 34.
        double expected;
    } cases[] = {{Captain, {}, 100 + 100 + 27 * 30},
                 {Captain, {.side = Side::Left, .startFr = 10, .stopWithLegsClosed = true, .dist = 300}, -17 * 18},
                 {Captain, {.startFr = 3}, 100 + 27 * 34},
                 {Granny, {.stopWithLegsClosed = true}, 12 * 90},
                 // With no frames to spread it over, the last frame takes the rest.
                 {Captain, {.endFr = 4}, 1000},
                 {Captain, {.endFr = 2}, 1000},
                 {Captain, {.startFr = 12, .endFr = 12}, 1000}};
    for (const auto& test : cases) {
        Character& character = add(test.type);
        EXPECT_EQ(distanceAtCompletion([&](PostureCallback done) {
                      JumpParams params = test.params;
                      params.onComplete = done;
                      jump(character, params);
                  }),
                  test.expected);
    }
}

TEST_F(Moving, ARefusedOrReplacedMovementNeverCompletes) {
    Character& captain = add(Captain);
    int completions = 0;
    walk(captain, {.distance = 50, .onComplete = [&] { ++completions; }});
    // No tick has passed, so the walk is replaced before it has moved him.
    jump(captain);
    EXPECT_FALSE(walk(captain, {.distance = 50, .onComplete = [&] { ++completions; }}));
    tick(120);
    EXPECT_EQ(completions, 0);
    // This is the full length of a plain jump, so the refused walk neither shortened nor
    // lengthened it.
    EXPECT_EQ(travelled(captain), 1010);
}

TEST_F(Moving, ATripSlidesAndCries) {
    openLevel(kJungleCast);
    Character& dufus = add(Dufus);
    trip(dufus, {.side = Side::Left});
    tickToFrame(dufus, 8);
    EXPECT_THAT(playing(), testing::ElementsAre("dufus_trip.mp3"));
    wait(1000);
    EXPECT_EQ(travelled(dufus), -1300);
}

TEST_F(Moving, TheBridgeRunDropsOntoThePlanksWithOrWithoutAShadow) {
    Character& captain = add(Captain);
    Character& girl = add(Girl, {.skipShadow = true});
    // The girl runs after the captain has finished, so the checks on him also show that his end
    // state holds through her whole run.
    for (Character* runner : {&captain, &girl}) {
        runOnBridge(*runner);
        tickToFrame(*runner, 73);
        tick(5);
    }
    EXPECT_EQ(captain.right().group->y - kHome.y, (216 - 45) * 0.5);
    EXPECT_EQ(girl.right().group->y - kHome.y, (144 - 45) * 0.5);
    EXPECT_EQ(captain.right().shadow->obj->alpha, 0);
    EXPECT_EQ(captain.getAnimId(), "") << "no idle follows";
}

TEST_F(Moving, ACharacterAtTheScreensEdgeWalksBackIn) {
    Character& captain = add(Captain, {.side = Side::Left});
    captain.left().group->x = toolkit.screen.leftEdge + 20;
    bringBackInsideScreenLimit(captain);
    ASSERT_TRUE(captain.isWalking());
    // He stood facing left, and the target is found on his right posture, so he has turned round
    // to walk in.
    EXPECT_EQ(captain.right().curAnim->toPoint, toolkit.screen.leftEdge + 50);
}

}  // namespace
}  // namespace romp
