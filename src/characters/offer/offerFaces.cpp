/*
 * Chooses the faces for holding an object out and for seeing it dropped, mostly by chance. Each
 * call draws anew, and often no face is set at all; the downward glance of the captain and the
 * girl comes with an offer either way.
 */
#include "characters/offer/offerFaces.h"

#include "characters/actions/acting.h"
#include "platform/Runtime.h"

namespace romp {
namespace {

/// The girl's joy at a placed gem outlasts the offer of the next.
constexpr double kPlaceGemFaceMs = 4000;

// `Sad` stands twice, which gives it two draws in three.
constexpr Expression kCaptainWinces[] = {Expression::Sad, Expression::Sad, Expression::ScaredStatic};
constexpr Expression kOtherWinces[] = {Expression::AngryShort, Expression::Sad, Expression::ScaredStatic,
                                       Expression::ScaredStaticWithSound};

void makeGirlsFace(Character& girl, bool quiet) {
    Runtime& runtime = girl.runtime();
    if (girl.lastPlaceGemExprTime && runtime.nowMs() - *girl.lastPlaceGemExprTime < kPlaceGemFaceMs) return;
    // Half of the calls stop here. As `makeOfferingFace` passes on two in three, the girl gets a
    // new face in a third of her offers at most. `Point` is left for calls that aren't quiet.
    if (chance(girl, 1, 2)) return;
    if (quiet || chance(girl, 1, 2)) {
        girl.setExpression(Expression::Happy, {.skipSound = quiet, .resetTime = runtime.random().between(700, 3000)});
    } else {
        girl.setExpression(Expression::Point);
    }
}

void makeFace(Character& character) {
    const bool quiet = chance(character, 1, 3);
    if (character.type == CharacterType::Girl) {
        makeGirlsFace(character, quiet);
    } else if (character.type == CharacterType::Dufus) {
        character.setExpression(chance(character, 1, 2) ? Expression::HappyStatic : Expression::Happy,
                                {.skipSound = quiet});
    } else if (character.type == CharacterType::Captain) {
        if (chance(character, 1, 4)) return character.setExpression(Expression::Hm);
        character.setExpression(Expression::Happy, {.randTableId = "randTablePointCaptain"});
    }
}

}  // namespace

void makeOfferingFace(Posture& posture) {
    if (chance(posture.parentChar, 2, 3)) makeFace(posture.parentChar);
    if (posture.type == CharacterType::Captain || posture.type == CharacterType::Girl) {
        // `recallDelay` replaces the usual rest, so the eyes stay down for 1000 to 2000 ms
        // whatever the `irisSpeed`.
        posture.animIris({.forceY = Gaze::Down, .recallDelay = posture.runtime().random().between(1000, 2000)});
    }
}

void makeDroppedFace(Posture& posture) {
    Character& character = posture.parentChar;
    if (!chance(character, 1, 3)) return;
    Random& random = character.runtime().random();
    const bool isCaptain = character.type == CharacterType::Captain;
    const Expression face = isCaptain ? random.pick(kCaptainWinces) : random.pick(kOtherWinces);
    const bool quiet = chance(character, isCaptain ? 2 : 3, 4);
    // A quiet wince is reset after 1000 ms if sad, else after 400; a voiced one after 600 ms if
    // `ScaredStatic`, else after 1000.
    const double quietMs = face == Expression::Sad ? 1000 : 400;
    const double voicedMs = face == Expression::ScaredStatic ? 600 : 1000;
    character.setExpression(face, {.skipSound = quiet, .resetTime = quiet ? quietMs : voicedMs});
}

}  // namespace romp
