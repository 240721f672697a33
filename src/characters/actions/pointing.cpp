/*
 * Plays gestures by making one posture active, requesting a reaction for it and hooking further
 * steps onto numbered frames of the answer. The request only puts a new animation on its start
 * frame, so events added straight after it miss nothing. They are added only when the answer tests
 * true, since a refused request can hand back an animation that was already running. The binocular
 * takes a pair of calls: the first leaves an endless loop with random idles switched off on the
 * posture, and the second ends both.
 */
#include "characters/actions/pointing.h"

#include <utility>

#include "characters/Characters.h"
#include "characters/actions/acting.h"
#include "characters/rigs/BinocularHand.h"

namespace romp {
namespace {

struct Pointing {
    const char* reaction;
    Gaze gaze;
};

/// In the order of `PointType`.
constexpr Pointing kPointings[] = {
    {"point_ahead_captain", Gaze::Mid}, {"point_down_captain", Gaze::Down}, {"point_up_captain", Gaze::Up}};

// The hand changes on a frame and not at the request, because accepting a reaction sets the hands
// afresh.
constexpr int kPointHandFrame = 3;
constexpr int kPointFaceFrame = 6;
constexpr int kPointGazeFrame = 7;

constexpr const char* kBinocular = "binocular_captain";
constexpr int kOpenFrame = 7;
constexpr int kLookFirstFrame = 15;
constexpr int kLastHmFrame = 25;
constexpr int kLookLastFrame = 40;

// Full `exprParams` win, then a given `face`, which skips the coin toss. With neither, half of the
// calls give Surprised and the others leave the defaults.
ExprParams girlsPointingFace(const Character& girl, const PointParams& params) {
    if (params.exprParams) return *params.exprParams;
    if (params.face || chance(girl, 1, 2)) return {.face = params.face.value_or(Expression::Surprised)};
    return {};
}

void takeOutBinocular(Posture& posture) {
    posture.parentChar.setForceHandType({.type = HandType::Binocular});
    if (BinocularHand* hand = posture.binocular()) hand->openBinocular();
}

// Only the table's last draw is asked after. A missing table, or one not yet drawn from, counts as
// silence.
bool isSayingWhat(const CharacterSounds& sounds) {
    const RandomTable<>* voices = sounds.randTable("randTableWhatCaptain");
    return voices && voices->prevValue() && sounds.isSoundPlaying(*voices->prevValue());
}

/// The captain's "hm" waits for his "what" to end, and is dropped if that takes too long.
void addHm(Animation& anim, Character& captain) {
    CharacterSounds& sounds = captain.cast.sounds();
    // Shared by both events, which outlive this call. An empty string means that nothing is left
    // to play.
    const auto voice = std::make_shared<std::string>();
    anim.addCustomEvent(kOpenFrame, [&sounds, voice] { *voice = sounds.giveRandomValueSound("randTableHmCaptain"); });
    anim.addCustomEvent(Frames::range(kOpenFrame + 1, kLastHmFrame), [&captain, &sounds, voice] {
        if (voice->empty() || isSayingWhat(sounds)) return;
        // Emptying the name as it is handed over keeps the later frames, up to 25, from playing it
        // again.
        captain.playCharSoundGroup(SoundGroup::Mouth, {.id = std::exchange(*voice, {})});
    });
}

}  // namespace

AnimAnswer point(Character& character, const PointParams& params) {
    Posture& posture = character.setActive(params.side);
    const Pointing& pointing = kPointings[static_cast<int>(params.type)];
    const AnimAnswer anim = posture.initAnim({.id = pointing.reaction, .onComplete = params.onComplete});
    const bool isGirl = posture.type == CharacterType::Girl;
    if (!anim || !(isGirl || posture.type == CharacterType::Captain)) return anim;

    const HandType hand = isGirl ? HandType::Open : HandType::Point;
    anim->addCustomEvent(kPointHandFrame, [&posture, hand] { posture.setHand(Limb::Right, hand); });
    if (!params.skipExpression) {
        const ExprParams face = isGirl ? girlsPointingFace(character, params) : ExprParams{};
        anim->addCustomEvent(kPointFaceFrame, [&character, face] { character.setExpression(Expression::Point, face); });
    }
    anim->addCustomEvent(kPointGazeFrame, [&posture, gaze = pointing.gaze] { heroLooks(posture, gaze); });
    return anim;
}

AnimAnswer startBinocular(Character& character, const BinocularParams& params) {
    Posture& posture = character.setActive(params.side);
    character.setExpression(Expression::Neutral, {.skipSound = true});
    AnimParams raise{.id = kBinocular, .endFr = kLookLastFrame, .stopsAll = params.stopsAll, .skipRandomAnim = true};
    // Copied before `onComplete` is set, so the look does not inherit it. The raise plays frames 1
    // to 40 once; the look then repeats 15 to 40.
    AnimParams look = raise;
    look.startFr = kLookFirstFrame;
    look.loops = kLoopForever;
    raise.onComplete = [&posture, look] { posture.initAnim(look); };
    const AnimAnswer anim = posture.initAnim(raise);
    if (!anim) return anim;

    anim->addCustomEvent(kOpenFrame, takeOutBinocular);
    if (!params.skipSound) addHm(*anim.curAnim, character);
    return anim;
}

AnimAnswer endBinocular(Character& character, const ActionParams& params) {
    const auto putAway = [then = params.onComplete](Posture& posture) {
        posture.parentChar.setForceHandType({.armSide = Limb::Right});
        // Idles must be allowed again before `then` runs, because the player tries one right after
        // it if nothing else has started.
        posture.skipRandomAnim = false;
        then(posture);
    };
    // Unless the endless look is soft, only `stopsAll` can replace it. Play resumes at frame 40,
    // where the look's passes end.
    const AnimAnswer anim =
        character.setActive(params.side)
            .initAnim({.id = kBinocular, .startFr = kLookLastFrame, .stopsAll = true, .onComplete = putAway});
    if (!anim) return anim;

    anim->addCustomEvent(kLookLastFrame + 1, [](Posture& posture) {
        if (BinocularHand* hand = posture.binocular()) hand->closeBinocular();
    });
    return anim;
}

AnimAnswer cutRope(Character& character, const CutRopeParams& params) {
    Posture& posture = character.setActive(params.side);
    return posture.initAnim({.id = posture.side == Side::Right ? "cut_rope_captain" : "cut_rope_captain_left",
                             .endFr = params.endFr,
                             .onComplete = params.onComplete});
}

}  // namespace romp
