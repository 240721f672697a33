#include "characters/actions/laugh.h"

#include "characters/Character.h"

namespace romp {

AnimAnswer laugh(Character& character, const LaughParams& params) {
    Posture& posture = character.setActive(params.side);
    const bool isGranny = character.type == CharacterType::Granny;
    const char* id = character.type == CharacterType::Dufus ? "idle4_side_dufus" : "laugh_captain";
    const AnimAnswer anim =
        isGranny ? posture.idleAnim(params.onComplete) : posture.initAnim({.id = id, .onComplete = params.onComplete});
    if (anim || isGranny) character.setExpression(Expression::Laugh, params.exprParams);
    return anim;
}

}  // namespace romp
