/*
 * Hangs the rod in the girl's body, listens there for the cast, and shows its moves, splashes and
 * final throw. Sprite, touch area and sprays are children of `group`, so they follow the body and,
 * at the end, the throw. Touches come out through `onCast`, and the frames of a move through the
 * listener given to `play`. `point` adds up the positions of the body's groups, so it holds only
 * until `throwAway` moves `group` into the world.
 */
#include "levels/fishing/Rod.h"

#include "characters/Posture.h"
#include "levels/fishing/FishingContext.h"
#include "levels/fishing/layout.h"
#include "platform/display/Shapes.h"
#include "platform/display/Sprite.h"
#include "platform/particles/Emitter.h"
#include "toolkit/common.h"
#include "toolkit/controls/SimpleSwipeListener.h"

namespace romp::fishing {
namespace {

/// In the order of `Rod::Move`.
constexpr std::string_view kSequences[] = {"empty_catch", "catchFish", "catchBottle"};

constexpr Bounds kTouchArea{-750, -400, 450, 800};
/// Drops that fall below this have sunk.
constexpr Size kShownArea{2000, 1600};
// The reach is lopsided: with a resting x of 500 it runs from 370 to 900, both ends included.
constexpr double kReachBehind = 130;
constexpr double kReachAhead = 400;

constexpr Point kSplashOutAt{0, 650};
constexpr Point kSplashInAt{550, 350};
constexpr double kSplashLifeMs = 4000;

/// One half of the throw; the moves are counted from where it begins.
struct ThrowLeg {
    double ms;
    Point move;
    Easing yEase;
    // The angle to end at, not a turn to add: the second leg goes on from -90 to -160.
    double rotation;
    Easing turnEase;
};

// The rise slows towards the top and the fall gathers speed, which bends the path into an arc.
// Together the legs move the rod by -2400 in x and by -600 + 600 = 0 in y.
constexpr ThrowLeg kThrowUp{400, {-1300, -600}, easing::outSine, -90, easing::inSine};
constexpr ThrowLeg kThrowDown{600, {-1100, 600}, easing::inSine, -160, easing::outSine};

// Reads the position when called, so the second leg starts where the first has ended. `then` hangs
// on the turn alone, which is enough because all three motions last `leg.ms`.
void fly(Group& rod, const ThrowLeg& leg, Callback then = {}) {
    const Point to = rod.position() + leg.move;
    common::moveXY(
        {.obj = rod, .x = to.x, .dur = leg.ms, .ease = easing::outSine, .transIndex = common::moveXTransIndex});
    common::moveXY({.obj = rod, .y = to.y, .dur = leg.ms, .ease = leg.yEase, .transIndex = common::moveYTransIndex});
    common::rotateObj({.obj = rod,
                       .v1 = leg.rotation,
                       .dur = leg.ms,
                       .ease = leg.turnEase,
                       .transIndex = common::rotTransIndex,
                       .func = std::move(then)});
}

}  // namespace

// `restingX_` is initialised last, because `point` already needs `girl_` and `group`.
Rod::Rod(FishingContext& context, const Posture& girl, Callback onCast)
    : group(girl.bodyGr->addGroup(kRest)),
      context_(context),
      girl_(girl),
      kalami_(context.rodSheet.createSprite(*group)),
      restingX_(point().x) {
    // Takes the arm's own place in the drawing order, which moves the arm up in front of the rod.
    girl.bodyGr->insert(girl.bodyGr->placeOf(*girl.arm(Limb::Right).obj), group.ref());
    clipTo(*group, kShownArea);
    kalami_->myName = "rod";
    kalami_->scale(2);
    showAtRest();

    const Point centre = kTouchArea.centre();
    // Not drawn, yet it takes touches, so a finger may land beside the picture of the rod and
    // still count.
    const auto touchArea = group->add<Rectangle>(centre.x, centre.y, kTouchArea.width(), kTouchArea.height());
    touchArea->isVisible = false;
    touchArea->isHitTestable = true;
    controls::addSimpleSwipeListener(*group, {.action = [onCast = std::move(onCast)](double) { onCast(); },
                                              .timeOut = std::nullopt,
                                              .releaseOnMaxDist = true,
                                              .tapEnabled = true});
}

Point Rod::point() const {
    return kShipOrigin + girl_.group->position() + girl_.bodyGrOut->position() + girl_.bodyGr->position() +
           group->position();
}

// Measured from the x taken in the constructor, so the reach stays put while the girl's body
// moves.
bool Rod::reaches(double x) const {
    return x >= restingX_ - kReachBehind && x <= restingX_ + kReachAhead;
}

// The listener must not be empty, as it is called without a check. It replaces that of the move
// before, and is set before playing starts so that it misses no frame.
void Rod::play(Move move, FrameListener listener) {
    kalami_->spriteListener = [listener = std::move(listener)](const SpriteEvent& event) {
        listener(event.frame, event.phase == SpriteEvent::Phase::Ended);
    };
    kalami_->setSequence(kSequences[static_cast<int>(move)]);
    kalami_->play();
}

void Rod::showAtRest() {
    kalami_->setSequence(kSequences[static_cast<int>(Move::CatchFish)]);
}

void Rod::splashOut(std::string_view soundId) {
    splash("js_fishing_pull_out.json", kSplashOutAt, soundId);
}

void Rod::splashIn() {
    splash("js_fishing_put_in.json", kSplashInAt, "hook_splashIn");
}

void Rod::splash(std::string_view emitterFile, Point at, std::string_view soundId) {
    const auto spray = group->add<Emitter>(std::string(emitterFile));
    spray->setPosition(at);
    spray->scale(2);
    // Each spray has its own timer, so a new splash may start while an older one is still falling.
    spray->after(kSplashLifeMs, [spray] { spray->removeSelf(); });
    context_.soundsTable.playSound(soundId);
}

void Rod::throwAway(Group& world) {
    // The change of parent comes first, because `fly` reckons its target from the position within
    // the new parent.
    common::reorderGroup({.group = world, .objToInsert = *group});
    // Outside the body the rod no longer inherits its lean, so the lean is added to the rod's own
    // angle.
    group->rotation += girl_.bodyGr->rotation;
    fly(*group, kThrowUp, [this] { fly(*group, kThrowDown); });
    // Fades from 700 to 1000 ms, ending together with the two legs of 400 and 600 ms.
    common::gradualAlpha({.obj = *group, .v1 = 0, .dur = 300, .del = 700, .transIndex = common::alphaTransIndex});
}

}  // namespace romp::fishing
