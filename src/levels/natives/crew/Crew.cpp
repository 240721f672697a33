#include "levels/natives/crew/Crew.h"

#include "characters/Characters.h"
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

Character& land(Characters& cast, CharacterType type, Group& layer, Point at) {
    const auto posture = [&](Side side) {
        return PostureParams{.side = side, .insertTo = GroupRef(layer), .at = at, .from = From::Natives};
    };
    Character& character = cast.create(type, posture(Side::Right));
    character.create(posture(Side::Left));
    return character;
}

}  // namespace

Crew::Crew(Characters& cast, Group& layer, double girlX)
    : dufus(land(cast, CharacterType::Dufus, layer, {girlX + kSpaceFromLeader, kDufusY}), {}),
      girl(land(cast, CharacterType::Girl, layer, {girlX, kGirlY}), {}),
      runtime_(cast.runtime()) {
    for (Walker* walker : {&dufus, &girl}) {
        walker->turn(Side::Left);
        walker->character.storePostureDepths();
    }
}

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
