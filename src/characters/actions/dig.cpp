/*
 * Lets the dufus dig with a shovel, tying his sounds and two bursts of sand to frames of the
 * reaction. By default it loops until something replaces it, and the events come again with each
 * loop.
 */
#include "characters/actions/dig.h"

#include "characters/Character.h"
#include "characters/actions/sandBurst.h"

namespace romp {
namespace {

constexpr int kHeaveFrame = 10;
constexpr int kStabFrame = 14;
constexpr int kThrowFrame = 32;

}  // namespace

AnimAnswer dig(Character& dufus, const DigParams& params) {
    const AnimAnswer anim = dufus.setActive(params.side)
                                .initAnim({.id = "dig_dufus",
                                           .endFr = params.endFr,
                                           .loops = params.loops,
                                           .stopsAll = params.stopsAll,
                                           .onCompleteLoop = params.onCompleteLoop,
                                           .onComplete = params.onComplete});
    if (!anim) return anim;

    // Set after the request is granted, so a refusal leaves his hands alone. Both sides get the
    // shovel, so it is there whichever one shows.
    for (const Side side : {Side::Left, Side::Right}) {
        dufus.setForceHandType({.type = HandType::Shovel, .applyOnSide = side});
    }
    anim->addCustomEvent(kHeaveFrame, [&dufus] {
        dufus.playCharSoundGroup(SoundGroup::Body, {.randTableId = "randTableDigShovel"});
        dufus.playCharSoundGroup(SoundGroup::Mouth, {.randTableId = "randTableDigDufus"});
    });
    // The event outlives this call and `params` may not, so it keeps its own copy of `grain`.
    anim->addCustomEvent(kStabFrame, [&dufus, grain = params.grain] { digSandBurst(dufus, SandBurst::Stab, grain); });
    anim->addCustomEvent(kThrowFrame, [&dufus, grain = params.grain] { digSandBurst(dufus, SandBurst::Throw, grain); });
    return anim;
}

}  // namespace romp
