/*
 * Picks the idle a posture plays when it has nothing to do, and gives two of those idles their
 * faces and noises. `drawIdle` only returns an id; `addIdleEvents` compares the id of the
 * animation and leaves other idles unchanged. The hooks run later, at their frame or on
 * completion, and read the posture as it is then.
 */
#include "characters/animation/idles.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/actions/acting.h"
#include "characters/actions/laugh.h"
#include "platform/Runtime.h"

namespace romp {
namespace {

constexpr double kFartIntervalMs = 45000;

constexpr int kFartStrainFrame = 1;
constexpr int kFartFrame = 13;
constexpr int kFartNoticedFrame = 35;
constexpr int kFartLaughFrame = 45;
constexpr int kScratchFrame = 20;

void addFartEvents(Animation& idle) {
    idle.addCustomEvent(kFartStrainFrame, [](Posture& posture) {
        posture.parentChar.setExpression(Expression::Sad, {.skipSound = !chance(posture.parentChar, 1, 3)});
    });
    idle.addCustomEvent(
        kFartFrame, [](Posture& posture) { posture.parentChar.setExpression(Expression::Fart, {.skipSound = true}); });
    idle.addCustomEvent(kFartNoticedFrame, [](Posture& posture) { call(posture.parentChar.onFart); });
    idle.addCustomEvent(kFartLaughFrame, [](Posture& posture) { posture.parentChar.setExpression(Expression::Laugh); });
    const auto maybeLaugh = [](Posture& posture) {
        if (chance(posture.parentChar, 1, 4)) laugh(posture.parentChar);
    };
    // Joined to the `onComplete` the idle already has, which a plain assignment would drop.
    idle.onComplete = getUpdatedFunction(maybeLaugh, idle.onComplete);
}

void maybeScratch(Posture& posture) {
    if (chance(posture.parentChar, 1, 2) && !posture.arm(Limb::Right).skipAnim) {
        posture.parentChar.playCharSoundGroup(SoundGroup::Body, {.id = "scratch"});
    }
}

}  // namespace

// Each id enters the pool `str` times, so an even pick becomes a weighted one. The captain's 12,
// 3, 3 and 1 make 19 entries, one of them the fart idle; until more than 45000 ms have passed it
// stays out and 18 remain.
std::string drawIdle(const Posture& posture, double msSinceFart) {
    std::vector<std::string_view> pool;
    const auto add = [&pool](const IdleAnim& idle) { pool.insert(pool.end(), std::max(idle.str, 0), idle.id); };
    for (const IdleAnim& idle : idleTable(posture.type, posture.side)) {
        const bool banned = std::ranges::find(posture.bannedIdleAnims, idle.id) != posture.bannedIdleAnims.end();
        if (!banned && (idle.id != kFartIdle || msSinceFart > kFartIntervalMs)) add(idle);
    }
    // Custom idles pass neither the ban list nor the fart interval.
    std::ranges::for_each(posture.customIdleAnims, add);
    return pool.empty() ? std::string() : std::string(posture.runtime().random().pick(pool));
}

void addIdleEvents(const Posture& posture, Animation& idle) {
    const bool scratchesAloud = posture.type == CharacterType::Captain || posture.type == CharacterType::Girl;
    if (idle.id == kFartIdle) addFartEvents(idle);
    if (idle.id == kScratchIdle && scratchesAloud) idle.addCustomEvent(kScratchFrame, maybeScratch);
}

}  // namespace romp
