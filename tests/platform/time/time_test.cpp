/*
 * Checks timers, tweens, chains of both, and easing curves against a clock that advances in ticks
 * of a thirtieth of a second. Player calls pass the ticks, callbacks write to a diary or count,
 * and the checks compare order, tick numbers and sampled positions. Much of it concerns time
 * between ticks: a callback is seen late, by the tick after its due time, and what it starts may
 * have to make up for that.
 */
#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/checked.h"
#include "platform/display/Shapes.h"
#include "platform/time/Tweens.h"
#include "support/RuntimeTest.h"
#include "support/timing.h"

namespace romp {
namespace {

using testing::ElementsAre;
using TimersTest = test::RuntimeTest;
using TweensTest = test::RuntimeTest;
using ChainsTest = test::RuntimeTest;

// Intervals under 10 ms are called once a tick, hence 30 times a second. From 10 ms on, a tick
// makes as many calls as fell due in it, so 10 ms gives 100.
TEST_F(TimersTest, RepeatingTimersKeepTheirRateDownToTenMilliseconds) {
    for (const auto& [intervalMs, callsASecond] : {std::pair{1, 30}, {9, 30}, {10, 100}, {20, 50}, {100, 10}}) {
        int calls = 0;
        const Timer timer = runtime.timers().every(intervalMs, [&] { ++calls; });
        player.wait(1000);
        EXPECT_EQ(calls, callsASecond) << intervalMs << " ms";
    }
}

// The first tick covers 33 ms, so calls due at 0, 12, 24 and 30 all fall in it and run in that
// order, not in the order they were made. The inner timer is due at once, but made during the
// pass, so it waits for the next tick.
TEST_F(TimersTest, FireInTheOrderOfTheirTimesAndNeverInThePassThatMadeThem) {
    Timer inner;
    const Timer late = runtime.timers().after(30, note("late"));
    const Timer early = runtime.timers().after(0, [&] { inner = runtime.timers().after(0, note("inner")); });
    const Timer twice = runtime.timers().every(12, note("twice"), 2);
    player.tick();
    EXPECT_THAT(diary, ElementsAre("twice", "twice", "late"));
    player.wait(200);
    EXPECT_THAT(diary, ElementsAre("twice", "twice", "late", "inner"));
    EXPECT_EQ(runtime.timers().count(), 0);
}

TEST_F(TimersTest, DieWithTheirOwnerAlsoFromInsideTheirCallback) {
    const auto owner = stage.addGroup();
    owner->after(50, note("never"));
    owner->myTimer = runtime.timers().every(10, [&] {
        owner->removeSelf();
        // This runs after the owner and its timer are gone, so the callback must outlive their
        // removal. The calls due at 20 and 30 ms in the same tick must not follow.
        diary.push_back("once");
    });
    player.wait(200);
    EXPECT_THAT(diary, ElementsAre("once"));
}

// The start value is read after onStart has set it to 100.3. At 200 ms the tween is halfway
// through its 200 ms, at 50.3. The end is compared exactly: the target itself is written, with no
// rounding left from the interpolation.
TEST_F(TweensTest, ADelayedTweenSamplesAfterItsStartAndEndsExactly) {
    const auto object = stage.addGroup();
    runtime.tweens().to(
        *object,
        {.x = 0.3, .time = 200, .delay = 100, .onStart = [&] { object->x = 100.3; }, .onComplete = note("done")});
    player.wait(200);
    EXPECT_NEAR(object->x, 50.3, 1e-9);
    EXPECT_TRUE(diary.empty());
    player.wait(100);
    EXPECT_EQ(object->x, 0.3);
    EXPECT_THAT(diary, ElementsAre("done"));
}

// A tween of no length still ends in the tick after the one that made it. If it ended in the same
// tick, this chain, which restarts itself, would never let the tick finish.
TEST_F(TweensTest, AChainOfEmptyTweensTakesATickALink) {
    const auto object = stage.addGroup();
    int links = 0;
    Callback link = [&] {
        ++links;
        runtime.tweens().to(*object, {.time = 0, .onComplete = link});
    };
    const Timer timer = runtime.timers().after(1, link);
    for (int tick = 1; tick <= 3; ++tick) {
        player.tick();
        EXPECT_EQ(links, tick);
    }
}

TEST_F(TweensTest, ReplacedCancelledAndOrphanedTweensReportNothing) {
    const auto object = stage.addGroup();
    const auto doomed = stage.addGroup();
    Tweens& tweens = runtime.tweens();
    // Putting a second tween in slot 2 cancels the first, so x stays at 0 and "replaced" is not
    // written.
    object->transitions.put(2, tweens.to(*object, {.x = 50, .time = 100, .onComplete = note("replaced")}));
    object->transitions.put(2, tweens.to(*object, {.y = 50, .time = 100, .onComplete = [&] { doomed->removeSelf(); }}));
    // Due in the same tick as the completion that removes its target, so it must be dropped even
    // in the midst of that tick.
    tweens.to(*doomed, {.time = 100, .onComplete = note("orphaned")});
    tweens.to(*object, {.time = 100, .onStart = note("cancelled")}).cancel();
    player.wait(300);
    EXPECT_TRUE(diary.empty());
    EXPECT_EQ(object->position(), (Point{0, 50}));
    EXPECT_EQ(tweens.count(), 0);
}

// Each row plays one way for a tween to lose its target, and isLost says whether a completion was
// still expected. A lost one gives exactly one error line if a log is set and none otherwise; in
// every case no tween may be left over.
TEST_F(TweensTest, ACompletionThatCanNoLongerComeIsAnErrorLineWhereverItIsReported) {
    struct Row {
        const char* name;
        std::function<void(Tweens&, Group& target, Player&)> play;
        bool isLost;
    };
    const Row rows[] = {
        {"removed mid-way",
         [](Tweens& tweens, Group& target, Player& player) {
             tweens.to(target, {.x = 50, .time = 100, .onComplete = [] {}});
             player.wait(50);
             target.removeSelf();
         },
         true},
        {"removed mid-way, outlived",
         [](Tweens& tweens, Group& target, Player& player) {
             // A handler for being outlived does not replace the completion, so the error line
             // still comes.
             tweens.to(target, {.x = 50, .time = 100, .onComplete = [] {}, .onOutlived = [] {}});
             player.wait(50);
             target.removeSelf();
         },
         true},
        {"started on a removed object",
         [](Tweens& tweens, Group& target, Player&) {
             target.removeSelf();
             tweens.to(target, {.x = 50, .time = 100, .onComplete = [] {}});
         },
         true},
        {"removed with no completion",
         [](Tweens& tweens, Group& target, Player& player) {
             // Without onComplete there is nothing to lose.
             tweens.to(target, {.x = 50, .time = 100, .onUpdate = [](double) {}});
             player.wait(50);
             target.removeSelf();
         },
         false},
        {"in a slot of the removed object",
         [](Tweens& tweens, Group& target, Player& player) {
             // A tween in its target's own slot goes with the target, which counts as intended.
             target.transitions.put(1, tweens.to(target, {.x = 50, .time = 100, .onComplete = [] {}}));
             player.wait(50);
             target.removeSelf();
         },
         false},
        {"cancelled, then removed",
         [](Tweens& tweens, Group& target, Player& player) {
             const Tween tween = tweens.to(target, {.x = 50, .time = 100, .onComplete = [] {}});
             player.wait(50);
             tween.cancel();
             target.removeSelf();
         },
         false},
        {"a loop's own next step",
         [](Tweens& tweens, Group& target, Player& player) {
             // isAwaited = false declares that nobody depends on this completion.
             tweens.to(target, {.x = 50, .time = 100, .onComplete = [] {}, .isAwaited = false});
             player.wait(50);
             target.removeSelf();
         },
         false},
        {"removed with its whole scene",
         [](Tweens& tweens, Group& target, Player& player) {
             tweens.to(target, {.x = 50, .time = 100, .onComplete = [] {}});
             player.wait(50);
             target.removeSelf();
             // Called after the removal and still in time, so the error line cannot be written by
             // removeSelf() itself.
             tweens.forgiveRemovedTargets();
         },
         false},
        {"removed at its completion",
         [](Tweens& tweens, Group& target, Player&) {
             // The completion has already run when the target goes, so it is not lost. It happens
             // in the wait after play().
             tweens.to(target, {.x = 50, .time = 100, .onComplete = [&target] { target.removeSelf(); }});
         },
         false},
    };
    for (const Row& row : rows) {
        for (const bool reported : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (reported ? ", reported" : ""));
            Log log;
            Tweens& tweens = runtime.tweens();
            // The log lives for one round only. The unreported round comes second and sets the
            // pointer to null, so the tweens do not keep the address of a dead log after the loop.
            tweens.reportLostCompletionsTo(reported ? &log : nullptr);
            const auto target = stage.addGroup();
            target->myName = "sail";
            row.play(tweens, *target, player);
            player.wait(200);
            const std::vector<std::string> expected =
                row.isLost && reported
                    ? std::vector<std::string>{"ERROR: sail was removed while a tween's completion still waited for it"}
                    : std::vector<std::string>{};
            EXPECT_EQ(log.problems(), expected);
            EXPECT_EQ(tweens.count(), 0);
        }
    }
    // The sanitized build reports to a runtime's own log from the start, and so fails any test that meets such a
    // tween; the others report nowhere.
    Headless fresh;
    Runtime& other = fresh.runtime();
    other.tweens().to(*other.stage().addGroup(), {.time = 100, .onComplete = [] {}});
    other.stage().removeChildren();
    Player{other}.wait(200);
    EXPECT_EQ(other.log().problems().size(), kCheckedBuild ? 1U : 0U);
    other.log().clearProblems();
}

// No link may lose time to the ticks. A 40 ms link is seen to end at 66.7 ms; if the next one
// counted from there, a thousand would take 66,667 ms instead of 40,000. What a callback starts
// therefore counts from the time the callback was due.
TEST_F(ChainsTest, KeepTheirWrittenLengthOverAThousandLinks) {
    const auto object = stage.addGroup();
    const auto tween = [&](TweenTo to, Callback next) {
        to.onComplete = std::move(next);
        runtime.tweens().to(*object, std::move(to));
    };
    // Each starts link number `link`, which calls `next` at its end. `ms` is the written length of a link.
    const struct {
        const char* name;
        double ms;
        std::function<void(int link, const Callback& next)> start;
    } cases[] = {
        {"timers", 40, [&](int, const Callback& next) { object->after(40, next); }},
        {"tweens", 40, [&](int link, const Callback& next) { tween({.x = link, .time = 40}, next); }},
        {"tweens of a tick", kTickMs, [&](int, const Callback& next) { tween({.time = kTickMs}, next); }},
        {"delayed tweens", 40, [&](int, const Callback& next) { tween({.time = 25, .delay = 15}, next); }},
        {"delayed starts", 40,
         [&](int, const Callback& next) { runtime.tweens().to(*object, {.time = 1, .delay = 40, .onStart = next}); }},
        {"tweens with a short timer after each", 25,
         [&](int link, const Callback& next) {
             // Even links take 40 ms and odd ones 10, which makes the average of 25 ms given
             // above.
             if (link % 2 == 0) return tween({.time = 40}, next);
             object->after(10, next);
         }},
    };
    for (const auto& [name, ms, start] : cases) {
        // The first call of next() raises this to 0 and starts link 0, so it reaches 1000 when
        // exactly 1000 links have ended.
        int ended = -1;
        const Callback next = [&] {
            if (++ended < 1000) start(ended, next);
        };
        const double startMs = runtime.nowMs();
        next();
        ASSERT_TRUE(player.waitUntil([&] { return ended == 1000; }, 100'000)) << name;
        EXPECT_THAT(runtime.nowMs() - startMs, test::keepsLength(1000 * ms)) << name;
    }
}

TEST_F(ChainsTest, ATweenStartedLateStillWaitsForTheNextTick) {
    // Each calls back 20 ms after it starts, which the first tick sees 13 ms late.
    const struct {
        const char* name;
        std::function<void(Callback)> start;
    } cases[] = {
        {"timer", [&](Callback then) { stage.after(20, std::move(then)); }},
        {"tween", [&](Callback then) { runtime.tweens().to(stage, {.time = 20, .onComplete = std::move(then)}); }},
        {"delayed start",
         [&](Callback then) { runtime.tweens().to(stage, {.time = 1, .delay = 20, .onStart = std::move(then)}); }},
        {"timer after a tween",
         [&](Callback then) {
             // `then` is copied because the parameter is gone by the time the tween ends.
             runtime.tweens().to(stage, {.time = 10, .onComplete = [&, then] { stage.after(10, then); }});
         }},
    };
    for (const auto& [name, start] : cases) {
        const auto object = stage.addGroup();
        const std::int64_t startTick = runtime.clock().ticks();
        std::vector<std::int64_t> ticks;
        const auto note = [&] { ticks.push_back(runtime.clock().ticks() - startTick); };
        // This 5 ms tween has run its course when it is made, and still ends only in the next tick. What follows it
        // counts from the tick that made it, the earliest that could have seen it end: 70 ms from there is in the
        // third tick after.
        start([&] {
            note();
            runtime.tweens().to(*object, {.x = 5.5, .time = 5, .onComplete = [&] {
                                              note();
                                              runtime.tweens().to(*object, {.x = 0.5, .time = 70, .onComplete = note});
                                          }});
        });
        player.wait(300);
        // The callback is due at 20 ms and seen in tick 1, at 33.3 ms. The 5 ms tween is over at
        // 25 ms but ends in tick 2. The last one counts from tick 1: 33.3 + 70 = 103.3 ms, just
        // past tick 3 at 100 ms, so it ends in tick 4. Counted from 25 ms it would end in tick 3,
        // and from tick 2 in tick 5.
        EXPECT_THAT(ticks, ElementsAre(1, 2, 4)) << name;
        EXPECT_EQ(object->x, 0.5) << name;
    }
}

// Making up for lateness is for what a timer's or tween's callback starts. A touch or frame
// handler has no due time of its own, so its tweens must not inherit the lateness of a tween that
// ended in the same tick.
TEST_F(ChainsTest, WhatATouchOrTheFrameStartsCountsFromTheTick) {
    std::vector<Ref<Group>> moved;
    const auto moveFromNow = [&] {
        moved.push_back(stage.addGroup());
        runtime.tweens().to(*moved.back(), {.x = 100, .time = 100});
    };
    const auto pad = stage.add<Rectangle>(100, 100, 200, 200);
    pad->onTouch([&](const TouchEvent& event) {
        if (event.isBegan()) moveFromNow();
        return true;
    });
    // It ends 27 ms before the tick that sees it.
    bool hasEnded = false;
    runtime.tweens().to(stage, {.time = 40, .onComplete = [&] { hasEnded = true; }});
    const Subscription frame = runtime.enterFrame.connect([&] {
        // The flag is cleared as it is read, so only one frame starts a tween.
        if (std::exchange(hasEnded, false)) moveFromNow();
    });
    player.tick();
    player.tick();
    ASSERT_EQ(moved.size(), 1u);
    player.down({100, 100});
    ASSERT_EQ(moved.size(), 2u);
    // One tick is a third of the 100 ms. With the 27 ms of lateness added, the object would
    // already be at 60.
    EXPECT_NEAR(moved[0]->x, 100.0 / 3, 1e-9);
    player.tick();
    EXPECT_NEAR(moved[1]->x, 100.0 / 3, 1e-9);
}

TEST(Easing, EveryFamilyRunsFromZeroToOneWithoutAJump) {
    using namespace easing;
    // Neighbouring samples, a thousandth apart, may differ by at most 0.04. That admits the
    // steepest swings of the elastic curves but would catch two halves that do not meet.
    for (const Easing ease : {outInQuad, inOutQuad, inOutCubic, inOutQuart, inOutQuint, inOutSine, inOutExpo, inOutCirc,
                              inOutBack, inOutElastic, inOutBounce}) {
        EXPECT_NEAR(ease(0), 0, 1e-9);
        EXPECT_NEAR(ease(1), 1, 1e-9);
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(ease(i / 1000.0), ease((i + 1) / 1000.0), 0.04) << i;
    }
    // The out elastic curve overshoots its end by over 0.3 early on.
    EXPECT_GT(outElastic(0.15), 1.3);
}

TEST(Easing, TheInOutBackAndElasticCurvesSwingAsFarAndAsOftenAsTheStandardOnes) {
    using namespace easing;
    // The in-out back curve goes a tenth of the way back at either end, not a twentieth.
    double lowest = 1;
    double highest = 0;
    for (int i = 0; i <= 1000; ++i) {
        lowest = std::min(lowest, inOutBack(i / 1000.0));
        highest = std::max(highest, inOutBack(i / 1000.0));
    }
    EXPECT_NEAR(lowest, -0.10, 0.005);
    EXPECT_NEAR(highest, 1.10, 0.005);
    // The curve is symmetric about its middle: what it does at t, it does mirrored at 1 - t. The
    // elastic values below show the same, as 0.043 at 0.45 and 0.957 at 0.55 add up to 1.
    EXPECT_NEAR(inOutBack(0.25), 1 - inOutBack(0.75), 1e-9);
    // The in-out elastic curve swings once every 0.45 of each half's time.
    for (const auto& [t, value] : {std::pair{0.45, 0.043}, {0.55, 0.957}, {0.60, 1.117}, {0.5, 0.5}})
        EXPECT_NEAR(inOutElastic(t), value, 0.001) << t;
}

}  // namespace
}  // namespace romp
