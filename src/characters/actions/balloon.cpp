/*
 * Plays the run over the bridge and the stages of a balloon flight. Each action makes the wanted
 * side active, requests a reaction and, once it is granted, adds its faces and sounds at once or
 * through frame events. The bridge run also shifts the posture's `y` itself, while the flight
 * actions leave its position alone. Flight sounds go to the Body group and voices to the Mouth
 * group, so the burst can silence the balloon and still let the character cry out.
 */
#include "characters/actions/balloon.h"

#include "characters/Characters.h"
#include "characters/actions/acting.h"
#include "platform/Runtime.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

// The leap onto the bridge, which lies lower than the ledge.
constexpr int kTakeOffFrame = 5;
constexpr int kRiseEndFrame = 13;
constexpr int kFallFrame = 15;
// Falls between the first and last frames of the drop, so the scared face appears in mid-air and
// not at take-off.
constexpr int kFrightFrame = 20;
constexpr int kFallEndFrame = 22;
constexpr int kBridgeRunEndFrame = 73;
// Rig units a frame.
constexpr double kRiseStep = 5;
constexpr double kFallStep = 27;
constexpr double kGirlFallStep = 18;

constexpr int kSinkingNoticedFrame = 4;
constexpr int kWorryFrame = 15;
constexpr double kSinkingVoiceGapMs = 3500;

/// Only the dufus has reactions of his own for the bridge and the balloon.
std::string reactionFor(std::string_view action, const Posture& posture) {
    // Whoever is not the dufus borrows the captain's reaction: the girl's burst is the captain's,
    // though her voice and face remain her own.
    return idFor(action, posture.type == CharacterType::Dufus ? CharacterType::Dufus : CharacterType::Captain);
}

// Passes on only the loops, the transition and `onComplete`. The caller must have made the side
// active already and must handle the other parameters itself.
AnimAnswer fly(Posture& posture, std::string_view action, const BalloonParams& params) {
    return posture.initAnim({.id = reactionFor(action, posture),
                             .loops = params.loops,
                             .skipTransition = params.skipTransitions,
                             .onComplete = params.onComplete});
}

void leaveGround(Posture& posture) {
    posture.parentChar.playCharSoundGroup(SoundGroup::Body, {.id = "jumpRun_bridge"});
    // A posture may have no shadow; the jump sound has been played by then either way.
    if (!posture.shadow) return;
    common::gradualAlpha(
        {.obj = posture.shadow->obj, .v1 = 0, .dur = 100, .transIndex = PostureShadow::alphaTransIndex});
}

// `voice` matters for the girl alone: her face has to suit the line she has just been given. The
// others draw theirs, the captain being scared two times in three and otherwise sad.
Expression sinkingFace(const Character& character, std::string_view voice) {
    switch (character.type) {
        case CharacterType::Captain: return chance(character, 2, 3) ? Expression::Scared : Expression::Sad;
        case CharacterType::Girl:
            return voice == "girl_idleFly3" ? Expression::Surprised : Expression::ScaredStaticStaySad;
        case CharacterType::Dufus: return chance(character, 1, 2) ? Expression::Angry : Expression::Scared;
        default: return Expression::Scared;
    }
}

// The time of the last voice is kept on the character, so the gap holds across loops and across
// separate reactions. After a voice at 10000 ms, a call at 13500 still returns and one at 13501
// speaks. The face depends on the voice: within the gap neither comes. The expression is set
// without its sound because the voice is already playing.
void worry(Character& character, bool skipExpression) {
    const double now = character.runtime().nowMs();
    if (now - character.lastIdleSoundTime <= kSinkingVoiceGapMs) return;
    character.lastIdleSoundTime = now;
    const std::string voice = character.cast.sounds().giveRandomValueSound(idFor("randTableIdleFly_", character.type));
    character.playCharSoundGroup(SoundGroup::Mouth, {.id = voice});
    if (skipExpression) return;
    character.setExpression(sinkingFace(character, voice), {.side = ExprSide::Active, .skipSound = true});
}

// Without an `expression` the present face stays. `voiced` lets the expression bring its own
// sound.
struct RisingFace {
    std::optional<Expression> expression{};
    bool voiced = false;
};

/// Drawn with equal chances when the player's tap lifts the balloon.
constexpr RisingFace kCaptainTapFaces[] = {
    {}, {}, {Expression::Neutral}, {Expression::Neutral}, {Expression::HappyStatic}};
// Repeated entries act as weights: the girl keeps her face one time in four, is happy in one and
// surprised in two.
constexpr RisingFace kGirlTapFaces[] = {{}, {Expression::Happy}, {Expression::Surprised}, {Expression::Surprised}};
constexpr RisingFace kVoicedJoy{Expression::Happy, true};

// The granny is ruled out first, for taps and automatic rises alike. Of the automatic rises only
// number 1 brings joy; later ones leave the face alone. On a tap the dufus keeps his face with a
// chance of 1/3, rejoices aloud with 2/3 x 1/3 = 2/9 and smiles silently with the remaining 4/9.
RisingFace risingFace(const Character& character, std::optional<int> autoTimes) {
    if (character.type == CharacterType::Granny) return {};
    if (autoTimes) return autoTimes == 1 ? kVoicedJoy : RisingFace{};
    Random& random = character.runtime().random();
    if (character.type == CharacterType::Captain) return random.pick(kCaptainTapFaces);
    if (character.type == CharacterType::Girl) return random.pick(kGirlTapFaces);
    if (chance(character, 1, 3)) return {};
    return chance(character, 1, 3) ? kVoicedJoy : RisingFace{Expression::HappyStatic};
}

