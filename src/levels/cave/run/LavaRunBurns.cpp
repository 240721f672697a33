/*
 * Turns a touch of lava or fire into a burn and brings the granny back to a checkpoint. A contact
 * counts when it comes from a column or fireball that is active; the burn then holds state_ at
 * Burning, which shuts out further burns, runs and jumps. When the burn has played out, by a timer
 * for lava and by the animation's end for a fireball, the curtain closes and the course is set
 * back behind it. Control returns once the curtain has opened again.
 */
#include "levels/cave/run/LavaRun.h"

#include <algorithm>
#include <cmath>

#include "characters/Characters.h"
#include "characters/actions/granny.h"
#include "characters/animation/AnimationPlayer.h"
#include "game/LevelContext.h"
#include "levels/cave/run/lavaRunMeasures.h"
#include "platform/Runtime.h"
#include "platform/physics/Body.h"
#include "toolkit/common/tweens.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::cave {
// Burns.

void LavaRun::onContact(DisplayObject& other) {
    if (state_ == RunState::Burning) return;
    for (const LavaColumn& column : columns_) {
        // Hazards are matched by the identity of their sensor. A column she has passed may still
        // be moving, but gapProgress has cleared its flag, so touching it does nothing.
        if (column.box.get() == &other && column.isActive) return burnGranny(true);
    }
    for (const Fireball& fireball : fireballs_) {
        if (fireball.ball.get() == &other && fireball.isActive) return burnGranny(false);
    }
}

void LavaRun::burnGranny(bool byLava) {
    state_ = RunState::Burning;
    runOnSwipeEnd_ = false;
    Posture& posture = runner();
    // Asked before either burn animation is started, so it still tells what she was doing when she
    // was touched.
    const bool wasJumping = handOver_.granny.move() == Move::Jump;
    levelTimer_.cancel();
    if (byLava) {
        burnBotGranny(posture, {.onComplete = [](Posture& burning) {
                          burnBotGranny(burning, {.startFr = 8, .loops = 2, .skipTransitions = true, .onlyAnim = true});
                      }});
        if (wasJumping)
            common::moveXY({.obj = posture.group,
                            .x = posture.group->x + 400,
                            .dur = 1250,
                            .ease = easing::outQuad,
                            .transIndex = Posture::moveXTransIndex});
        // Index of the floor on the far side of the gap, where her fall ends. With currentGap_ at
        // 2 it is floor 3; with no gap left it counts from the last one, and the cap keeps the
        // index within the floors.
        const int beyond = std::min(currentGap_.value_or(kGaps - 1) + 1, kRunFloors - 1);
        common::moveXY({.obj = posture.group,
                        .y = posture.group->y - 400,
                        .dur = 220,
                        .ease = easing::outQuad,
                        .transIndex = Posture::moveYTransIndex,
                        .func = [this, &posture, beyond] {
                            // The curtain starts to close 1100 ms after the top of the leap, when
                            // the fall (500 ms of waiting, 1000 of falling) still has 400 ms to
                            // go. The sideways drift of 1250 ms is over by then, at about 1320 ms,
                            // so the x that picks the checkpoint has come to rest.
                            levelTimer_ = level_.runtime.timers().after(1100, [this] { restartFromCheckpoint(); });
                            common::moveXY({.obj = posture.group,
                                            .y = course_.standY[beyond],
                                            .dur = 1000,
                                            .del = 500,
                                            .ease = easing::inQuad,
                                            .transIndex = Posture::moveYTransIndex});
                        }});
    } else {
        burnTopGranny(posture, {.onComplete = [this](Posture&) { restartFromCheckpoint(); }});
        if (!wasJumping && posture.shadow) {
            const auto shadow = posture.shadow->obj;
            // The shadow moves in the scaled space of her group, so the hop of 130 is divided by
            // the scale: at an xScale of -0.5 it is 260. The absolute value keeps the shift
            // downward when she is mirrored. It cancels her hop, and the shadow stays on the
            // floor.
            const double down = 130 / std::abs(posture.group->xScale);
            common::moveXY({.obj = shadow,
                            .y = shadow->y + down,
                            .dur = 150,
                            .ease = easing::outQuad,
                            .transIndex = PostureShadow::moveTransIndex,
                            .func = [shadow, down] {
                                common::moveXY({.obj = shadow,
                                                .y = shadow->y - down,
                                                .dur = 150,
                                                .ease = easing::inQuad,
                                                .transIndex = PostureShadow::moveTransIndex});
                            }});
            common::moveXY({.obj = posture.group,
                            .y = posture.group->y - 130,
                            .dur = 150,
                            .ease = easing::outQuad,
                            .transIndex = Posture::moveYTransIndex,
                            .func = [&posture] {
                                common::moveXY({.obj = posture.group,
                                                .y = posture.group->y + 130,
                                                .dur = 150,
                                                .ease = easing::inQuad,
                                                .transIndex = Posture::moveYTransIndex});
                            }});
        }
    }
    // Two flames, the first sent behind her and the second left in front, so that she stands
    // inside the fire. They are kept in flames_ because the restart has to remove them.
    for (int i = 0; i < 2; ++i) {
        const auto flames = posture.group->add<Emitter>("js_bikouti.json", Emitter::Space::Parent);
        flames->setPosition({-30, -480});
        if (i == 0) flames->toBack();
        flames_.push_back(flames);
    }
}

