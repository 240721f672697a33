#include "platform/time/Tweens.h"
#include "support/RuntimeTest.h"

namespace romp {
namespace {

using testing::ElementsAre;
using TimersTest = test::RuntimeTest;
using TweensTest = test::RuntimeTest;

TEST_F(TimersTest, RepeatingTimersKeepTheirRateDownToTenMilliseconds) {
    for (const auto& [intervalMs, callsASecond] : {std::pair{1, 30}, {9, 30}, {10, 100}, {20, 50}, {100, 10}}) {
        int calls = 0;
        const Timer timer = runtime.timers().every(intervalMs, [&] { ++calls; });
        player.wait(1000);
        EXPECT_EQ(calls, callsASecond) << intervalMs << " ms";
    }
}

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
        diary.push_back("once");
    });
    player.wait(200);
    EXPECT_THAT(diary, ElementsAre("once"));
}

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
    object->transitions.put(2, tweens.to(*object, {.x = 50, .time = 100, .onComplete = note("replaced")}));
    object->transitions.put(2, tweens.to(*object, {.y = 50, .time = 100, .onComplete = [&] { doomed->removeSelf(); }}));
    tweens.to(*doomed, {.time = 100, .onComplete = note("orphaned")});
    tweens.to(*object, {.time = 100, .onStart = note("cancelled")}).cancel();
    player.wait(300);
    EXPECT_TRUE(diary.empty());
    EXPECT_EQ(object->position(), (Point{0, 50}));
    EXPECT_EQ(tweens.count(), 0);
}

TEST(Easing, EveryFamilyRunsFromZeroToOneWithoutAJump) {
    using namespace easing;
    for (const Easing ease : {outInQuad, inOutQuad, inOutCubic, inOutQuart, inOutQuint, inOutSine, inOutExpo, inOutCirc,
                              inOutBack, inOutElastic, inOutBounce}) {
        EXPECT_NEAR(ease(0), 0, 1e-9);
        EXPECT_NEAR(ease(1), 1, 1e-9);
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(ease(i / 1000.0), ease((i + 1) / 1000.0), 0.04) << i;
    }
    EXPECT_GT(outElastic(0.15), 1.3);
}

}  // namespace
}  // namespace romp
