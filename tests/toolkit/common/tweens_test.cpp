/*
 * Checks the single tweens: how long they run, where they end, when their callbacks come and how
 * slots hold them. A tween with a transIndex occupies that slot on its object, or on the parent
 * with parentLvl 1, and one without an index is not stored. That decides what cancelling and
 * removal reach, which the later tests follow for objects that vanish during a tween or before it.
 * Those tests read the captured stderr or a separate log, with a fresh rig for each row.
 */
#include "toolkit/common/tweens.h"

#include "platform/core/Log.h"
#include "platform/core/checked.h"
#include "platform/time/Tweens.h"
#include "support/ToolkitTest.h"
#include "toolkit/common/loops.h"

namespace romp::common {
namespace {

using TweensTest = test::ToolkitTest;

// dur goes before speed, and speed before the kind's default. Speeds have their own units: moves
// count in tens of units a second, rotations in tens of degrees, fades and scalings in whole
// units. So a move of 200 at speed 50 takes 200 / 500 = 0.4 s, and one by 30 and -40 at speed 5
// covers 50 in 1 s.
TEST_F(TweensTest, EachKindTakesItsTimeFromDurSpeedOrDefault) {
    const struct {
        void (*start)(ObjRef);
        // Time until the slot is free again, with any delay included. A duration of 0 still takes
        // one tick, while a scaling without a target never takes the slot at all.
        double ms;
    } cases[] = {
        {[](ObjRef o) { moveXY({.obj = o, .x = 200, .spd = 50, .transIndex = 1}); }, 400},
        {[](ObjRef o) { moveXY({.obj = o, .x = 30, .y = -40, .spd = 5, .transIndex = 1}); }, 1000},
        {[](ObjRef o) { moveXY({.obj = o, .x = 200, .dur = 300, .spd = 50, .transIndex = 1}); }, 300},
        {[](ObjRef o) { moveXY({.obj = o, .y = 200, .transIndex = 1}); }, 500},
        {[](ObjRef o) { moveXY({.obj = o, .x = 9, .dur = 0, .transIndex = 1}); }, kTickMs},
        {[](ObjRef o) { moveXY({.obj = o, .x = 9, .dur = 100, .del = 200, .transIndex = 1}); }, 300},
        {[](ObjRef o) { gradualAlpha({.obj = o, .v1 = -3, .spd = 2, .transIndex = 1}); }, 500},
        {[](ObjRef o) { gradualAlpha({.obj = o, .v1 = 0, .transIndex = 1}); }, kTickMs},
        {[](ObjRef o) { scaleObj({.obj = o, .xSc = 1.3, .ySc = 1.4, .spd = 1, .transIndex = 1}); }, 500},
        {[](ObjRef o) { scaleObj({.obj = o, .xSc = 2, .spd = 1, .transIndex = 1}); }, 1000},
        {[](ObjRef o) { scaleObj({.obj = o, .sc = 2, .transIndex = 1}); }, 300},
        {[](ObjRef o) { scaleObj({.obj = o, .transIndex = 1}); }, 0},
        {[](ObjRef o) { rotateObj({.obj = o, .v1 = -180, .spd = 90, .transIndex = 1}); }, 200},
        {[](ObjRef o) {
             // With neither a duration nor a speed, a tint takes eight ticks.
             gradualColor({.obj = o, .color = {1, 0, 0}, .transIndex = 1});
         },
         8 * kTickMs},
    };
    for (const auto& c : cases) {
        const auto box = addBox();
        c.start(box);
        // The row is bound by reference, which is what makes this pointer difference its index.
        EXPECT_NEAR(msUntil([&] { return !transActive(box, 1); }), c.ms, 0.01) << "case " << &c - cases;
    }
}

TEST_F(TweensTest, ReachesItsEndValuesAndLeavesTheRestAlone) {
    const auto box = addBox({5, 7});
    box->alpha = 0.5;
    const auto tinted = addBox();
    tinted->fill = {0, 0, 0};
    moveXY({.obj = box, .x = 105, .dur = 200, .ease = easing::inQuad});
    // The object is passed as a smart pointer, a reference and a raw pointer in turn, since ObjRef
    // accepts all three.
    scaleObj({.obj = *box, .ySc = 3});
    gradualAlpha({.obj = box.get(), .v1 = 1.5, .dur = 100});
    gradualColor({.obj = box, .color = {0, 0.5, 1}});
    gradualColor({.obj = tinted, .color = {0, 2, 0}});
    player.wait(100);
    // Half of the time with inQuad gives 0.5 * 0.5 = 0.25 of the way: 5 + 25 = 30.
    EXPECT_NEAR(box->x, 30, 1e-6);
    player.wait(400);
    EXPECT_EQ(box->position(), (Point{105, 7}));
    // Only ySc was given, so the x scale keeps its 1.
    EXPECT_EQ((Point{box->xScale, box->yScale}), (Point{1, 3}));
    // The target of 1.5 is clamped to 1.
    EXPECT_EQ(box->alpha, 1);
    EXPECT_EQ(box->fill, (Color{0, 0.5, 1}));
    // A target with a component above 1 ends at the default colour, not at the nearest valid one.
    EXPECT_EQ(tinted->fill, Color{});
}

TEST_F(TweensTest, StartRunsOnceInsideTheCallOrAfterTheDelay) {
    const auto box = addBox();
    int starts = 0;
    // Adding the result of transActive checks two things at once: start ran before moveXY
    // returned, and the slot was already taken by then.
    moveXY({.obj = box, .x = 1, .del = 0, .transIndex = 1, .start = [&] { starts += transActive(box, 1); }});
    EXPECT_EQ(starts, 1);
    // Counting in tens tells this start apart from the first: 1 + 10 = 11 only if each ran once.
    moveXY({.obj = box, .y = 1, .del = 100, .transIndex = 2, .start = [&] { starts += 10; }});
    player.wait(66);
    EXPECT_EQ(starts, 1);
    player.wait(1000);
    EXPECT_EQ(starts, 11);
}

TEST_F(TweensTest, ASlotHoldsOneTweenAndIsFreeForItsSuccessor) {
    const auto box = addBox();
    // The next move takes the same slot at once, so this one never steps and x stays 0.
    moveXY({.obj = box, .x = 100, .transIndex = 1, .func = [] { FAIL() << "was replaced"; }});
    moveXY({.obj = box, .y = 100, .dur = 100, .transIndex = 1, .func = [&] {
                // The slot is freed before func runs. Otherwise the move started here would be
                // cleared away together with the finished one.
                EXPECT_FALSE(transActive(box, 1));
                moveXY({.obj = box, .y = 300, .transIndex = 1});
            }});
    player.wait(1000);
    EXPECT_EQ(box->position(), (Point{0, 300}));
}

TEST_F(TweensTest, CancellingAllSparesUnstoredTweensAndThoseOnTheParent) {
    const auto box = addBox();
    moveXY({.obj = box, .x = 100, .transIndex = 1});
    rotateObj({.obj = box, .v1 = 90, .dur = 100, .transIndex = 5});
    moveXY({.obj = box, .y = 100, .dur = 100});
    gradualAlpha({.obj = box, .v1 = 0, .dur = 1000, .transIndex = 2, .parentLvl = 1});
    // Reaches slots 1 and 5 of the box. The y move is stored nowhere and the fade belongs to the
    // parent, so both go on.
    cancelAllTrans(box);
    player.wait(500);
    // Two ways to ask for the same slot: directly on the parent, or from the box one level up.
    EXPECT_TRUE(transActive(world, 2) && transActive(box, 2, 1));
    cancelAllTrans(world);
    player.wait(1000);
    EXPECT_EQ(box->position(), (Point{0, 100}));
    EXPECT_EQ(box->rotation, 0);
    // The fade was cancelled after 500 of its 1000 ms, halfway from 1 to 0.
    EXPECT_NEAR(box->alpha, 0.5, 1e-6);
}

TEST_F(TweensTest, ARemovedObjectCallsNothingBack) {
    const auto box = addBox();
    const auto never = [] { FAIL() << "called for a removed object"; };
    // The delay keeps start pending, so the removal has to drop both callbacks.
    moveXY({.obj = box, .x = 1, .del = 100, .transIndex = 1, .start = never, .func = never});
    box->removeSelf();
    // This fade begins on an object that is already gone; even its start must stay silent.
    gradualAlpha({.obj = box, .v1 = 0, .dur = 10, .start = never, .func = never});
    player.wait(1000);
    EXPECT_FALSE(transActive(box, 1));
    EXPECT_EQ(runtime.tweens().count(), 0);
    // The fade waits for its end on an object already gone, which the sanitized build tells.
    EXPECT_EQ(takeErrors().size(), kCheckedBuild ? 1U : 0U);
}

// No object is given, and the speeds would have the duration worked out from the object's present
// values, so the check for a missing object has to come first.
TEST_F(TweensTest, AMissingObjectIsLoggedInBuildsThatPrintAndNothingRuns) {
    const auto never = [] { FAIL() << "called without an object"; };
    testing::internal::CaptureStderr();
    moveXY({.x = 1, .start = never});
    gradualAlpha({.v1 = 1, .spd = 1, .start = never});
    scaleObj({.sc = 1, .spd = 1, .start = never});
    // Whether anything is printed depends on how the tests were built, so the expectation is taken
    // from the same compiled switches.
    const bool prints = Settings(compiledSwitches(), {}).printsEnabled;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              prints ? "moveXY: object is nil\ngradualAlpha: object is nil\nscaleObj: object is nil\n" : "");
}

// A tween in the object's own slot ends with the object and logs nothing. One that is unstored or
// kept on the parent runs on, and its completion then finds the object removed. The pulsing scale
// loop is the exception among the rows: it stays silent even on the parent.
TEST(TweensOfARemovedObject, LogTheirEndWhenItComesAndOnlyIfPrintsAreOn) {
    struct Row {
        const char* name;
        void (*start)(ObjRef);
        std::string line;
    };
    const Row rows[] = {
        {"unstored", [](ObjRef o) { moveXY({.obj = o, .x = 90, .dur = 500}); }, "onComplete of moveXY"},
        {"on the parent",
         [](ObjRef o) { gradualAlpha({.obj = o, .v1 = 0, .dur = 500, .transIndex = 1, .parentLvl = 1}); },
         "onComplete of gradualAlpha"},
        {"swinging", [](ObjRef o) { swingLoop({.obj = o, .v1 = 20, .dur = 500, .transIndex = 1, .parentLvl = 1}); },
         "onComplete of rotateObj"},
        {"pulsing",
         [](ObjRef o) { scaleLoop({.obj = o, .v1 = 1, .v2 = 2, .dur = 500, .transIndex = 1, .parentLvl = 1}); }, ""},
        {"in its own slot", [](ObjRef o) { moveXY({.obj = o, .x = 90, .dur = 500, .transIndex = 1}); }, ""},
    };
    // A new rig for each pass, so no tween, parent slot or log line carries over from one row to
    // the next.
    for (const bool prints : {true, false}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (prints ? ", printing" : ""));
            test::ToolkitRig rig({}, {.testMode = prints});
            const auto box = rig.addBox();
            box->myName = "box";
            testing::internal::CaptureStderr();
            row.start(box);
            rig.player.wait(200);
            box->removeSelf();
            // This reaches 400 of the 500 ms: the removal itself must log nothing about a
            // completion.
            rig.player.wait(200);
            const std::string atRemoval = testing::internal::GetCapturedStderr();
            EXPECT_EQ(atRemoval.find("onComplete"), std::string::npos) << atRemoval;
            testing::internal::CaptureStderr();
            // Now 600 ms have passed, so the end at 500 falls into this capture.
            rig.player.wait(200);
            const std::string expected =
                row.line.empty() || !prints ? "" : row.line + ": called on removed object!, box\n";
            EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
            EXPECT_EQ(rig.runtime.tweens().count(), 0);
        }
    }
}

