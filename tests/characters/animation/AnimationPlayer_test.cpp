/*
 * These tests cover how an animation request is accepted, played frame by frame, looped, completed
 * and replaced. A test calls initAnim on a posture, hangs events or callbacks on the answer and
 * ticks until curAnim is empty or an idle has taken over. Most of them share one captain, seen
 * from the right, whose state carries over between the requests of a test. The last test plays the
 * reactions of all the character types and compares them with the asset folder.
 */
#include <filesystem>
#include <map>
#include <set>

#include "characters/CharacterStage.h"
#include "support/sourceTree.h"

namespace romp {
namespace {

using enum CharacterType;
using testing::ElementsAre;

class AnimationPlayerTest : public CharacterStage {
protected:
    /// The frames that a request plays until it ends.
    std::vector<int> framesPlayed(AnimParams params, const Frames& frames = Frames::all()) {
        std::vector<int> played;
        // Without this an idle would follow the animation, curAnim would not become empty, and the
        // wait below would not see the end.
        params.skipRandomAnim = true;
        const AnimAnswer anim = captain.initAnim(params);
        // Adding the event after the start loses no frame, because events wait until the entry
        // transition is over and nothing has ticked yet.
        anim->addCustomEvent(frames, [&](Posture& posture) { played.push_back(posture.curAnim->frame); });
        tickUntil([&] { return !captain.curAnim; });
        return played;
    }

    // Draws idles one after another without ticking and counts them by id. Draws that yield
    // nothing are left out, so an empty map means that the posture had no idle to offer.
    std::map<std::string, int> drawIdles(Posture& posture, int count) {
        std::map<std::string, int> drawn;
        for (int i = 0; i < count; ++i) {
            if (const AnimAnswer idle = posture.idleAnim()) ++drawn[idle->id];
        }
        return drawn;
    }

