/*
 * Flies a crossing's birds from right to left past the pirate, using the same few sprites again
 * and again. start() shows them and switches their bodies on, move() shifts them once per call and
 * sends those that have left the screen back to the right through place(), and stop() parks them
 * out of sight. A bird's x is stepped by move() while its y is swung by a looping tween, and
 * during a recoil isScared hands x over to a tween as well.
 */
#include "levels/bridge/Birds.h"

#include <algorithm>

#include "characters/Posture.h"
#include "levels/bridge/depth.h"
#include "platform/Runtime.h"
#include "platform/physics/Body.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/loops.h"
#include "toolkit/common/tweens.h"

namespace romp::bridge {
namespace {

// Separate slots let a recoil in x start or be cancelled without touching the swing in y.
constexpr int kMoveXSlot = 1;
constexpr int kMoveYSlot = 2;
constexpr double kBirdScale = 0.8;
// Birds do not meet each other, since their mask 1 leaves out their own category 2.
constexpr Filter kBirdFilter{.categoryBits = 2, .maskBits = 1};
/// The beak, from the bird's origin: birds fly left, beak first.
constexpr Point kBeak{-130, 18};
constexpr Point kParkedAt{-1000, -5000};
// The aim leads the pirate, with y growing downwards: 140 higher while he rises, 250 lower while
// he sinks.
constexpr double kRisingAim = -350 * 0.4;
constexpr double kSinkingAim = 10 * 25;
constexpr int kAimSpread = 200;
constexpr double kRecoil = 300;

}  // namespace

Birds::Birds(Stage& stage) : stage_(stage), feathers_(stage.frontGr->add<Emitter>("js_bridge_feathers.json")) {
    feathers_->stop();
    for (Bird& bird : birds_) {
        bird.sprite = Owned<Sprite>(stage.birdSheet.createSprite(stage.frontGr, "bird", kParkedAt));
        Sprite& sprite = *bird.sprite;
        sprite.myName = "bird";
        sprite.setSequence("fly");
        // Has to come before the box is measured, which uses the drawn size: a bird drawn 200 wide
        // gets a box 40 wide round its beak.
        sprite.scale(kBirdScale);
        // A body's shape is not scaled with its object, so the box is measured in the drawn bird, whose size is the
        // same with either size of art.
        const double halfW = 0.1 * common::ws(sprite);
        const double halfH = 0.08 * common::hs(sprite);
        const auto [cx, cy] = kBeak;
        Body* body = common::addPhBody({.obj = bird.sprite.ref(),
                                        .bodyShape = Vertices{cx - halfW, cy - halfH, cx + halfW, cy - halfH,
                                                              cx + halfW, cy + halfH, cx - halfW, cy + halfH},
                                        .isStatic = true,
                                        .isSensor = true,
                                        .filter = kBirdFilter,
                                        .density = 1,
                                        .friction = 0,
                                        .bounce = 0,
                                        .fixRot = true});
        // Parked birds must not touch anything, so bodies stay off until start().
        if (body) body->setActive(false);
        sprite.isVisible = false;
    }
}

Birds::~Birds() = default;

// The crossing must not ask for more birds than birds_ holds, as the index is not checked. After a
// stop() the birds are hidden, so each one placed here sees just those placed before it and lines
// up behind them.
void Birds::start(const CrossingRow& crossing, const Target& target) {
    flying_ = true;
    active_ = crossing.birds;
    baseSpeed_ = crossing.birdSpeed;
    for (int i = 0; i < active_; ++i) {
        Bird& bird = birds_[i];
        bird.sprite->isVisible = true;
        if (Body* body = bird.sprite->body()) body->setActive(true);
        bird.isScared = false;
        place(bird, target);
        stopFlap(bird);
        bird.sprite->setSequence("fly");
        bird.sprite->play();
    }
}

void Birds::stop() {
    // Makes a second call harmless, and one before any start().
    if (!flying_) return;
    flying_ = false;
    for (int i = 0; i < active_; ++i) {
        Bird& bird = birds_[i];
        bird.sprite->pause();
        if (Body* body = bird.sprite->body()) body->setActive(false);
        bird.sprite->isVisible = false;
        // The swing and any recoil have to end before the bird is parked, or they would carry it
        // off again.
        common::cancelAllTrans(bird.sprite.ref());
        bird.sprite->setPosition(kParkedAt);
        // Without this, a scare cut short could still set the hidden bird flying when its
        // animation ends.
        bird.sprite->spriteListener = nullptr;
        bird.isScared = false;
        stopFlap(bird);
    }
    feathers_->stop();
}

// The front group can shift against the screen, so the sprite's own x cannot be compared with the
// screen's edges.
double Birds::screenX(const Bird& bird) const {
    return bird.sprite->localToContent().x;
}

void Birds::place(Bird& bird, const Target& target) {
    Random& random = stage_.runtime.random();
    Sprite& sprite = *bird.sprite;
    const Screen& screen = stage_.screen;
    const double width = common::ws(sprite);
    const double height = common::hs(sprite);

    // Enter from the right, at least half a screen behind the bird ahead.
    double lead = 0;
    for (int i = 0; i < active_; ++i) {
        if (&birds_[i] != &bird && birds_[i].sprite->isVisible) lead = std::max(lead, birds_[i].sprite->x);
    }
    const Group& front = *stage_.frontGr;
    const double beyondRight = front.contentToLocal({screen.rightEdge + width / 2, 0}).x;
    // With a screen 1000 wide and the last bird at 1800, this one starts at 2300 or further right.
    // The second value keeps it at least 100 beyond the right edge when no other bird is ahead.
    sprite.x = std::max(lead + screen.screenW / 2, beyondRight + random.between(100, 500));

    putBeside(sprite, *target.posture.group, random.upTo(5) >= 4);

    const double top = front.contentToLocal({0, screen.topEdge - height / 2}).y + 200;
    // Depending on the view, bottom can lie above top. The min and max below put the two in order,
    // which std::clamp and the random range both need.
    const double bottom = target.row.flyLimitYmax - target.row.birdMargin;
    double y = 0;
    if (random.upTo(3) == 1) {
        y = random.between(static_cast<int>(std::min(top, bottom)), static_cast<int>(std::max(top, bottom)));
    } else {
        // With the pirate at -600 and birdAimAbove 200, the aim is -940 while he rises and -550
        // while he sinks. Some birds then stray up to 200 either way, and the clamp keeps them in
        // the band.
        const double aim =
            target.posture.group->y - target.row.birdAimAbove + (target.rising ? kRisingAim : kSinkingAim);
        y = random.upTo(3) == 1 ? random.between(static_cast<int>(aim) - kAimSpread, static_cast<int>(aim) + kAimSpread)
                                : aim;
        y = std::clamp(y, std::min(top, bottom), std::max(top, bottom));
    }
    sprite.y = y;
    // Kept as the centre of the swing, because sprite.y changes all the time once the loop runs.
    bird.midY = y;
    moveUpDown(bird);
    // Distance per call of move(), not per second. A base speed of 6 gives 6 to 8, as 8.4 is cut
    // to 8.
    bird.velocity = random.between(baseSpeed_, static_cast<int>(baseSpeed_ * 1.4));
}

// With midY -500 and an amplitude of 40 the bird swings between -460 and -540.
void Birds::moveUpDown(Bird& bird) {
    const int amplitude = stage_.runtime.random().between(20, 60);
    common::moveYLoop({.obj = bird.sprite.ref(),
                       .v1 = bird.midY + amplitude,
                       .v2 = bird.midY - amplitude,
                       .dur = 700,
                       .ease = easing::inOutQuad,
                       .transIndex = kMoveYSlot});
}

void Birds::stopFlap(Bird& bird) {
    if (bird.flap) stage_.sounds.stopSound("bird_flap", {.channelIndex = bird.flap.index()});
    // An empty flap tells move() that it may start the sound again.
    bird.flap = {};
}

// Without a target, birds still fly on, but those that leave on the left do not come back.
void Birds::move(const Target* target) {
    const Screen& screen = stage_.screen;
    for (int i = 0; i < active_; ++i) {
        Bird& bird = birds_[i];
        // The recoil tween owns x for now, and a step to the left would fight it.
        if (bird.isScared) continue;
        bird.sprite->x -= bird.velocity;
        const double x = screenX(bird);
        const double width = common::ws(*bird.sprite);
        // Starts a little before the bird comes into view: with the right edge at 1024 and a width
        // of 200, once x is under 1274. The held flap keeps it from starting again at each call.
        if (x < screen.rightEdge + width + 50 && !bird.flap) bird.flap = stage_.sounds.playSound("bird_flap");
        if (target && x < screen.leftEdge - width - 10) {
            place(bird, *target);
            stopFlap(bird);
        }
    }
}

void Birds::frighten(DisplayObject& hit) {
    for (int i = 0; i < active_; ++i) {
        Bird& bird = birds_[i];
        // An object that is not one of the active birds matches nothing, and the call does
        // nothing.
        if (bird.sprite.get() != &hit) continue;
        Sprite& sprite = *bird.sprite;
        sprite.pause();
        sprite.setSequence("pop");
        sprite.play();
        sprite.spriteListener = [&bird](const SpriteEvent& event) {
            if (event.phase != SpriteEvent::Phase::Ended) return;
            bird.sprite->spriteListener = nullptr;
            bird.sprite->setSequence("fly");
            bird.sprite->play();
            bird.isScared = false;
            common::cancelTrans(bird.sprite.ref(), kMoveXSlot);
        };
        bird.isScared = true;
        stopFlap(bird);
        stage_.sounds.playSound("bird_scared");
        // Away from the balloon, back the way the bird came. The feathers burst 80 short of where
        // it ends up.
        const double toX = sprite.x + kRecoil;
        common::moveXY(
            {.obj = bird.sprite.ref(), .x = toX, .dur = 400, .ease = easing::outQuad, .transIndex = kMoveXSlot});
        feathers_->setPosition({toX - 80, sprite.y});
        feathers_->start();
    }
}

// Switches off the bodies alone, so the birds stay in view and keep flying. place() does not
// switch them on again; the next start() does.
void Birds::makeHarmless() {
    for (int i = 0; i < active_; ++i) {
        if (Body* body = birds_[i].sprite->body()) body->setActive(false);
    }
}

}  // namespace romp::bridge
