#include "levels/natives/crew/Crew.h"

#include "characters/Characters.h"
#include "levelkits/walking/following.h"
#include "levels/natives/layout.h"
#include "toolkit/AnyRef.h"

namespace romp::natives {
namespace {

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
      girl(land(cast, CharacterType::Girl, layer, {girlX, kGirlY}), {}) {
    for (Walker* walker : {&dufus, &girl}) {
        walker->turn(Side::Left);
        walker->character.storePostureDepths();
    }
}

void Crew::update() {
    if (girl.isLeading) {
        follow(dufus, girl);
    } else if (prevLeading_ && dufus.gait() && !dufus.shown().curAnim->toPoint) {
        dufus.stopCharacter();
    }
    prevLeading_ = girl.isLeading;
    girl.resumeErrand();
    dufus.resumeErrand();
}

}  // namespace romp::natives
