/*
 * Plays screams and scares, choosing a reaction by type and variant and then adding arm limits,
 * fists and a face. All of these follow the granted request, so a refusal leaves the character's
 * arms and face as they were. The girl borrows the captain's reactions but has an angry face of
 * her own.
 */
#include "characters/actions/frights.h"

#include "characters/actions/acting.h"

namespace romp {
namespace {

constexpr int kCutDownEndFrame = 20;
constexpr double kScreamFaceDelayMs = 350;

// The granny's left forearm is held bent while she screams, and may not bend backwards when she starts.
constexpr RotationLimit kScreamElbow{-40, -40};
constexpr RotationLimit kScareElbow{-80, 0};

/// The girl takes fright as the captain does.
std::string reactionFor(std::string_view action, CharacterType type) {
    return idFor(action, type == CharacterType::Girl ? CharacterType::Captain : type);
}

// Variants that a type lacks fall back to the normal scream: the granny's whatever is asked, and
// `Short` for anyone but the dufus. `CutDown` is the same normal scream ended at frame 20. The
// caller's `endFr` counts only for `Up` and the dufus's `Short`.
AnimParams screamRequest(CharacterType type, const ScreamParams& params) {
    const ScreamType variant = type == CharacterType::Granny ? ScreamType::Normal : params.type;
    if (variant == ScreamType::Up) return {.id = reactionFor("scream_up_", type), .endFr = params.endFr};
    if (variant == ScreamType::Short && type == CharacterType::Dufus) {
        return {.id = "scream_short_dufus", .endFr = params.endFr};
    }
    if (variant == ScreamType::CutDown) return {.id = reactionFor("scream_", type), .endFr = kCutDownEndFrame};
    return {.id = reactionFor("scream_", type)};
}

// Takes the parameters by value, since it overwrites the delay. The dufus looks scared even if
// `angry` is set, and gets a default sound only when the caller names none. For the others `angry`
// swaps the face, with an open mouth for the girl.
void setScreamFace(Character& character, ExprParams params) {
    params.delay = kScreamFaceDelayMs;
    Expression face = Expression::Scared;
    if (character.type == CharacterType::Dufus) {
        if (params.soundId.empty()) params.soundId = "dufus_scared1";
    } else if (params.angry) {
        face = character.type == CharacterType::Girl ? Expression::AngryMouthOpen : Expression::Angry;
    }
    character.setExpression(face, params);
}

}  // namespace

AnimAnswer scream(Character& character, const ScreamParams& params) {
    Posture& posture = character.setActive(params.side);
    AnimParams request = screamRequest(posture.type, params);
    // These are common to all variants, so they are filled in once the variant has settled the id
    // and the end frame.
    request.stopsAll = params.stopsAll;
    request.skipTransition = params.skipTransition;
    request.onComplete = params.onComplete;
    const AnimAnswer anim = posture.initAnim(request);
    if (!anim) return anim;

    if (posture.type == CharacterType::Granny) {
        posture.restrictLeftArmRotation({.hand = kStraight, .bot = kScreamElbow});
    }
    clenchFists(posture);
    if (!params.skipExpression) setScreamFace(character, params.exprParams);
    return anim;
}

// Unlike a scream, a scare passes the caller's `exprParams` on unchanged, delay included, and asks
// for the scared face for every type.
AnimAnswer scare(Character& character, const ScareParams& params) {
    Posture& posture = character.setActive(params.side);
    const AnimAnswer anim = posture.initAnim({.id = reactionFor("scared_", posture.type),
                                              .endFr = params.endFr,
                                              .stopsAll = params.stopsAll,
                                              .skipTransition = params.skipTransition,
                                              .useXPos = params.useXPos,
                                              .onComplete = params.onComplete});
    if (!anim) return anim;

    if (posture.type == CharacterType::Granny) {
        posture.restrictLeftArmRotation({.hand = kStraight, .bot = kScareElbow});
    }
    clenchFists(posture);
    if (!params.skipExpression) character.setExpression(Expression::Scared, params.exprParams);
    return anim;
}

}  // namespace romp
