/*
 * Runs a crab as an endless loop of callbacks: rest() stops it and sets up crabWalk() with a
 * random delay, and the walk's end calls rest() again. A tap on a resting crab asks for a walk
 * almost at once. The walking sound starts from sprite events once the crab can be seen, and
 * rest() ends it.
 */
#include "levels/digging/scenery/Crab.h"

#include "levelkits/walking/invisibles.h"
#include "toolkit/common.h"

namespace romp::digging {
namespace {

constexpr Prop kShadow = prop::shadow(0, 40, 0.9, 0.4);
constexpr double kSpeed = 50;
constexpr double kAtEndDistance = 20;
constexpr int kShortestRestMs = 1000;
constexpr int kLongestRestMs = 4000;

}  // namespace

// group_ is placed with x1_, so x1_ must stay declared before it.
Crab::Crab(Beach& beach, const Sheet& sheet, const CrabBeat& beat, double offsetX)
    : beach_(beach), x1_(beat.x1 + offsetX), x2_(beat.x2 + offsetX), group_(beach.backGroup->addGroup({x1_, beat.y})) {
    group_->myName = "crab";
    group_->scale(beat.sc);
    if (beat.inFrontOfCaptain) placeInFrontOf(*group_, *beach.crew.captain.character.getFrontDepthObj().group);
    beach.props.create(*group_, kShadow);
    sprite_ = sheet.createSprite(*group_, "crab");
    sprite_->anchorY = 1;
    sprite_->spriteListener = [this](const SpriteEvent&) { soundWhenSeen(); };
    onTapped(*group_, [this] {
        if (!sprite_->isPlaying()) crabWalk(1);
    });
    rest();
}

// Less than 20 from x1_ it heads for x2_, otherwise for x1_: with ends 2800 and 1700, a crab at
// 2790 goes to 1700.
void Crab::crabWalk(double delayMs) {
    common::moveXY({.obj = *group_,
                    .x = std::abs(group_->x - x1_) < kAtEndDistance ? x2_ : x1_,
                    .spd = kSpeed,
                    .del = delayMs,
                    .transIndex = common::moveTransIndex,
                    .start = [this] { sprite_->play(); },
                    .func = [this] { rest(); }});
}

void Crab::rest() {
    if (sound_) beach_.sounds.stopSound("crab_walk", {.channelIndex = sound_.index()});
    sound_ = {};
    sprite_->pause();
    sprite_->setFrame(1);
    crabWalk(beach_.runtime.random().between(kShortestRestMs, kLongestRestMs));
}

void Crab::soundWhenSeen() {
    // Asked again at each sprite event, so a crab that walks into view halfway gets its sound
    // then.
    if (sound_ || !sprite_->isPlaying() || common::objOutOfVisibleArea(beach_.screen, group_->contentBounds())) return;
    sound_ = beach_.sounds.playSound("crab_walk", {.loops = PlayParams::kForever});
}

}  // namespace romp::digging
