/*
 * Creates the two characters and keeps the dufus in step with the captain: while the captain
 * leads, `update` makes him follow, and it stops him when the leading ends. Smiles and cheers
 * depend on `canReact`, so that they do not break off an action, but the celebration of the gem
 * does not ask. The dufus reacts after a delay, by which time he may be doing something else.
 */
#include "levels/digging/crew/Crew.h"

#include "characters/Characters.h"
#include "characters/actions.h"
#include "characters/rigs/bodyShapes.h"
#include "levelkits/walking/following.h"
#include "levelkits/walking/invisibles.h"
#include "levels/digging/layout.h"
#include "levels/digging/scenery/Props.h"
#include "platform/Runtime.h"

namespace romp::digging {
namespace {

constexpr Point kDufusStart{600, kGroundY};
constexpr Point kCaptainStart{1400, kCaptainY};
constexpr double kOpeningDelayMs = 1300;
// The dufus is always a little slower on the uptake.
constexpr double kSmileLagMs = 600;
constexpr double kCheerLagMs = 700;

constexpr Expression kNegativeFaces[] = {Expression::Sad, Expression::Scared, Expression::Angry};
constexpr Expression kPositiveFaces[] = {Expression::Laugh, Expression::Happy, Expression::Victory};

/// How much of a character is free to react.
enum class Readiness { None, Face, All };

// An idle character may play a whole animation. One that moves or digs can change only its face,
// as a cheer would interrupt it, and during any other animation it is left alone.
Readiness canReact(const Character& character) {
    if (character.curAnimIsIdle()) return Readiness::All;
    return character.isMoving() || character.getAnimId(true) == "dig_dufus" ? Readiness::Face : Readiness::None;
}

Character& land(Characters& cast, CharacterType type, Group& layer, const Props& props, Point at) {
    const auto posture = [&](Side side) {
        return PostureParams{.side = side,
                             .insertTo = GroupRef(layer),
                             .at = at,
                             .from = From::Digging,
                             .shadow = props.createShadow(layer)};
    };
    // `posture` is called once for each side, so each gets a shadow of its own, while place and
    // layer are the same. The depths are stored once both postures exist.
    Character& character = cast.create(type, posture(Side::Right));
    character.create(posture(Side::Left));
    character.storePostureDepths();
    return character;
}

}  // namespace

Crew::Crew(Characters& cast, Group& layer, const Props& props)
    : dufus(land(cast, CharacterType::Dufus, layer, props, kDufusStart), [this] { cancelCaptainWait(); }),
      captain(land(cast, CharacterType::Captain, layer, props, kCaptainStart), [this] { cancelCaptainWait(); }),
      runtime_(cast.runtime()) {
    // Either posture may be the one shown, so both get a body. The bodies start inactive and take
    // no part in collisions until they are activated; `bodySensor` alone does not do that.
    for (const auto& posture : dufus.character.postures()) {
        posture->bannedIdleAnims = {"idle2_side_dufus"};
        common::addPhBody({.obj = posture->group,
                           .bodyData = getBodyData(*posture),
                           .isStatic = true,
                           .filter = filters::kDufus,
                           .density = 2,
                           .friction = 0,
                           .bounce = 0.5})
            ->setActive(false);
    }
    dufus.turn(Side::Right);
    dufus.character.setForceHandType({.type = HandType::Shovel});
    captain.turn(Side::Right);
    // One in three is taken badly. An idle dufus therefore laughs in 1/3 × 1/4 + 2/3 × 1/3 = 11/36
    // of the cases.
    captain.character.onFart = [this] {
        dufusReaction(runtime_.random().upTo(3) == 1 ? Mood::Negative : Mood::Positive);
    };
}

void Crew::startOpening() {
    // Only an errand calls it off: a player who is already on the way is stopped to be shown it too.
    opening_ = runtime_.timers().after(kOpeningDelayMs, [this] {
        point(captain.character,
              {.side = Side::Right, .onComplete = [this] {
                   // The captain's position is read when he has finished pointing, so the dufus
                   // heads for where he stands then.
                   dufus.moveCharacter({.xTarget = captain.x() - kSpaceFromLeader, .forceMove = Gait::Walk});
               }});
    });
}

// Given to both walkers, so either of them can call off the opening. It cancels the wait; a
// pointing that has already begun is not stopped here.
void Crew::cancelCaptainWait() {
    captain.character.setForceHandType({.armSide = Limb::Right});
    opening_.cancel();
}

void Crew::update() {
    if (captain.isLeading) {
        follow(dufus, captain);
    } else if (prevLeading_ && dufus.gait() && !dufus.shown().curAnim->toPoint) {
        // Reached only on the frame in which the leading ends, because `prevLeading_` is brought
        // up to date just below. A walk to a set point is left to finish.
        dufus.stopCharacter();
    }
    prevLeading_ = captain.isLeading;
    captain.resumeErrand();
    dufus.resumeErrand();
}

// Both postures change together, so turning round makes no difference to what hits him.
void Crew::bodySensor(bool isSensor) {
    for (const auto& posture : dufus.character.postures())
        posture->group->body()->setSensor(isSensor);
}

bool Crew::isDufus(const DisplayObject& obj) const {
    return &obj == dufus.character.left().group.get() || &obj == dufus.character.right().group.get();
}

void Crew::placeBehindDufus(DisplayObject& obj) const {
    placeBehind(obj, *dufus.character.getBackDepthObj().group);
}

void Crew::placeInFrontOfDufus(DisplayObject& obj) const {
    placeInFrontOf(obj, *dufus.character.getFrontDepthObj().group);
}

void Crew::smile() {
    if (canReact(captain.character) != Readiness::None) captain.character.setExpression(Expression::Happy);
    if (canReact(dufus.character) != Readiness::None) {
        dufus.character.setExpression(Expression::Happy, {.delay = kSmileLagMs});
    }
}

void Crew::cheer() {
    for (Character* character : {&captain.character, &dufus.character}) {
        // An idle character is passed over here because a whole cheer is meant for him below.
        if (canReact(*character) == Readiness::Face) character->setExpression(Expression::Victory);
    }
    if (canReact(captain.character) == Readiness::All) cheerBig(captain.character);
    if (canReact(dufus.character) != Readiness::All) return;
    dufusCheer_ = runtime_.timers().after(kCheerLagMs, [this] {
        // Asked again, since he may have set off or begun something else during the 700 ms.
        if (canReact(dufus.character) == Readiness::All) cheerSmall(dufus.character);
    });
}

void Crew::celebrate() {
    cheerGemVictory(captain.character);
    dufusCheer_ = runtime_.timers().after(kCheerLagMs, [this] {
        // The errand goes first, because `update` calls `resumeErrand` on every frame and could
        // take him away from his cheer.
        dufus.dropErrand();
        cheerGemVictory(dufus.character);
    });
}

// The chance is decided at once, but the reaction is chosen when the delay is over, from what he
// is doing then. Odds of 4 let one failure in four through, and odds of 1 let all through.
void Crew::dufusMayScoff(int odds, double delayMs) {
    if (runtime_.random().upTo(odds) != 1) return;
    dufusScoff_ = runtime_.timers().after(delayMs, [this] { dufusReaction(Mood::Negative); });
}

void Crew::dufusReaction(Mood mood) {
    Random& random = runtime_.random();
    Character& character = dufus.character;
    const bool isFree = canReact(character) == Readiness::All;
    // When idle he laughs one time in four in a negative mood and one in three in a positive one.
    // When busy he never laughs, and just his face changes.
    if (isFree && random.upTo(mood == Mood::Negative ? 4 : 3) == 1) {
        laugh(character);
    } else if (mood == Mood::Negative) {
        character.setExpression(random.pick(kNegativeFaces));
    } else {
        character.setExpression(isFree ? Expression::Happy : random.pick(kPositiveFaces));
    }
}

}  // namespace romp::digging