    Posture& captain = add(Captain).right();
};

TEST_F(AnimationPlayerTest, PassesRunBetweenTheFramesAskedFor) {
    const std::string id = "walk_captain";
    EXPECT_THAT(framesPlayed({.id = id, .endFr = 3}), ElementsAre(1, 2, 3));
    EXPECT_THAT(framesPlayed({.id = id, .startFr = 22}), ElementsAre(22, 23, 24));
    // A start beyond the end is pulled back to the end, so the pass is that single frame.
    EXPECT_THAT(framesPlayed({.id = id, .startFr = 9, .endFr = 4}), ElementsAre(4));
    EXPECT_THAT(framesPlayed({.id = id, .startFr = 2, .endFr = 3, .loops = 3}), ElementsAre(2, 3, 2, 3, 2, 3));
    // The requested start holds for the first pass, and the second begins at frame 1.
    EXPECT_THAT(framesPlayed({.id = id, .startFr = 3, .endFr = 3, .loops = 2, .defaultStartFrAfterFirstLoop = true}),
                ElementsAre(3, 1, 2, 3));
    EXPECT_THAT(framesPlayed({.id = id, .endFr = 3, .loops = 2, .startFrAfterFirstLoop = 2}),
                ElementsAre(1, 2, 3, 2, 3));
    // The later start is held to the end as well: 9 becomes 2, and the second pass shows frame 2
    // alone.
    EXPECT_THAT(framesPlayed({.id = id, .endFr = 2, .loops = 2, .startFrAfterFirstLoop = 9}), ElementsAre(1, 2, 2));
}

TEST_F(AnimationPlayerTest, EventsFireOnTheFramesTheyName) {
    const AnimParams walk{.id = "walk_captain"};
    EXPECT_THAT(framesPlayed(walk, 7), ElementsAre(7));
    // The walk has 24 frames, so the event named for frame 30 does not come.
    EXPECT_THAT(framesPlayed(walk, {3, 9, 30}), ElementsAre(3, 9));
    // The bounds of a range may be given in either order.
    EXPECT_THAT(framesPlayed(walk, Frames::range(14, 12)), ElementsAre(12, 13, 14));
    // The last frame counts even when it is no multiple, hence 24 after 10 and 20. With a step of
    // 12 it is a multiple already and still fires once.
    EXPECT_THAT(framesPlayed(walk, Frames::every(10)), ElementsAre(10, 20, 24));
    EXPECT_THAT(framesPlayed(walk, Frames::every(12)), ElementsAre(12, 24));
}

TEST_F(AnimationPlayerTest, CallbacksComeInOrderAndAnIdleFollows) {
    std::string calls;
    // The name is copied into the returned lambda because the parameter is gone when the callback
    // runs, while calls is shared by reference to collect them all.
    const auto note = [&](const char* name) { return [&calls, name] { calls += name; }; };
    const AnimAnswer anim = captain.initAnim(
        {.id = "walk_captain", .endFr = 2, .loops = 2, .onCompleteLoop = note("loop "), .onComplete = note("end")});
    anim->addCustomEvent(Frames::all(), note("all "));
    anim->addCustomEvent(1, note("a "));
    anim->addCustomEvent(1, note("b "));
    tick(5);
    EXPECT_EQ(calls, "") << "events wait for the entry transition";
    tickUntil([&] { return captain.curAnim->isIdle; });
    // On a frame, the events for that frame come before those for all frames, although the latter
    // were added first. The first "loop" comes after the events of frame 1 of the second pass, and
    // the last one directly before "end".
    EXPECT_EQ(calls, "a b all all a b all loop all loop end");
}

TEST_F(AnimationPlayerTest, EndlessLoopsEndOnRequestOrCondition) {
    const AnimAnswer endless = captain.initAnim({.id = "walk_captain", .endFr = 2, .loops = kLoopForever});
    tickUntil([&] { return endless->playedTimes == 9; });
    // The request comes after nine passes, and the count stays at nine, so no tenth is played.
    endless->stopAtNextLoop();
    tickUntil([&] { return captain.curAnim->isIdle; });
    EXPECT_EQ(endless->playedTimes, 9);

    // The condition holds while fewer than three passes are counted, so the single frame is shown
    // three times although loops is 0.
    const auto thrice = [](Posture& posture) { return posture.curAnim->playedTimes < 3; };
    EXPECT_THAT(framesPlayed({.id = "walk_captain", .endFr = 1, .loops = 0, .loopUnderCondition = thrice}),
                ElementsAre(1, 1, 1));
}

TEST_F(AnimationPlayerTest, OnlyStopsAllInterruptsAFirmReactionAndARefusalTicksIt) {
    const AnimAnswer jump = captain.initAnim({.id = "jump_captain"});
    tickUntil([&] { return jump->frame == 5; });

    const AnimAnswer refused = captain.initAnim({.id = "walk_captain"});
    EXPECT_FALSE(refused);
    // A refusal hands back the animation that is still running, so curAnim alone does not tell
    // whether the request was taken.
    EXPECT_EQ(refused.curAnim, jump.curAnim);
    // Nothing ticked the stage in between: the refused request itself moved the jump from frame 5
    // to 6.
    EXPECT_EQ(jump->frame, 6);

    // The bridge run interrupts a jump by default, as the next line shows, and stopsAll set to
    // false takes that power away. The walk is the reverse case: it is refused by default and gets
    // through with stopsAll.
    EXPECT_FALSE(captain.initAnim({.id = "run_on_bridge_captain", .stopsAll = false}));
    EXPECT_TRUE(captain.initAnim({.id = "run_on_bridge_captain"}));
    EXPECT_TRUE(captain.initAnim({.id = "walk_captain", .stopsAll = true}));
}

TEST_F(AnimationPlayerTest, ARefusalThatEndsTheRunningReactionIsStillARefusal) {
    const AnimAnswer jump = captain.initAnim({.id = "jump_captain"});
    tickUntil([&] { return jump->frame == jump->endFr; });
    // The jump stands on its last frame, so the tick given by the refusal ends it and an idle
    // begins. The answer must not pass that idle off as the animation asked for.
    const AnimAnswer answer = captain.initAnim({.id = "walk_captain"});
    EXPECT_TRUE(captain.curAnim->isIdle);
    EXPECT_FALSE(answer.isNew);
}

TEST_F(AnimationPlayerTest, IdsOfOtherTypesFallBack) {
    Character& dufus = add(Dufus);
    EXPECT_FALSE(dufus.left().initAnim({.id = "walk_dufus"}).curAnim) << "a hidden posture ignores requests";
    EXPECT_TRUE(dufus.right().initAnim({.id = "walk_captain"}));
    // The first id does not suit the dufus, so the second is taken, and nothing is logged as
    // missing.
    EXPECT_TRUE(dufus.right().initAnim({.id = "walk_girl", .id2 = "run_dufus"}));
    EXPECT_EQ(dufus.getAnimId(true), "run_dufus");
    EXPECT_FALSE(logged("does not exist"));

    EXPECT_FALSE(dufus.right().initAnim({.id = "walk_girl", .id2 = "run_granny"}));
    EXPECT_EQ(dufus.getAnimId(), "idle1_side_dufus");
    // When neither id suits him, the message names the second one, and an idle takes over from the
    // run.
    EXPECT_TRUE(logged("ERROR: Animation with id: run_granny does not exist!"));
}

TEST_F(AnimationPlayerTest, AnEventMayCompleteAndReplaceItsOwnAnimation) {
    int completions = 0;
    int laterEvents = 0;
    const auto stop = [&](Posture& posture) {
        ++completions;
        posture.initAnim({.id = "stop_walk_captain"});
    };
    // A weak pointer does not keep the walk alive, so the last check can tell whether the player
    // has let go of it.
    const std::weak_ptr<Animation> walk = captain.initAnim({.id = "walk_captain", .onComplete = stop}).curAnim;
    captain.curAnim->addCustomEvent(3, [](Posture& posture) {
        // An event added while its own frame is being handled must not join that round.
        posture.curAnim->addCustomEvent(3, [] { FAIL() << "added too late for this frame"; });
        // This runs onComplete, which replaces the walk while its events are still being gone
        // through. The later event of frame 3 must fire all the same, and the completion must not
        // come a second time.
        posture.runAllOnComplete();
    });
    captain.curAnim->addCustomEvent(3, [&] { ++laterEvents; });
    tickUntil([&] { return captain.curAnim->isIdle; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(laterEvents, 1);
    EXPECT_TRUE(walk.expired());
}

TEST_F(AnimationPlayerTest, AnEarlyCompletionDoesNotComeAgainAtTheEnd) {
    int completions = 0;
    captain.initAnim({.id = "walk_captain", .onComplete = [&] { ++completions; }});
    captain.runAllOnComplete();
    tickUntil([&] { return captain.curAnim->isIdle; });
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationPlayerTest, StoppingStraightensThePostureUnlessItIsKept) {
    captain.initAnim({.id = "run_captain"});
    tick(12);
    captain.stopAnim({.keepPosture = true});
    tick(2);
    EXPECT_FALSE(captain.curAnim);
    EXPECT_NE(captain.leg(Limb::Left).botGr->rotation, 0);

    // No animation is running any more, yet a plain stop still straightens the posture that was
    // kept.
    captain.stopAnim();
    EXPECT_EQ(captain.inside->y, 0);
    for (const BodyPart id : kBodyParts) {
        // Not every rig has all the body parts, so a missing one is passed over.
        if (captain.part(id)) {
            EXPECT_EQ(captain.part(id)->rotation, 0) << bodyPartName(id);
        }
    }
    captain.stopAnim({.doRandomAnim = true});
    EXPECT_TRUE(captain.parentChar.curAnimIsIdle());
}

TEST_F(AnimationPlayerTest, IdlesAreDrawnByWeightFromWhatIsNotBanned) {
    Posture& girl = add(Girl).right();
    auto drawn = drawIdles(girl, 1400);
    EXPECT_EQ(drawn.size(), 2);
    // One draw in seven is expected, 200 of 1400. The margin of 45 is more than three standard
    // deviations of about 13, which leaves room for chance.
    EXPECT_NEAR(drawn["idle3_side_captain"], 200, 45);

    girl.bannedIdleAnims = {"idle1_side_captain", "idle3_side_captain", "laugh_girl"};
    EXPECT_TRUE(drawIdles(girl, 5).empty());
    // Idles set for the posture itself are drawn even though the ban names them.
    girl.customIdleAnims = {{"laugh_girl"}};
    EXPECT_EQ(drawIdles(girl, 5)["laugh_girl"], 5);

    EXPECT_TRUE(drawIdles(add(Dufus, {.side = Side::Front}).front(), 5).empty());
    EXPECT_NEAR(drawIdles(add(Granny, {.side = Side::Front}).front(), 400)["idle2_front_granny"], 100, 30);
    EXPECT_FALSE(drawIdles(add(NativeSide).right(), 300).contains("fart_captain"));
}

TEST_F(AnimationPlayerTest, TheFartIsHeardAndNoticedAndKeepsItsDistance) {
    std::vector<double> noticedMs;
    captain.parentChar.onFart = [&] { noticedMs.push_back(runtime.nowMs()); };
    captain.bannedIdleAnims = {"idle2_side_captain", "idle3_side_captain"};
    // The fart is one idle among others, so idles are drawn until it comes up. Banning two of the
    // others shortens the wait.
    while (captain.idleAnim()->id != "fart_captain") {
    }
    tickUntil([&] { return captain.parentChar.isSounding(SoundGroup::Body); }, 30);
    EXPECT_THAT(playing(), testing::Contains(testing::StartsWith("captain_fart")));

    tickUntil([&] { return noticedMs.size() == 4; }, 30000);
    for (size_t i = 1; i < noticedMs.size(); ++i) {
        // The times are in milliseconds, so more than 45 seconds lie between one fart and the
        // next.
        EXPECT_GT(noticedMs[i] - noticedMs[i - 1], 45000);
    }
}

TEST_F(AnimationPlayerTest, EveryReactionPlaysToItsEndOnItsRig) {
    // A set, because a reaction may be played by more than one type. It holds file names, to be
    // compared with the folder below.
    std::set<std::string> played;
    for (const CharacterType type : kCharacterTypes) {
        Posture& posture = add(type, {.side = type == NativeFront ? Side::Front : Side::Left}).getActive();
        for (const std::string_view id : reactionIdsOf(type)) {
            SCOPED_TRACE(id);
            const AnimAnswer anim = posture.initAnim({.id = std::string(id), .skipRandomAnim = true});
            ASSERT_TRUE(anim);
            int framesShown = 0;
            anim->addCustomEvent(Frames::all(), [&] { ++framesShown; });
            tickUntil([&] { return !posture.curAnim; }, 300);
            // The answer still holds the animation after the posture has dropped it, so its
            // reaction can be read here.
            EXPECT_EQ(framesShown, anim->reaction->frames());
            played.insert("r_" + std::string(id) + ".txt");
        }
    }
    // The check the other way round: a reaction file that no type has played fails the test.
    for (const auto& file : std::filesystem::directory_iterator(test::sourcePath("assets/code_reactions"))) {
        if (file.path().extension() != ".txt") continue;
        EXPECT_THAT(played, testing::Contains(file.path().filename().string()));
    }
}

}  // namespace
}  // namespace romp
