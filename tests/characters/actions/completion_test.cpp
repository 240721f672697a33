/*
 * Runs every action in a table through two promises: its completion is reported exactly once, and
 * closing the level at any tick leaves nothing behind and reports nothing. Each row names a level,
 * the performers and a function that starts the action with a callback. `EveryAction` opens that
 * level, adds one performer and counts the callbacks. A new action is covered by adding a row.
 */
#include "characters/PlayedStage.h"
#include "characters/actions.h"
#include "characters/sling/slingGestures.h"

namespace romp {
namespace {

using enum CharacterType;
using Done = PostureCallback;

/// An action, a level that has its sounds, and those who perform it there.
struct Act {
    std::string name;
    CastSetting cast;
    std::vector<CharacterType> types;
    // A plain function pointer, so a row can hold a function or a lambda without captures;
    // whatever the action needs comes in through the two arguments.
    void (*start)(Character&, Done);
};

/// For the knock-outs, which have no completion of their own.
void whenAsleep(const AnimAnswer& anim, const Done& done) {
    // The callback counts only if the posture is in a `sleep_` reaction by then and the zeds
    // exist. A knock-out that leads elsewhere never reports, and the test fails at its tick limit.
    anim->onComplete = getUpdatedFunction(anim->onComplete, [done](Posture& posture) {
        if (posture.curAnim->id.starts_with("sleep_") && posture.parentChar.zedEmitter) done(posture);
    });
}

void lookAndLower(Character& c, Done done) {
    startBinocular(c);
    // The looking has no end of its own here, so a timer lowers the spyglass after 3000 ms, and
    // the lowering reports the completion.
    c.getActive().group->after(3000, [&c, done] { endBinocular(c, {.onComplete = done}); });
}

void raiseAndLower(Character& c, Done done) {
    // Raising the sling only leads on to lowering it. `done` is handed to the second half alone;
    // given to both it would be counted twice.
    slingshotStart(c, {.onFrameStart = [] {}, .onComplete = [&c, done] { slingshotEnd(c, {.onComplete = done}); }});
}

// Has to stand above `kActs`, which copies it while the globals are initialized in order.
const std::vector kCrew{Captain, Dufus, Girl, Granny};

// The call must use the names `c` and `done`. Its commas do not split the macro argument because
// they lie within the call's own parentheses; braces alone would not protect them.
#define ACT(call) [](Character& c, Done done) { call; }

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. Actions that can loop get a finite count, such as `.loops = 1`, or they might never
// complete.
const Act kActs[] = {
    {"walk", kTreasureCaveCast, kCrew, ACT(walk(c, {.distance = 200, .onComplete = done}))},
    {"nativeWalk", kJungleCast, {NativeSide}, ACT(walk(c, {.distance = -200, .onComplete = done}))},
    {"run", kTreasureCaveCast, kCrew, ACT(run(c, {.distance = -400, .club = true, .onComplete = done}))},
    {"sneak", kJungleCast, {Dufus, Girl}, ACT(sneak_walk(c, {.distance = 300, .onComplete = done}))},
    {"stopWalk", kTreasureCaveCast, kCrew, ACT(stopWalk(c, {.onComplete = done}))},
    {"stopRun", kTreasureCaveCast, kCrew, ACT(stopRun(c, {.onComplete = done}))},
    {"jump", kBridgeCast, kCrew, ACT(jump(c, {.onComplete = done}))},
    {"chaseJump", kJungleCast, {Dufus, Girl}, ACT(jump(c, {.onComplete = done}))},
    {"trip", kJungleCast, {Captain, Dufus, Girl}, ACT(trip(c, {.onComplete = done}))},
    {"runOnBridge", kBridgeCast, kCrew, ACT(runOnBridge(c, {.onComplete = done}))},
    {"liftOff", kBridgeCast, kCrew, ACT(balloonLiftOff(c, {.onComplete = done}))},
    {"idleFly", kBridgeCast, kCrew, ACT(balloonIdleFly(c, {.onComplete = done}))},
    {"movesDown", kBridgeCast, kCrew, ACT(balloonMovesDown(c, {.onComplete = done}))},
    {"movesUp", kBridgeCast, kCrew, ACT(balloonMovesUp(c, {.autoTimes = 1, .onComplete = done}))},
    {"burst", kBridgeCast, kCrew, ACT(balloonBurst(c, {.onComplete = done}))},
    {"cheerBig", kTreasureCaveCast, kCrew, ACT(cheerBig(c, {.onComplete = done}))},
    {"cheerSmall", kTreasureCaveCast, kCrew, ACT(cheerSmall(c, {.onComplete = done}))},
    {"laugh", kTreasureCaveCast, kCrew, ACT(laugh(c, {.onComplete = done}))},
    {"pointUp", kCaveCast, {Captain, Girl, Granny}, ACT(point(c, {.type = PointType::Up, .onComplete = done}))},
    {"pointDown", kCaveCast, {Captain, Girl}, ACT(point(c, {.type = PointType::Down, .onComplete = done}))},
    {"binocular", kBeachCast, {Captain}, lookAndLower},
    {"cutRope", kBeachCast, {Captain}, ACT(cutRope(c, {.onComplete = done}))},
    {"scream", kBridgeCast, kCrew, ACT(scream(c, {.type = ScreamType::Short, .onComplete = done}))},
    {"screamUp", kBridgeCast, kCrew, ACT(scream(c, {.type = ScreamType::Up, .onComplete = done}))},
    {"scare", kBridgeCast, kCrew, ACT(scare(c, {.onComplete = done}))},
    {"crash", kBeachCast, {Dufus}, ACT(crash(c, {.onComplete = done}))},
    {"slip", kBeachCast, {Dufus}, ACT(slip(c, {.moveForward = true, .onComplete = done}))},
    {"lookUp", kBeachCast, {Dufus}, ACT(lookUpDufus(c, {.onComplete = done}))},
    {"pullBucket", kShipCast, {Dufus}, ACT(pullBucket(c, {.onComplete = done}))},
    {"hitOnHead", kBeachCast, {Dufus}, ACT(hitOnHeadDufus(c, {.onComplete = done}))},
    {"dig", kBeachCast, {Dufus}, ACT(dig(c, {.loops = 1, .onComplete = done}))},
    {"shoulders", kBeachCast, {Captain}, ACT(shoulders(c, {.onComplete = done}))},
    {"grannyAttacks", kCaveCast, {Granny}, ACT(grannyAttacks(c, {.onComplete = done}))},
    {"burnTop", kCaveCast, {Granny}, ACT(burnTopGranny(c, {.onComplete = done}))},
    {"burnBot", kCaveCast, {Granny}, ACT(burnBotGranny(c, {.onComplete = done}))},
    {"attackSit", kJungleCast, {NativeFront}, ACT(nativeAttackSit(c, done))},
    {"attackFront", kJungleCast, {NativeFront}, ACT(nativeAttackFront(c, done))},
    {"attackSide", kJungleCast, {NativeSide}, ACT(nativeAttackSide(c, {.onComplete = done}))},
    {"hitSit", kJungleCast, {NativeFront}, ACT(whenAsleep(nativeHitHeadSit(c), done))},
    {"hitStand", kJungleCast, {NativeFront}, ACT(whenAsleep(nativeHitHeadStandFront(c), done))},
    {"hitSide", kJungleCast, {NativeSide}, ACT(whenAsleep(nativeHitHeadSide(c), done))},
    {"slingshot", kCaveCast, {Captain, Girl}, raiseAndLower},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of `Act`.
// Failures then show the name instead of raw bytes.
void PrintTo(const Act& act, std::ostream* out) {
    *out << act.name;
}

class EveryAction : public PlayedStage, public testing::WithParamInterface<Act> {
protected:
    void begin(CharacterType type, Side side, int subType = 1) {
        openLevel(GetParam().cast);
        const From from = type == Captain ? From::Digging : From::Cave;
        // Set back only after the old cast is replaced, so that each performance starts its count
        // at zero.
        completions = 0;
        GetParam().start(
            add(type, {.side = type == NativeFront ? Side::Front : side, .from = from, .subType = subType}),
            [this] { ++completions; });
    }

    int completions = 0;
};

TEST_P(EveryAction, CompletesOnceForAllWhoPerformIt) {
    for (const CharacterType type : GetParam().types) {
        // The natives are played in each of their subtypes, four from the side and three from the
        // front. For the others the two rounds only change the side: 1 is right, 2 is left, and
        // the subtype stays 1.
        const int subTypes = type == NativeSide ? 4 : type == NativeFront ? 3 : 2;
        for (int subType = 1; subType <= subTypes; ++subType) {
            SCOPED_TRACE(std::string(nameOf(type)) + std::to_string(subType));
            // The comparison relies on the order of the enumerators: the native types must not
            // come before `NativeFront`.
            begin(type, subType % 2 == 1 ? Side::Right : Side::Left, type >= NativeFront ? subType : 1);
            tickUntil([&] { return completions > 0; });
            // The wait ends at the first completion; these extra ticks give a second one the
            // chance to show.
            tick(30);
            EXPECT_EQ(completions, 1);
            closeLevel();
        }
    }
}

TEST_P(EveryAction, LeavesNothingBehindAtAnyTick) {
    const std::vector<CharacterType>& types = GetParam().types;
    // Each round starts afresh and runs one tick longer, until the action completes within its
    // round, 300 rounds are done or a check fails. The performers alternate: with a crew of four,
    // the first is cut off at ticks 0, 4, 8 and so on.
    for (int ticks = 0; completions == 0 && ticks < 300 && !HasFailure(); ++ticks) {
        SCOPED_TRACE(ticks);
        begin(types[ticks % types.size()], Side::Left);
        tick(ticks);
        const int before = completions;
        closeLevel();
        // An action that is cut off must stay silent: closing the level may not run its callback.
        EXPECT_EQ(completions, before);
    }
}

// The empty first argument leaves out the prefix, so a test is called
// `EveryAction.LeavesNothingBehindAtAnyTick/walk`.
INSTANTIATE_TEST_SUITE_P(, EveryAction, testing::ValuesIn(kActs), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace romp
