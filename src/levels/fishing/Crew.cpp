/*
 * Places four pirates from the level's cast on the ship and lets them react to events. Cheers and
 * disgust both walk a shuffled list and stop at a random point, so the number who join in varies.
 * Cheers are delayed through one timer per pirate, which cancelComment can stop, while disgust
 * shows at once. The characters are held by reference, so the captain's callback into this object
 * is taken off on destruction.
 */
#include "levels/fishing/Crew.h"

#include "characters/Characters.h"
#include "levels/fishing/FishingContext.h"
#include "levels/fishing/Ship.h"
#include "levels/fishing/layout.h"
#include "toolkit/common/random.h"

namespace romp::fishing {
namespace {

struct Berth {
    CharacterType type;
    Point at;
    double scale;
    /// The side that shows at first.
    Side side;
    /// Who paces needs the opposite side too.
    bool paces;
    From from = From::Fishing;
};

constexpr Berth kCaptain{CharacterType::Captain, kCaptainPlace, 0.8, Side::Left, true};
constexpr Berth kDufus{CharacterType::Dufus, kDufusPlace, 0.8, Side::Left, true};
constexpr Berth kGirl{CharacterType::Girl, {180, -240}, 1, Side::Right, false};
constexpr Berth kGranny{CharacterType::Granny, {500, -900}, 0.8, Side::Front, false, From::Anywhere};
constexpr Point kGirlShadow = kGirl.at + Point{0, -169};

// Victory stands here twice, so it comes up 2 times in 7 and each other face once in 7.
constexpr Expression kCheerFaces[] = {Expression::Surprised,     Expression::Happy,   Expression::Laugh,
                                      Expression::Victory,       Expression::Victory, Expression::Hooray,
                                      Expression::HappySurprised};
constexpr Expression kDisgustedFaces[] = {Expression::Surprised, Expression::ScaredStatic, Expression::Sad,
                                          Expression::Angry};
constexpr const char* kGrannyVictory = "randTableVictoryGranny";
constexpr const char* kGrannyCheers[] = {"randTableHoorayGranny", "randTableLaughGranny", kGrannyVictory};

Character& board(Characters& cast, const Ship& ship, const Berth& berth) {
    PostureParams params{.side = berth.side,
                         .insertTo = ship.top(),
                         .at = berth.at,
                         .sc = berth.scale,
                         .from = berth.from,
                         .skipShadow = true};
    Character& pirate = cast.create(berth.type, params);
    if (berth.paces) {
        // The second posture is always the right one, so a pirate who paces must have Side::Left
        // in the berth.
        params.side = Side::Right;
        pirate.create(params);
    }
    pirate.setActive(berth.side);
    return pirate;
}

}  // namespace

Crew::Crew(FishingContext& context, const Ship& ship)
    : captain(board(context.level.characters(), ship, kCaptain)),
      dufus(board(context.level.characters(), ship, kDufus)),
      girl(board(context.level.characters(), ship, kGirl)),
      granny(board(context.level.characters(), ship, kGranny)),
      context_(context) {
    for (const auto& posture : dufus.postures()) {
        posture->bannedIdleAnims = {"idle2_side_dufus", "idle3_side_dufus"};
        posture->skipArmsY = true;
    }
    captain.onFart = [this] { onFart(); };
    for (Character* pirate : {&captain, &dufus, &granny}) {
        for (const auto& posture : pirate->postures()) {
            ship.putOnDeck(posture->group);
        }
        pirate->idleAnim();
    }
    dufus.storePostureDepths();

    // She was boarded with a right posture alone, which is why right() fits here. The loop above
    // leaves her out because she stands on the plank, not the deck.
    ship.putOnPlank(girl.right().group);
    const auto shadow = context.propsSheet.createSingleObj(ship.top(), "shadow_fishing", kGirlShadow);
    shadow->alpha = 0.5;
    shadow->scale(1, 0.75);
    ship.putOnPlank(shadow);
}

Crew::~Crew() {
    captain.onFart = nullptr;
}

void Crew::crewCheer(Cheer cheer) {
    cheerAlone(girl, cheer);
    for (Character* pirate : common::shuffleTable(context_.random, std::array{&captain, &dufus, &granny})) {
        // The first of the three always cheers, since the answer only decides about the next.
        // After the dufus or the captain another follows in two cases out of three, after the
        // granny in 2/3 * 2/3, or four out of nine.
        if (!cheerAlone(*pirate, cheer)) break;
    }
}

bool Crew::cheerAlone(Character& pirate, Cheer cheer) {
    Random& random = context_.random;
    const bool isVictory = cheer == Cheer::Victory;
    const double delayMs = random.upTo(&pirate == &girl ? 200 : 1300);

    // The granny is seen from the front, where she has no faces to make.
    if (&pirate == &granny) {
        const char* voices = isVictory ? kGrannyVictory : random.pick(kGrannyCheers);
        commentTimer(granny) = context_.after(
            delayMs, [this, voices] { granny.playCharSoundGroup(SoundGroup::Mouth, {.randTableId = voices}); });
        return !context_.oneIn(3) && !context_.oneIn(3);
    }
    const Expression face = isVictory ? Expression::Victory : random.pick(kCheerFaces);
    // The face is settled now, but how long it lasts is drawn when the timer fires. The timer's
    // slot is found by character type, so the types of these four must have the values 0 to 3, or
    // at() throws.
    commentTimer(pirate) = context_.after(
        delayMs, [&pirate, &random, face] { pirate.setExpression(face, {.resetTime = random.between(1500, 5000)}); });
    return !context_.oneIn(3);
}

void Crew::onFart() {
    for (Character* pirate : common::shuffleTable(context_.random, std::array{&girl, &dufus, &granny})) {
        if (pirate != &granny) {
            // A cheer still waiting would otherwise replace the disgusted face.
            cancelComment(*pirate);
            pirate->setExpression(context_.random.pick(kDisgustedFaces), {.resetTime = 2000});
        } else if (context_.oneIn(4)) {
            granny.playCharSoundGroup(SoundGroup::Mouth, {.id = "granny_arg"});
        } else {
            granny.playCharSoundGroup(SoundGroup::Mouth, {.randTableId = "randTableAngryGranny"});
        }
        // The first always reacts; all three do in about 0.8 * 0.8, or 64 of 100 cases.
        if (context_.oneIn(5)) break;
    }
}

Character& Crew::pickOnlooker() const {
    // The granny is no choice here, as she has no faces to make.
    return context_.oneIn(2) ? girl : captain;
}

void Crew::mindManners() {
    for (const auto& posture : captain.postures()) {
        // Replaces the whole list, which loses nothing, as the constructor sets bans for the dufus
        // only.
        posture->bannedIdleAnims = {std::string(kFartIdle)};
    }
}

}  // namespace romp::fishing
