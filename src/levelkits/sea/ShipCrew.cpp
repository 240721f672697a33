/*
 * Runs the idling and hopping of three crew sprites. Each member has a timer whose callback,
 * idle(), may play a sequence and then sets the timer again, so idling goes on by itself. A hop is
 * a chain of two tweens, a rise and a fall, closed by a callback that lets idles play again. The
 * two meet in the `jumping` flag: the timer keeps running through a hop, but an idle that falls
 * due meanwhile plays nothing. reset() cuts both short and starts the idling afresh.
 */
#include "levelkits/sea/ShipCrew.h"

#include "levelkits/sea/SeaContext.h"
#include "platform/Runtime.h"
#include "platform/core/Random.h"
#include "sheets/Sheet.h"
#include "toolkit/common/slots.h"
#include "toolkit/common/tweens.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {
namespace {

constexpr double kCrewScale = 1.2;
// On the octopus sea the dufus, who throws there, stands a little bigger.
constexpr double kThrowingDufusScale = kCrewScale * 1.05;

struct Place {
    ShipChar who;
    const char* group;
    Point position;
};
// In the ship's own coordinates.
constexpr Place kPlaces[] = {
    {ShipChar::Captain, "captain", {200, -58}},
    {ShipChar::Dufus, "dufus", {0, 45}},
    {ShipChar::Granny, "granny", {-90, -40}},
};

// One strength of hop. After its delay it lasts riseMs, pauseMs and kFallMs together: 1100 + 1 +
// 600 = 1701 ms for the middle tier.
struct Tier {
    double upToRatio;
    const char* captainSequence;
    double riseMs;
    double captainRise;
    double crewRise;
    double pauseMs;
};
// Bounds are inclusive, so 0.33 is still a low hop. They must ascend, and the last must cover the
// greatest ratio passed in, as the search in jump() has no other stop.
constexpr Tier kTiers[] = {
    {0.33, "jumpLow", 500, 20, 10, 1},
    {0.66, "jumpMedium", 1100, 45, 22.5, 1},
    {2, "jumpHigh", 1300, 70, 35, 10},
};
constexpr double kFallMs = 600;

const char* nameOf(CaptainAnim anim) {
    switch (anim) {
        case CaptainAnim::Binocular: return "binocular";
        case CaptainAnim::Sword: return "sword";
        case CaptainAnim::Neutral: return "neutral";
    }
    return "neutral";
}

}  // namespace

ShipCrew::ShipCrew(SeaContext& sea, Group& ship, const Sheet& crewSheet, const ShipProgress& progress)
    : sea_(sea), progress_(progress) {
    // This order, not that of kPlaces, decides who is drawn over whom.
    for (const ShipChar who : {ShipChar::Captain, ShipChar::Granny, ShipChar::Dufus}) {
        for (const Place& place : kPlaces) {
            if (place.who != who) continue;
            const auto sprite = crewSheet.createSprite(ship, place.group, place.position);
            const bool thrower = who == ShipChar::Dufus && sea.level == SeaLevel::Octopus;
            sprite->scale(thrower ? kThrowingDufusScale : kCrewScale);
            sprite->setSequence("neutral");
            sprite->play();
            // Hops start from and return to this stored height, not the sprite's current one, so
            // repeated hops cannot make a member drift.
            members_[index(who)] = {sprite, place.position.y};
        }
    }
    randomAnim(ShipChar::Captain, 1300, CaptainAnim::Sword, true);
    randomAnim(ShipChar::Granny);
    randomAnim(ShipChar::Dufus);
}

void ShipCrew::play(ShipChar who, const char* sequence) {
    Sprite& sprite = member(who);
    sprite.setSequence(sequence);
    sprite.play();
}

void ShipCrew::randomAnim(ShipChar who, double delayMs, std::optional<CaptainAnim> forced, bool withAnchorSound) {
    member(who).myTimer = sea_.runtime.timers().after(
        delayMs, [this, who, forced, withAnchorSound] { idle(who, forced, withAnchorSound); });
}

