/*
 * Pairs a laughing body animation with a laughing face on the character's active side.
 */
#include "characters/actions/laugh.h"

#include "characters/Character.h"

namespace romp {

AnimAnswer laugh(Character& character, const LaughParams& params) {
    Posture& posture = character.setActive(params.side);
    const bool isGranny = character.type == CharacterType::Granny;
    const char* id = character.type == CharacterType::Dufus ? "idle4_side_dufus" : "laugh_captain";
    AnimParams request{.id = id, .onComplete = params.onComplete};
    request.stopsAll = params.stopsAll;
    request.skipTransition = params.skipTransition;
    const AnimAnswer anim = isGranny ? posture.idleAnim(params.onComplete) : posture.initAnim(request);
    // The granny's face laughs whether or not her idle was granted, while the others' faces wait
    // for their body animation to be accepted.
    if (anim || isGranny) character.setExpression(Expression::Laugh, params.exprParams);
    return anim;
}

}  // namespace romp