void rejoice(Character& character, std::optional<int> autoTimes) {
    const RisingFace face = risingFace(character, autoTimes);
    if (!face.expression) return;
    character.setExpression(*face.expression,
                            {.side = ExprSide::Active, .skipSound = !face.voiced, .resetTime = kNeverReset});
    // The captain's tap faces are all silent, so this adds a voice now and then. It is reached
    // only if a face was drawn: 3/5 x 1/4, or 3 taps in 20.
    if (character.type == CharacterType::Captain && !autoTimes && chance(character, 1, 4)) {
        character.playCharSoundGroup(SoundGroup::Mouth,
                                     {.id = chance(character, 1, 2) ? "captain_happy1" : "captain_happy7"});
    }
}

}  // namespace

AnimAnswer runOnBridge(Character& character, const ActionParams& params) {
    Posture& posture = character.setActive(params.side);
    posture.skipRandomAnim = true;
    const AnimAnswer anim = posture.initAnim(
        {.id = reactionFor("run_on_bridge_", posture), .endFr = kBridgeRunEndFrame, .onComplete = params.onComplete});
    if (!anim) return anim;

    // Steps are given in rig units and scaled once, when the run starts. With a `graphicsSc` of
    // 0.5 the posture rises 2.5 a frame and falls 13.5, or 9 for the girl.
    const double rise = kRiseStep * posture.graphicsSc;
    const double fall = (posture.type == CharacterType::Girl ? kGirlFallStep : kFallStep) * posture.graphicsSc;
    anim->addCustomEvent(kTakeOffFrame, leaveGround);
    anim->addCustomEvent(Frames::range(kTakeOffFrame, kRiseEndFrame), [&posture, rise] { posture.group->y -= rise; });
    anim->addCustomEvent(kFrightFrame, [&character] {
        character.setExpression(Expression::Scared, {.side = ExprSide::Active, .resetTime = kNeverReset});
    });
    // `y` grows downwards. The steps add up on the group and are not taken back at the end, which
    // leaves the posture at the height of the bridge.
    anim->addCustomEvent(Frames::range(kFallFrame, kFallEndFrame), [&posture, fall] { posture.group->y += fall; });
    return anim;
}

AnimAnswer balloonLiftOff(Character& character, const ActionParams& params) {
    Posture& posture = character.setActive(params.side);
    if (posture.type == CharacterType::Dufus) character.setForceHandType({.type = HandType::Fist});
    const AnimAnswer anim = fly(posture, "balloon_liftOff_", {.onComplete = params.onComplete});
    if (!anim) return anim;

    anim->addCustomEvent(1, [&character, &posture] {
        character.playCharSoundGroup(SoundGroup::Body, {.id = "balloon_grab"});
        heroLooks(posture, Gaze::Up);
    });
    return anim;
}

AnimAnswer balloonIdleFly(Character& character, const BalloonParams& params) {
    return fly(character.setActive(params.side), "balloon_idle_fly_", params);
}

AnimAnswer balloonMovesDown(Character& character, const BalloonParams& params) {
    const AnimAnswer anim = fly(character.setActive(params.side), "balloon_movesDown_", params);
    if (!anim) return anim;

    anim->addCustomEvent(kSinkingNoticedFrame, [&character, quiet = params.skipBalloonSound](Posture& posture) {
        // This frame comes round with each loop, so the check keeps a sound that is still playing
        // from starting afresh.
        if (!quiet && !character.cast.sounds().isSoundPlaying("balloon_down")) {
            character.playCharSoundGroup(SoundGroup::Body, {.id = "balloon_down", .fadeIn = 2000});
        }
        heroLooks(posture, Gaze::Down);
    });
    // `skipSound` drops the whole event, and the worried face with it; `skipExpression` drops the
    // face but keeps the voice.
    if (!params.skipSound) {
        anim->addCustomEvent(kWorryFrame, [&character, skip = params.skipExpression] { worry(character, skip); });
    }
    return anim;
}

AnimAnswer balloonMovesUp(Character& character, const BalloonParams& params) {
    const AnimAnswer anim = fly(character.setActive(params.side), "balloon_movesUp_", params);
    if (!anim) return anim;

    anim->addCustomEvent(1, [](Posture& posture) { heroLooks(posture, Gaze::Up); });
    // The eyes turn up on each loop, but the sound and the joy belong to the start of the rise.
    // `params` is captured by copy because the event runs after this call has returned.
    addOnFirstPass(*anim.curAnim, 1, [&character, params] {
        if (!params.skipBalloonSound) character.playCharSoundGroup(SoundGroup::Body, {.id = "balloon_up"});
        if (!params.skipExpression) rejoice(character, params.autoTimes);
    });
    return anim;
}

AnimAnswer balloonBurst(Character& character, const BalloonParams& params) {
    Posture& posture = character.setActive(params.side);
    const bool isDufus = posture.type == CharacterType::Dufus;
    if (isDufus) {
        for (const Limb limb : kLimbs)
            character.setForceHandType({.armSide = limb, .type = HandType::Fist});
    }
    const AnimAnswer anim = fly(posture, "balloon_burst_", params);
    if (!anim) return anim;

    // Ends the balloon's rising or sinking sound before the cry. The cry is the voice here, so the
    // face is set without a sound of its own.
    character.stopCharSoundGroup(SoundGroup::Body);
    character.playCharSoundGroup(SoundGroup::Mouth, {.id = std::string(nameOf(posture.type)) + "_falling"});
    character.setExpression(isDufus ? Expression::Angry : Expression::Scared,
                            {.side = ExprSide::Active, .skipSound = true});
    return anim;
}

}  // namespace romp
