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
    std::string levelId;
    std::vector<CharacterType> types;
    void (*start)(Character&, Done);
};

/// For the knock-outs, which have no completion of their own.
void whenAsleep(const AnimAnswer& anim, const Done& done) {
    anim->onComplete = getUpdatedFunction(anim->onComplete, [done](Posture& posture) {
        if (posture.curAnim->id.starts_with("sleep_") && posture.parentChar.zedEmitter) done(posture);
    });
}

void lookAndLower(Character& c, Done done) {
    startBinocular(c);
    c.getActive().group->after(3000, [&c, done] { endBinocular(c, {.onComplete = done}); });
}

void raiseAndLower(Character& c, Done done) {
    slingshotStart(c, {.onFrameStart = [] {}, .onComplete = [&c, done] { slingshotEnd(c, {.onComplete = done}); }});
}

const std::vector kCrew{Captain, Dufus, Girl, Granny};

#define ACT(call) [](Character& c, Done done) { call; }

const Act kActs[] = {
    {"walk", "a_treasure", kCrew, ACT(walk(c, {.distance = 200, .onComplete = done}))},
    {"nativeWalk", "a_natives", {NativeSide}, ACT(walk(c, {.distance = -200, .onComplete = done}))},
    {"run", "a_treasure", kCrew, ACT(run(c, {.distance = -400, .club = true, .onComplete = done}))},
    {"sneak", "a_natives", {Dufus, Girl}, ACT(sneak_walk(c, {.distance = 300, .onComplete = done}))},
    {"stopWalk", "a_treasure", kCrew, ACT(stopWalk(c, {.onComplete = done}))},
    {"stopRun", "a_treasure", kCrew, ACT(stopRun(c, {.onComplete = done}))},
    {"jump", "a_bridge", kCrew, ACT(jump(c, {.onComplete = done}))},
    {"chaseJump", "a_natives", {Dufus, Girl}, ACT(jump(c, {.onComplete = done}))},
    {"trip", "a_natives", {Captain, Dufus, Girl}, ACT(trip(c, {.onComplete = done}))},
    {"runOnBridge", "a_bridge", kCrew, ACT(runOnBridge(c, {.onComplete = done}))},
    {"liftOff", "a_bridge", kCrew, ACT(balloonLiftOff(c, {.onComplete = done}))},
    {"idleFly", "a_bridge", kCrew, ACT(balloonIdleFly(c, {.onComplete = done}))},
    {"movesDown", "a_bridge", kCrew, ACT(balloonMovesDown(c, {.onComplete = done}))},
    {"movesUp", "a_bridge", kCrew, ACT(balloonMovesUp(c, {.autoTimes = 1, .onComplete = done}))},
    {"burst", "a_bridge", kCrew, ACT(balloonBurst(c, {.onComplete = done}))},
    {"cheerBig", "a_treasure", kCrew, ACT(cheerBig(c, {.onComplete = done}))},
    {"cheerSmall", "a_treasure", kCrew, ACT(cheerSmall(c, {.onComplete = done}))},
    {"laugh", "a_treasure", kCrew, ACT(laugh(c, {.onComplete = done}))},
    {"pointUp", "a_cave", {Captain, Girl, Granny}, ACT(point(c, {.type = PointType::Up, .onComplete = done}))},
    {"pointDown", "a_cave", {Captain, Girl}, ACT(point(c, {.type = PointType::Down, .onComplete = done}))},
    {"binocular", "a_digging", {Captain}, lookAndLower},
    {"cutRope", "a_digging", {Captain}, ACT(cutRope(c, {.onComplete = done}))},
    {"scream", "a_bridge", kCrew, ACT(scream(c, {.type = ScreamType::Short, .onComplete = done}))},
    {"screamUp", "a_bridge", kCrew, ACT(scream(c, {.type = ScreamType::Up, .onComplete = done}))},
    {"scare", "a_bridge", kCrew, ACT(scare(c, {.onComplete = done}))},
    {"crash", "a_digging", {Dufus}, ACT(crash(c, {.onComplete = done}))},
    {"slip", "a_digging", {Dufus}, ACT(slip(c, {.moveForward = true, .onComplete = done}))},
    {"lookUp", "a_digging", {Dufus}, ACT(lookUpDufus(c, {.onComplete = done}))},
    {"pullBucket", "a_fishing", {Dufus}, ACT(pullBucket(c, {.onComplete = done}))},
    {"hitOnHead", "a_digging", {Dufus}, ACT(hitOnHeadDufus(c, {.onComplete = done}))},
    {"dig", "a_digging", {Dufus}, ACT(dig(c, {.loops = 1, .onComplete = done}))},
    {"shoulders", "a_digging", {Captain}, ACT(shoulders(c, {.onComplete = done}))},
    {"grannyAttacks", "a_cave", {Granny}, ACT(grannyAttacks(c, {.onComplete = done}))},
    {"burnTop", "a_cave", {Granny}, ACT(burnTopGranny(c, {.onComplete = done}))},
    {"burnBot", "a_cave", {Granny}, ACT(burnBotGranny(c, {.onComplete = done}))},
    {"attackSit", "a_natives", {NativeFront}, ACT(nativeAttackSit(c, done))},
    {"attackFront", "a_natives", {NativeFront}, ACT(nativeAttackFront(c, done))},
    {"attackSide", "a_natives", {NativeSide}, ACT(nativeAttackSide(c, {.onComplete = done}))},
    {"hitSit", "a_natives", {NativeFront}, ACT(whenAsleep(nativeHitHeadSit(c), done))},
    {"hitStand", "a_natives", {NativeFront}, ACT(whenAsleep(nativeHitHeadStandFront(c), done))},
    {"hitSide", "a_natives", {NativeSide}, ACT(whenAsleep(nativeHitHeadSide(c), done))},
    {"slingshot", "a_cave", {Captain, Girl}, raiseAndLower},
};

void PrintTo(const Act& act, std::ostream* out) {
    *out << act.name;
}

class EveryAction : public PlayedStage, public testing::WithParamInterface<Act> {
protected:
    void begin(CharacterType type, Side side, int subType = 1) {
        openLevel(GetParam().levelId);
        const From from = type == Captain ? From::Digging : From::Cave;
        completions = 0;
        GetParam().start(
            add(type, {.side = type == NativeFront ? Side::Front : side, .from = from, .subType = subType}),
            [this] { ++completions; });
    }

    int completions = 0;
};

TEST_P(EveryAction, CompletesOnceForAllWhoPerformIt) {
    for (const CharacterType type : GetParam().types) {
        const int subTypes = type == NativeSide ? 4 : type == NativeFront ? 3 : 2;
        for (int subType = 1; subType <= subTypes; ++subType) {
            SCOPED_TRACE(std::string(nameOf(type)) + std::to_string(subType));
            begin(type, subType % 2 == 1 ? Side::Right : Side::Left, type >= NativeFront ? subType : 1);
            tickUntil([&] { return completions > 0; });
            tick(30);
            EXPECT_EQ(completions, 1);
            closeLevel();
        }
    }
}

TEST_P(EveryAction, LeavesNothingBehindAtAnyTick) {
    const std::vector<CharacterType>& types = GetParam().types;
    for (int ticks = 0; completions == 0 && ticks < 300 && !HasFailure(); ++ticks) {
        SCOPED_TRACE(ticks);
        begin(types[ticks % types.size()], Side::Left);
        tick(ticks);
        const int before = completions;
        closeLevel();
        EXPECT_EQ(completions, before);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryAction, testing::ValuesIn(kActs), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace romp