void LavaRun::restartFromCheckpoint() {
    // Floors are numbered from 1 here, while the arrays and currentGap_ count from 0. Checkpoint 3
    // therefore stands at floorMarks[2] and faces the gap with index 2.
    const int reached = floorReached(course_.floorMarks, course_.gaps, runnerX());
    const int checkpoint = checkpointFor(reached);
    fade_ = handOver_.curtain.hide({.onComplete = [this, reached, checkpoint] {
        for (const Ref<Emitter>& flames : flames_)
            flames->removeSelf();
        flames_.clear();
        Posture& posture = runner();
        posture.toggleBurn(false);
        posture.setExpression();
        if (posture.shadow) posture.shadow->reset();
        posture.group->transitions.cancelAll();
        posture.group->setPosition({course_.floorMarks[checkpoint - 1] + 50, course_.standY[checkpoint - 1]});
        // Behind the curtain she takes up her idle at once, without easing out of the burn.
        posture.player().doRandomIdleAnim(posture, {.skipTransition = true});
        // She may have burnt in mid-jump: she stands again, and so does her body.
        setGrannyBody(0);
        // Raised for this one move, so that the view cuts to the checkpoint behind the curtain,
        // and lowered before the view is set to follow her again.
        view_.snapWhenFocused = true;
        view_.toPoint(posture.group->x + kFocusOffX, 0);
        view_.snapWhenFocused = false;
        view_.setFocus(std::make_shared<CameraFocus>(CameraFocus{.obj = posture.group, .cameraFocusOffX = kFocusOffX}));
        currentGap_ = checkpoint - 1;
        view_.stopShake();
        level_.levelGr->rotation = 0;
        // Gaps from the checkpoint up to the floor she reached must be crossed anew: with
        // checkpoint 3 and floor 5 these are indexes 2, 3 and 4. Left at Passed, a gap would no
        // longer stop her at its edge. The cap is for the last floor, which has no gap after it.
        for (int gap = checkpoint; gap <= std::min(reached, kGaps); ++gap) {
            course_.gaps[gap - 1].state = GapState::None;
            resetColumn(columns_[gap - 1], true);
        }
        for (Fireball& fireball : fireballs_) {
            if (fireball.start.x > course_.floorMarks[checkpoint - 1]) resetFireball(fireball, true);
        }
        fade_ = handOver_.curtain.show({.onStart = [this] { lava_->updateOnRestart(); },
                                        .onComplete =
                                            [this] {
                                                // She may have burnt while waiting at an edge, where
                                                // gapProgress had forbidden running. State follows
                                                // last, so neither steering nor contacts work until
                                                // the curtain is fully open.
                                                runAllowed_ = true;
                                                state_ = RunState::Normal;
                                            }});
    }});
}

}  // namespace romp::cave
