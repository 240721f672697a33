/*
 * Builds the fixed cast of natives from a table and keeps them in a deque, each with his
 * character, id and a flag for a body that coconuts can hit. The constructor makes the postures,
 * picks the active one, adds bodies and hides every posture's group; stations then look a native
 * up by id. A hit runs through knockOut, which marks him neutralized and hangs named stars on his
 * head; clearSleep finds the stars by that name and removes them along with the zeds.
 */
#include "levels/natives/stations/Natives.h"

#include "characters/Characters.h"
#include "characters/actions/natives.h"
#include "levels/natives/layout.h"
#include "platform/particles/Emitter.h"
#include "toolkit/AnyRef.h"
#include "toolkit/common.h"

namespace romp::natives {
namespace {

struct Kind {
    std::string_view id;
    CharacterType type;
    int subType;
    Side active;
    std::optional<double> bodyOffsetY;  ///< none for one whom no coconut can reach
};

constexpr Kind kKinds[] = {
    {"p1_1", CharacterType::NativeFront, 2, Side::Front, -155},
    {"p2_1", CharacterType::NativeFront, 3, Side::Front, -155},
    {"p3_1", CharacterType::NativeFront, 1, Side::Front, -175},
    {"p3_2", CharacterType::NativeSide, 3, Side::Right, {}},
    {"p4_1", CharacterType::NativeSide, 4, Side::Right, -170},
    {"p5_1", CharacterType::NativeSide, 1, Side::Right, -175},
    {"p5_2", CharacterType::NativeSide, 2, Side::Left, -175},
};

constexpr Point kKnockImpulse{0.1, 0};
constexpr double kKnockPointRatio = 0.3;
constexpr double kStarsY = -200;
constexpr double kStarsMs = 4000;
constexpr std::string_view kStarsName = "sleepStars";

Character& make(Characters& cast, Group& layer, const Kind& kind,
                const std::function<Ref<DisplayObject>(Group&)>& sandShadow) {
    // The layer and subtype are common to all postures of one native; only the side differs
    // between calls.
    const auto posture = [&](Side side) {
        return PostureParams{.side = side, .insertTo = GroupRef(layer), .subType = kind.subType};
    };
    if (kind.type == CharacterType::NativeFront) {
        PostureParams front = posture(Side::Front);
        front.skipShadow = true;
        return cast.create(kind.type, front);
    }
    // Calls sandShadow anew each time, so the right and the left posture get a shadow each rather
    // than sharing one.
    const auto side = [&](Side which) {
        PostureParams params = posture(which);
        params.shadow = sandShadow(layer);
        return params;
    };
    Character& native = cast.create(kind.type, side(Side::Right));
    native.create(side(Side::Left));
    return native;
}

// Gives the posture a static box half its width and a quarter of its height. Y grows downwards, so
// a negative offset lifts the box. For a group 200 wide and 400 high with offset -155, the centre
// is at -200 - 155 = -355, and the box runs from -50 to 50 across and from -405 to -305 in height.
void addBody(Posture& posture, double offsetY) {
    const double halfW = common::ws(posture.group) / 4;
    const double height = common::hs(posture.group);
    const double centreY = -height / 2 + offsetY;
    const double halfH = height / 8;
    common::addPhBody({.obj = posture.group,
                       .bodyShape = Vertices{-halfW, centreY - halfH, halfW, centreY - halfH, halfW, centreY + halfH,
                                             -halfW, centreY + halfH},
                       .isStatic = true,
                       .filter = filters::kNative,
                       .density = 2,
                       .friction = 0.5,
                       .bounce = 0.7});
}

}  // namespace

void Native::setSensor(bool isSensor) const {
    if (!hasBody) return;
    for (const auto& posture : character.postures())
        if (Body* body = posture->group->body()) body->setSensor(isSensor);
}

Natives::Natives(Characters& cast, Group& layer, const std::function<Ref<DisplayObject>(Group&)>& sandShadow)
    : runtime_(cast.runtime()) {
    for (const Kind& kind : kKinds) {
        Character& character = make(cast, layer, kind, sandShadow);
        character.setActive(kind.active, {.doRandomAnim = true});
        for (const auto& posture : character.postures()) {
            if (kind.bodyOffsetY) addBody(*posture, *kind.bodyOffsetY);
            posture->group->myName = kind.id;
            posture->group->isVisible = false;
        }
        // Pushing to the back of a deque leaves references to earlier elements valid, so a Native*
        // or Native& taken from here holds as long as the elements stay.
        natives_.push_back({.character = character, .id = kind.id, .hasBody = kind.bodyOffsetY.has_value()});
    }
}

Native& Natives::operator[](std::string_view id) {
    return *std::ranges::find(natives_, id, &Native::id);
}

void Natives::knockOut(Native& native, DisplayObject& coconut) const {
    native.character.isNeutralized = true;
    Posture& posture = native.shown();
    if (Body* body = posture.group->body()) body->setSensor(true);
    if (Body* body = coconut.body()) {
        // For a coconut 60 by 60 the push lands 18 left of and 18 above its position. An impulse
        // that misses the centre of mass turns a body as well as moving it.
        const Point offCentre{-kKnockPointRatio * common::ws(coconut), -kKnockPointRatio * common::hs(coconut)};
        body->applyLinearImpulse(kKnockImpulse, coconut.position() + offCentre);
    }
    posture.stopAnimIris();
    Emitter& stars = *posture.headGr->add<Emitter>("js_sleep_stars.json", Emitter::Space::Parent);
    stars.myName = kStarsName;
    stars.y = kStarsY;
    stars.after(kStarsMs, [&stars] { stars.removeSelf(); });
}

// Goes through all postures, since the stars hang on whichever one was shown at the knock. The
// neutralized flag and the sensor state are not reset here; setSensor(false) makes the bodies
// solid again.
void Natives::clearSleep(Native& native) const {
    destroyZeds(native.character);
    for (const auto& posture : native.character.postures()) {
        const auto children = posture->headGr->children();
        for (const auto& child : children)
            if (child->myName == kStarsName) child->removeSelf();
    }
}

}  // namespace romp::natives