void ShipCrew::idle(ShipChar who, std::optional<CaptainAnim> forced, bool withAnchorSound) {
    Random& random = sea_.random;
    const Member& m = members_[index(who)];
    if (!m.jumping && !m.busy) {
        if (who == ShipChar::Captain) {
            using A = CaptainAnim;
            // Repeated entries weigh the draw: with the gem, neutral fills three of four places
            // and the sword is out; without it the sword has two of five at the final object and
            // one of five before.
            if (forced) {
                curAnim_ = *forced;
            } else if (progress_.atFinalObject && progress_.gotGem) {
                curAnim_ = random.pick(std::array{A::Binocular, A::Neutral, A::Neutral, A::Neutral});
            } else if (progress_.atFinalObject) {
                curAnim_ = random.pick(std::array{A::Binocular, A::Binocular, A::Sword, A::Sword, A::Neutral});
            } else {
                curAnim_ = random.pick(std::array{A::Binocular, A::Binocular, A::Neutral, A::Neutral, A::Sword});
            }
            play(who, nameOf(curAnim_));
            if (withAnchorSound) sea_.sounds.playSound("captain_anchor");
        } else {
            play(who, "animate");
        }
    }
    // Set again even when nothing was played, or a busy member would stop idling for good. The
    // forced pose and the sound are not passed on, so if a hop swallows them they are lost.
    randomAnim(who, random.between(3000, 6000));
}

void ShipCrew::jump(double delayMs, double ratio) {
    for (const ShipChar who : {ShipChar::Captain, ShipChar::Dufus, ShipChar::Granny})
        jump(who, delayMs, ratio);
}

void ShipCrew::jump(ShipChar who, double delayMs, double ratio) {
    // A ratio of 0.5 passes 0.33 and stops at 0.66: the captain rises 45, the others 22.5. The
    // delayed callbacks may keep this pointer because the table is static.
    const Tier* tier = &kTiers[0];
    while (ratio > tier->upToRatio)
        ++tier;
    Member& m = members_[index(who)];
    // Set before the delay runs, so that no idle starts between the call and the rise.
    m.jumping = true;
    const bool captain = who == ShipChar::Captain;
    const double rise = captain ? tier->captainRise : tier->crewRise;
    const double delay = captain || delayMs > 0 ? delayMs : 1;
    // The captain and the granny idle again within 0.7 s; the dufus does so only on a draw of 1
    // and otherwise waits for his running timer.
    const auto land = [this, who] {
        members_[index(who)].jumping = false;
        if (who != ShipChar::Dufus || sea_.random.between(1, 3) == 1) randomAnim(who, sea_.random.between(1, 700));
    };
    const auto fall = [this, who, tier, land] {
        common::moveXY({.obj = members_[index(who)].sprite,
                        .y = members_[index(who)].initY,
                        .dur = kFallMs,
                        .del = tier->pauseMs,
                        .ease = easing::inQuad,
                        .transIndex = 1,
                        .func = land});
    };
    common::moveXY({.obj = m.sprite,
                    .y = m.initY - rise,
                    .dur = tier->riseMs,
                    .del = delay,
                    .ease = easing::outQuad,
                    .transIndex = 1,
                    .start =
                        [this, who, tier] {
                            if (who == ShipChar::Captain) play(who, tier->captainSequence);
                            if (who == ShipChar::Dufus && sea_.random.between(1, 3) == 1) play(who, "animate");
                        },
                    .func = fall});
}

void ShipCrew::reset() {
    for (const ShipChar who : {ShipChar::Captain, ShipChar::Dufus, ShipChar::Granny}) {
        Member& m = members_[index(who)];
        // Cleared by hand, since a hop cancelled midway does not reach the landing that would
        // clear it, and a flag left set would mute the idles.
        m.jumping = false;
        common::cancelAllTrans(m.sprite);
        m.sprite->y = m.initY;
        m.sprite->myTimer.cancel();
        randomAnim(who, sea_.random.between(300, 1000));
    }
}

}  // namespace romp