// Here the object is removed before the tween starts. Fading, scaling and tinting still run for
// their full time and log at the end, while a move turns the object down at once and leaves no
// tween to report.
TEST(TweensOfARemovedObject, ThoseThatAskNoLiveObjectTakeTheirTimeOnOneAlreadyGoneAndLogTheirEnd) {
    struct Row {
        const char* name;
        void (*start)(ObjRef, Callback);
        std::string line;  ///< at the end; none for a tween that refuses the object at once
    };
    const Row rows[] = {
        {"fading",
         [](ObjRef o, Callback f) { gradualAlpha({.obj = o, .v1 = 0, .dur = 500, .transIndex = 1, .func = f}); },
         "onComplete of gradualAlpha"},
        {"scaling", [](ObjRef o, Callback f) { scaleObj({.obj = o, .sc = 2, .dur = 500, .transIndex = 1, .func = f}); },
         "onComplete of scaleObj"},
        {"tinting",
         [](ObjRef o, Callback f) {
             gradualColor({.obj = o, .color = {1, 0, 0}, .dur = 500, .transIndex = 1, .func = f});
         },
         "onComplete of gradualColor"},
        {"moving", [](ObjRef o, Callback f) { moveXY({.obj = o, .x = 90, .dur = 500, .transIndex = 1, .func = f}); },
         ""},
    };
    for (const Row& row : rows) {
        // Each kind runs once without a callback and once with one that must never be called. The
        // callback changes only the lost log, not what goes to stderr.
        for (const bool isAwaited : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (isAwaited ? ", awaited" : ""));
            test::ToolkitRig rig({}, {.testMode = true});
            Log lost;
            // A log of its own keeps these reports apart from the rig's other errors.
            rig.runtime.tweens().reportLostCompletionsTo(&lost);
            const auto box = rig.addBox();
            box->myName = "box";
            box->removeSelf();
            row.start(box, isAwaited ? Callback([] { FAIL() << "called back"; }) : nullptr);
            // Whoever waits for its end would wait for ever.
            EXPECT_EQ(lost.problems().size(), isAwaited && !row.line.empty() ? 1U : 0U);
            testing::internal::CaptureStderr();
            // Stops at 400 ms, before the end at 500, to show that the line is not printed early.
            rig.player.wait(400);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            testing::internal::CaptureStderr();
            rig.player.wait(200);
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      row.line.empty() ? "" : row.line + ": called on removed object!, box\n");
            EXPECT_EQ(rig.runtime.tweens().count(), 0);
            // The log was declared after the rig and is destroyed first, so the tweens must let go
            // of the pointer before the scope ends.
            rig.runtime.tweens().reportLostCompletionsTo(nullptr);
        }
    }
}

