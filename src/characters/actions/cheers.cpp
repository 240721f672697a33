/*
 * Plays single cheers, chains them into a combo and, for a gem victory, goes on alternating combos
 * with laughs. The chains run through `onComplete`: the end of one reaction requests the next. A
 * refused or replaced reaction never calls it, and that is what stops even the endless victory.
 */
#include "characters/actions/cheers.h"

#include "characters/actions/acting.h"
#include "characters/actions/laugh.h"
#include "platform/Runtime.h"

namespace romp {
namespace {

constexpr int kComboCheers = 5;

// Hands and arm limits are set only after the request is granted, so a refusal changes neither.
// The limits apply to the granny alone.
AnimAnswer cheer(Posture& posture, std::string_view action, const ArmLimits& grannyLimits, const CheerParams& params) {
    const AnimAnswer anim = posture.initAnim({.id = idFor(action, posture.type),
                                              .endFr = params.endFr,
                                              .loops = params.loops,
                                              .onComplete = params.onComplete});
    if (!anim) return anim;
    clenchFists(posture);
    if (posture.type == CharacterType::Granny) posture.restrictLeftArmRotation(grannyLimits);
    return anim;
}

// Odd numbers are small cheers, even ones big. Numbers 1 to 4 have their `onComplete` replaced by
// the next link, and number 5 keeps the caller's. The lambda carries the untouched `params`, not
// `link`, or the caller's callback would be lost. The answer is the first cheer's, so events
// hooked on it do not reach the others.
AnimAnswer continueCombo(Character& character, const CheerParams& params, int number) {
    CheerParams link = params;
    if (number < kComboCheers)
        link.onComplete = [&character, params, number] { continueCombo(character, params, number + 1); };
    return number % 2 == 1 ? cheerSmall(character, link) : cheerBig(character, link);
}

// With 2 it laughs, laughs again at 1, and at 0 starts a new victory, which draws a new number
// after its combo.
void laughAndCheerOn(Character& character, int laughs) {
    if (laughs == 0) {
        cheerGemVictory(character);
    } else {
        laugh(character, {.onComplete = [&character, laughs] { laughAndCheerOn(character, laughs - 1); }});
    }
}

}  // namespace

AnimAnswer cheerBig(Character& character, const CheerParams& params) {
    // Only the captain has a second big cheer; `params.type` is ignored for the others.
    int variant = 1;
    if (character.type == CharacterType::Captain) {
        variant = params.type ? *params.type : character.runtime().random().upTo(2);
    }
    const std::string action = "cheer_big" + std::to_string(variant) + "_";
    const AnimAnswer anim =
        cheer(character.setActive(params.side), action, {.hand = kStraight, .bot = kStraight}, params);
    if (anim) character.setExpression(Expression::Victory, params.exprParams);
    return anim;
}

AnimAnswer cheerSmall(Character& character, const CheerParams& params) {
    const AnimAnswer anim = cheer(character.setActive(params.side), "cheer_small_", {.hand = kStraight}, params);
    if (!anim) return anim;
    const bool mayHooray = character.type == CharacterType::Girl || character.type == CharacterType::Granny;
    character.setExpression(mayHooray && chance(character, 3, 4) ? Expression::Hooray : Expression::Happy,
                            params.exprParams);
    return anim;
}

AnimAnswer cheerCombo(Character& character, const CheerParams& params) {
    return continueCombo(character, params, 1);
}

AnimAnswer cheerGemVictory(Character& character) {
    return cheerCombo(character, {.onComplete = [&character] {
                          laughAndCheerOn(character, character.runtime().random().between(0, 2));
                      }});
}

}  // namespace romp
