/*
 * Puts the girl and the dufus into one layer and keeps him acting along with her. The constructor
 * lands both facing left; after that update, called again and again, makes him follow while she
 * leads and halts him once when she stops leading. smile and cheer first ask what each character
 * is doing, then choose between a full gesture, a change of face or nothing, with the dufus a
 * little behind the girl where a lag is given.
 */
#include "levels/natives/crew/Crew.h"

#include "characters/Characters.h"
#include "characters/actions/cheers.h"
#include "characters/actions/pointing.h"
#include "levelkits/walking/following.h"
#include "levels/natives/layout.h"
#include "platform/Runtime.h"
#include "toolkit/AnyRef.h"

namespace romp::natives {
namespace {

/// The dufus grins only once the first pause has passed.
constexpr double kGrinEarliestDelay = 1000;
constexpr int kIdlePointShortestMs = 10000;
constexpr int kIdlePointLongestMs = 20000;
constexpr double kSmileLagMs = 800;
constexpr double kCheerLagMs = 700;

/// How much of a character is free to react.
enum class Readiness { None, Face, All };

// The idle test comes first. A character that moves or plays dig_dufus may still change its face,
// and every other animation rules out both.
Readiness canReact(const Character& character) {
    if (character.curAnimIsIdle()) return Readiness::All;
    return character.isMoving() || character.getAnimId(true) == "dig_dufus" ? Readiness::Face : Readiness::None;
}

Character& land(Characters& cast, CharacterType type, Group& layer, Point at,
                const std::function<Ref<DisplayObject>(Group&)>& sandShadow) {
    // Called once for each side, so that each posture gets a shadow of its own.
    const auto posture = [&](Side side) {
        return PostureParams{
            .side = side, .insertTo = GroupRef(layer), .at = at, .from = From::Natives, .shadow = sandShadow(layer)};
    };
    Character& character = cast.create(type, posture(Side::Right));
    character.create(posture(Side::Left));
    return character;
}

}  // namespace

Crew::Crew(Characters& cast, Group& layer, double girlX, const std::function<Ref<DisplayObject>(Group&)>& sandShadow)
    : dufus(land(cast, CharacterType::Dufus, layer, {girlX + kSpaceFromLeader, kDufusY}, sandShadow), {}),
      girl(land(cast, CharacterType::Girl, layer, {girlX, kGirlY}, sandShadow), {}),
      runtime_(cast.runtime()) {
    for (Walker* walker : {&dufus, &girl}) {
        walker->turn(Side::Left);
        walker->character.storePostureDepths();
    }
}

// prevLeading_ still holds the last call's value here, so the dufus is halted only on the first
// update after the girl stops leading, and not while his animation has toPoint set.
void Crew::update(bool mayFollow) {
    if (girl.isLeading) {
        if (mayFollow) follow(dufus, girl);
    } else if (prevLeading_ && dufus.gait() && !dufus.shown().curAnim->toPoint) {
        dufus.stopCharacter();
    }
    prevLeading_ = girl.isLeading;
    girl.resumeErrand();
    dufus.resumeErrand();
}

void Crew::smile() {
    if (canReact(girl.character) != Readiness::None) {
        girl.character.setExpression(runtime_.random().upTo(2) == 1 ? Expression::Hooray : Expression::Happy);
    }
    if (canReact(dufus.character) != Readiness::None) {
        dufus.character.setExpression(Expression::Happy, {.delay = kSmileLagMs});
    }
}

void Crew::cheer() {
    switch (canReact(girl.character)) {
        case Readiness::All: cheerBig(girl.character); break;
        case Readiness::Face: girl.character.setExpression(Expression::Victory); break;
        case Readiness::None: break;
    }
    switch (canReact(dufus.character)) {
        case Readiness::All:
            dufusCheer_ = runtime_.timers().after(kCheerLagMs, [this] {
                // Asked again when the timer fires, since he may have started something else
                // within the 700 ms.
                if (canReact(dufus.character) == Readiness::All) cheerSmall(dufus.character);
            });
            break;
        case Readiness::Face: dufus.character.setExpression(Expression::Victory); break;
        case Readiness::None: break;
    }
}

// The delay starts at 1, below 1000, so at first only the girl's pointing can happen. That sets a
// delay of 10000 to 20000 ms, after which a draw of 1 from three gives the grin instead. With no
// reaction the clock stays as it was, and the next call tries again.
void Crew::idleAway() {
    if (runtime_.nowMs() - lastIdlePointTime_ <= nextIdlePointDelay_) return;
    bool hasReacted = false;
    if (runtime_.random().upTo(3) == 1 && nextIdlePointDelay_ >= kGrinEarliestDelay) {
        dufus.character.setExpression(Expression::Happy);
        hasReacted = true;
    } else if (girl.character.curAnimIsIdle()) {
        point(girl.character, {.side = Side::Left, .type = PointType::Ahead});
        hasReacted = true;
    }
    if (!hasReacted) return;
    lastIdlePointTime_ = runtime_.nowMs();
    nextIdlePointDelay_ = runtime_.random().between(kIdlePointShortestMs, kIdlePointLongestMs);
}

}  // namespace romp::natives