// A lost end matters only if someone waits for it. Finite loops and moves with a func count as
// awaited; endless loops and a move without a func do not, although they too lose their object
// while running.
TEST(TweensOfARemovedObject, CountAsAwaitedOnlyWhereACallerWaitsForTheirEnd) {
    struct Row {
        const char* name;
        void (*start)(ObjRef);
        bool isAwaited;
    };
    const Row rows[] = {
        {"a move with a completion", [](ObjRef o) { moveXY({.obj = o, .x = 90, .dur = 500, .func = [] {}}); }, true},
        {"a move without", [](ObjRef o) { moveXY({.obj = o, .x = 90, .dur = 500}); }, false},
        {"an endless spin", [](ObjRef o) { rotateInfinitely({.obj = o, .dur = 300}); }, false},
        {"an endless pulse", [](ObjRef o) { alphaLoop({.obj = o, .v2 = 1, .transIndex = 1, .parentLvl = 1}); }, false},
        {"a pulse with an end",
         [](ObjRef o) { alphaLoop({.obj = o, .v2 = 1, .transIndex = 1, .parentLvl = 1, .times = 9, .func = [] {}}); },
         true},
        {"an endless swing", [](ObjRef o) { swingLoop({.obj = o, .v1 = 20, .transIndex = 1, .parentLvl = 1}); }, false},
        {"a swing with an end",
         [](ObjRef o) { swingLoop({.obj = o, .v1 = 20, .transIndex = 1, .parentLvl = 1, .times = 3, .func = [] {}}); },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::ToolkitRig rig;
        Log log;
        rig.runtime.tweens().reportLostCompletionsTo(&log);
        const auto box = rig.addBox();
        box->myName = "box";
        row.start(box);
        // Lets the tween get going, so that the object vanishes in the middle of it.
        rig.player.wait(100);
        box->removeSelf();
        // Long enough for the 500 ms moves to come to their end, should the report wait until
        // then.
        rig.player.wait(1000);
        EXPECT_EQ(log.problems().size(), row.isAwaited ? 1U : 0U);
        rig.runtime.tweens().reportLostCompletionsTo(nullptr);
    }
}

}  // namespace
}  // namespace romp::common
