/*
 * Drives the two dangers of the course, the lava columns and the fireballs. Each is started once
 * by the granny's progress and then repeats by itself, one step's end callback starting the next,
 * until it has fallen behind the left edge of the screen or is reset. isActive tells onContact
 * whether a touch burns, while movedOnce and launchedOnce keep triggerHazards from starting a
 * second cycle on top of a running one. The callbacks hold references into columns_ and
 * fireballs_, so neither vector may grow or shrink while a hazard is moving.
 */
#include "levels/cave/run/LavaRun.h"

#include "characters/Characters.h"
#include "characters/actions/frights.h"
#include "game/LevelContext.h"
#include "levels/cave/run/lavaRunMeasures.h"
#include "platform/Runtime.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/tweens.h"

namespace romp::cave {
namespace {

// How far past the left edge of the screen a hazard must be before its cycle ends.
constexpr double kOffScreenLeft = 200;
// Distance ahead of her at which a fireball is first launched: at x 3000 she sets off those below
// 4700.
constexpr double kFireballReach = 1700;

}  // namespace

// Smaller y is higher. If the rest were 1000 and the travel 500, a rising column would frighten
// above 850, but a sinking one just above 750, so the fright passes early on the way down. During
// the wait before a rise the column is at rest and scares nobody.
bool LavaColumn::isScary() const {
    if (moving == Moving::Up) return box->y < kColumnRest - kColumnTravel * 0.3;
    if (moving == Moving::Down) return box->y < kColumnRest - kColumnTravel * 0.5;
    return false;
}

// The hazards.

void LavaRun::triggerHazards() {
    // The gap progress may just have left the last gap behind.
    if (!currentGap_) return;
    const int index = *currentGap_;
    LavaColumn& column = columns_[index];
    // Just the column of the gap in front of her is started. movedOnce stays set after gapProgress
    // has disarmed the column, so the trigger leaves its running cycle alone.
    if (course_.gaps[index].state != GapState::Passed && !column.isActive && !column.movedOnce) {
        column.isActive = true;
        column.movedOnce = true;
        riseStep(column);
    }
    for (Fireball& fireball : fireballs_) {
        if (!fireball.launchedOnce && !fireball.isActive && fireball.ball->x < runnerX() + kFireballReach)
            activateFireball(fireball);
    }
}

void LavaRun::scareCheck() {
    // A barred run means that she stands at an edge, since gapProgress forbids running there. Each
    // column frightens her once, until resetColumn clears its mark.
    if (state_ == RunState::Burning || runAllowed_ || !currentGap_ || !handOver_.granny.curAnimIsIdle()) return;
    LavaColumn& column = columns_[*currentGap_];
    if (!column.isScary() || column.scaredGranny) return;
    column.scaredGranny = true;
    if (level_.runtime.random().upTo(2) == 1) {
        scream(handOver_.granny);
    } else {
        scare(handOver_.granny);
    }
}

// First half of the cycle. A full round takes 5700 ms: 2500 of waiting and 500 of rising here,
// then 1700 at the top and 1000 of sinking in fallStep, which calls back here.
void LavaRun::riseStep(LavaColumn& column) {
    column.moving = LavaColumn::Moving::Up;
    // The cycle is broken off here, at rest, once the column is far enough out of view to the
    // left.
    if (column.box->localToContent().x <= level_.toolkit.screen.leftEdge - kOffScreenLeft) return;
    common::moveXY({.obj = column.box,
                    .y = kColumnTop,
                    .dur = 500,
                    .del = 2500,
                    .ease = easing::inOutQuad,
                    .transIndex = 1,
                    .start =
                        [this, &column] {
                            sounds_.playSound("lava_moveUp");
                            if (column.lava) column.lava->removeSelf();
                            Group& front = *course_.frontGroup;
                            column.lava = front.add<Emitter>("js_cave_lava_explosions.json", Emitter::Space::Parent);
                            column.lava->setPosition({column.box->x, column.box->y + 150});
                            // Put at the place of the lava strip's group, so the burst comes up
                            // from behind the strip.
                            front.insert(front.placeOf(lava_->group()), column.lava);
                        },
                    .func = [this, &column] { fallStep(column); }});
}

void LavaRun::fallStep(LavaColumn& column) {
    column.moving = LavaColumn::Moving::Down;
    common::moveXY({.obj = column.box,
                    .y = kColumnRest,
                    .dur = 1000,
                    .del = 1700,
                    .ease = easing::inOutQuad,
                    .transIndex = 1,
                    .func = [this, &column] {
                        if (column.lava) {
                            Emitter* lava = column.lava.get();
                            // In a running cycle the next rise replaces this emitter after 2500
                            // ms. The longer wait matters when riseStep has broken off and no rise
                            // follows.
                            lava->after(3000, [lava] { lava->removeSelf(); });
                        }
                        riseStep(column);
                    }});
}

void LavaRun::resetColumn(LavaColumn& column, bool restart) {
    if (column.lava) column.lava->removeSelf();
    column.lava = nullptr;
    column.scaredGranny = false;
    // The tweens are cancelled before y is set, or a running one would move the box off its rest
    // again.
    column.box->transitions.cancelAll();
    column.box->y = kColumnRest;
    column.isActive = false;
    column.moving = LavaColumn::Moving::None;
    // Lets triggerHazards start the column afresh when she comes back to the gap.
    if (restart) column.movedOnce = false;
}

// The ball is dangerous from this call on, through the 600 ms before it drops as well. With 1900
// ms of falling and a pause of 500 to 1750, a round takes 3000 to 4250 ms.
void LavaRun::activateFireball(Fireball& fireball) {
    fireball.isActive = true;
    fireballQuake();
    fireball.launchedOnce = true;
    if (fireball.flames) fireball.flames->removeSelf();
    Group& front = *course_.frontGroup;
    fireball.flames = front.add<Emitter>("js_cave_fireball_inner.json", Emitter::Space::Parent);
    fireball.flames->setPosition({fireball.ball->x, fireball.ball->y + 150});
    fireball.flames->rotation = -10;
    const Screen& screen = level_.toolkit.screen;
    const double targetX = fireball.ball->x + 400;
    const double targetY = screen.screenH / 2 + 1300;
    common::moveXY(
        {.obj = fireball.ball,
         .x = targetX,
         .y = targetY,
         .dur = 1900,
         .del = 600,
         .ease = easing::inQuad,
         .transIndex = 1,
         .start =
             [this, &fireball, targetX, targetY] {
                 // Started when the ball's own delay is over, with the same duration and easing,
                 // so the flames stay 150 below the ball all the way down.
                 common::moveXY({.obj = fireball.flames,
                                 .x = targetX,
                                 .y = targetY + 150,
                                 .dur = 1900,
                                 .ease = easing::inQuad,
                                 .transIndex = 1});
                 sounds_.stopSound("lavaBall_fall");
                 sounds_.playSound("lavaBall_fall");
             },
         .func =
             [this, &fireball] {
                 if (fireball.flames) fireball.flames->removeSelf();
                 fireball.flames = nullptr;
                 fireball.isActive = false;
                 fireball.ball->myTimer =
                     level_.runtime.timers().after(level_.runtime.random().between(500, 1750), [this, &fireball] {
                         // Checked where the ball landed, 400 to the right of its start, because
                         // it is put back just afterwards.
                         if (fireball.ball->localToContent().x > level_.toolkit.screen.leftEdge - kOffScreenLeft) {
                             resetFireball(fireball, false);
                             activateFireball(fireball);
                         }
                     });
             }});
}

void LavaRun::resetFireball(Fireball& fireball, bool restart) {
    if (fireball.flames) fireball.flames->removeSelf();
    fireball.flames = nullptr;
    fireball.ball->transitions.cancelAll();
    // The pending relaunch has to go too, or it would drop the ball again after the reset.
    fireball.ball->myTimer.cancel();
    fireball.ball->setPosition(fireball.start);
    fireball.isActive = false;
    if (restart) fireball.launchedOnce = false;
}

void LavaRun::fireballQuake() {
    view_.shake({.strength = 1.5, .loops = 20, .bothDirections = true});
    // Stopped first, so that a fireball following closely restarts the rumble and doesn't lay a
    // second one over it.
    sounds_.stopSound("earthquake");
    sounds_.playSound("earthquake");
    const Screen& screen = level_.toolkit.screen;
    const auto rocks = root_->add<Emitter>("js_cave_rocks_inner.json", Emitter::Space::Parent);
    rocks->setPosition({screen.halfW, screen.topEdge - 30});
    rocks->isVisible = false;
    // Each quake has its own rocks, which remove themselves after about four seconds, so quakes
    // that overlap don't disturb one another.
    Emitter* falling = rocks.get();
    falling->after(1, [falling] {
        falling->isVisible = true;
        falling->after(4000, [falling] { falling->removeSelf(); });
    });
}

}  // namespace romp::cave
