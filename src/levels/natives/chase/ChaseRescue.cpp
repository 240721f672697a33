/*
 * Plays out the end of the chase: the natives close in on the camera focus, brake, turn, flee left
 * from the granny and end in a fight cloud. The frame methods move the natives and the focus and,
 * once their condition is met, set state_ to hand over to the next stage. Speeds are signed, so a
 * negative nativesSpeed_ means running left, while grannySpeed_ is kept as a positive amount.
 * After the catch, curtain callbacks take over from frame counting: the cast is put in place while
 * the content is hidden, and the gem is collected once it shows again.
 */
#include "levels/natives/chase/Chase.h"

#include <algorithm>
#include <cmath>

#include "characters/actions/cheers.h"
#include "characters/actions/granny.h"
#include "characters/actions/moving.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "levels/natives/chase/chaseMeasures.h"
#include "shell/GameData.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/maths.h"

namespace romp::natives {

// The granny's rescue.

void Chase::keepFocus() {
    focusRect_->x = nativesGr_->x + distFromNatives_;
}

// Starts when chaseFrame finds the girl far enough past the last rock. The pirates gain speed with
// frame_ while the focus loses one unit of speed a frame until it stands still, so the natives, at
// a steady speed, come up to it.
void Chase::runToGrannyFrame() {
    playChaseSong();
    nativesGr_->x += nativesSpeed_;
    girl().runSpeed = kBaseSpeed + frame_ / 1.5;
    dufus().runSpeed = girlRight().group->x - dufusRight().group->x > kFar ? girl().runSpeed * 1.1 : girl().runSpeed;
    focusRect_->x += std::max(0.0, kBaseSpeed - frame_);
    if (nativesGr_->x >= focusRect_->x - 500) {
        // Taken from where both stand at this moment, so that keepFocus carries on in the next
        // stage without a jump of the camera.
        distFromNatives_ = focusRect_->x - nativesGr_->x;
        state_ = ChaseState::NativesRunToGranny;
        view_.damping = 15;
        focus_->cameraFocusOffX = 0;
        frame_ = 0;
        nativesSpeed_ = kBaseSpeed;
        switchDirX_ = std::min(nativesGr_->x + 1500, maxX_);
    }
    // Keeps the natives from dropping too far behind the picture: with the nose 400 left of the
    // edge they are moved on by 200, the amount that brings it to 200 outside.
    if (noseOnScreen() < screen_.leftEdge - 250) nativesGr_->x += screen_.leftEdge - 200 - noseOnScreen();
}

void Chase::nativesRunToGrannyFrame() {
    nativesGr_->x += nativesSpeed_;
    keepFocus();
    if (nativesGr_->x <= switchDirX_) return;
    state_ = ChaseState::NativesRunBack;
    frame_ = 0;
    for (Character* runner : {&girl(), &dufus()}) {
        Posture& right = runner->right();
        right.skipRandomAnim = true;
        stopRun(*runner, {.side = Side::Right});
        // finishChase shows the pirates again, after the curtain has come down.
        right.group->alpha = 0;
    }
    if (!grannySongStarted_) {
        grannySongStarted_ = true;
        jungle_.sounds.stopSound("natives_chase");
        jungle_.sounds.playSound("granny_chase");
    }
}

// Braking takes 0.65 of the speed each frame until it is below 1; the natives then stand on a
// fixed frame, flip when frame_ reaches 5 and speed up to the left. At 1.1 a frame, the speed goes
// from -1 past -60 in 43 steps, and the frame after that brings in the granny.
void Chase::nativesRunBackFrame() {
    const bool facingRight = nativesGr_->xScale > 0;
    if (facingRight && nativesSpeed_ > 1) {
        nativesSpeed_ *= 0.65;
        // The focus distance follows the speed, so the camera swings over from one side of the
        // natives to the other as they brake and set off again, instead of jumping when they flip.
        distFromNatives_ = common::twoDistMatch(nativesSpeed_, 1, 30, 0, 500);
    } else if (facingRight && nativesSpeed_ < 1 && nativesSpeed_ != 0) {
        frame_ = 0;
        nativesSpeed_ = 0;
        sprite_->pause();
        sprite_->setFrame(2);
    } else if (nativesSpeed_ == 0) {
        if (frame_ == 5) {
            sprite_->play();
            nativesGr_->xScale = -nativesGr_->xScale;
            fishEmitter_->stop();
            frame_ = 0;
            // Speeding up is done by multiplying, which would get nowhere from zero, so the run
            // back needs this small push to the left.
            nativesSpeed_ = -1;
        }
    } else if (!facingRight && nativesSpeed_ > -60) {
        nativesSpeed_ *= 1.1;
        distFromNatives_ = common::twoDistMatch(nativesSpeed_, -60, -1, -500, 0);
    } else {
        state_ = ChaseState::GrannyRun;
        frame_ = 0;
        // Lifts the ban on an idle animation that startChase set for both of the girl's postures.
        for (Posture* posture : {&girl().right(), &girl().left()})
            posture->bannedIdleAnims.clear();
        Posture& granny = granny_->left();
        granny.group->alpha = 1;
        // Half her width plus 100 puts the granny wholly outside the right edge. The result is
        // turned into the coordinates of the natives' parent, where her x is later compared with
        // theirs.
        const double entry = screen_.rightEdge + common::ws(granny.group) / 2 + 100;
        granny.group->x = nativesGr_->parent()->contentToLocal({entry, 0}).x;
        granny.group->y = kNativesY;
        run(*granny_, {.side = Side::Left, .club = true});
        grannyDust_ = granny.group->add<Emitter>("js_dust_granny.json", Emitter::Space::Parent);
        grannyDust_->setPosition({-60, 0});
        grannyDust_->alpha = 0.7;
        grannyDust_->scale(0.4);
        // Her first face comes as she comes in.
        grannyFaces();
    }
    nativesGr_->x += nativesSpeed_;
    keepFocus();
}

void Chase::grannyFaces() {
    if (frame_ % 50 != 0) return;
    static constexpr Expression kFaces[] = {Expression::Burn, Expression::Scared, Expression::Angry, Expression::Sad};
    granny_->setExpression(runtime_.random().pick(kFaces), {.side = ExprSide::Active, .skipSound = true});
}

// Sets the granny's speed afresh each frame as a share of the natives' speed, so the gap stays
// lively without closing too soon. With the natives at 60 and a gap of 1000, she runs at 48 on
// frame 220, at 72 on frame 320 and at 63 outside the listed spans.
void Chase::grannyRunFrame() {
    grannyFaces();
    nativesGr_->x += nativesSpeed_;
    keepFocus();
    if (focus_->cameraFocusOffX < screen_.fullW / 9) focus_->cameraFocusOffX += 10;
    const double grannyX = granny_->left().group->x;
    const double gap = std::abs(grannyX - nativesGr_->x);
    const double theirs = std::abs(nativesSpeed_);
    // grannyCatchIndex_ counts rocks from 1. She runs left, so a smaller x means that she has
    // passed the rock where the catch may begin.
    if (grannyX < obstacles_[grannyCatchIndex_ - 1].obj->x) {
        if (gap > 300) {
            grannySpeed_ = theirs * 1.1;
            // Both speeds are negative here, so the smaller one is the faster: the natives lose
            // one percent a frame but keep at least 45. The granny's 1.1 was taken from their
            // speed before this loss, so she gains on them.
            nativesSpeed_ = std::min(nativesSpeed_ * 0.99, -45.0);
            finTime_ = 0;
            focus_->cameraFocusOffX = 500;
        } else {
            state_ = ChaseState::GrannyCatch;
        }
    } else if (gap > 1200) {
        grannySpeed_ = theirs * 1.2;
    } else if (gap < 800) {
        grannySpeed_ = theirs;
    } else {
        const auto within = [this](int from, int to) { return frame_ > from && frame_ < to; };
        if (within(200, 240) || within(400, 440) || within(630, 700)) {
            grannySpeed_ = theirs * 0.8;
        } else if (within(300, 340) || within(500, 540) || within(870, 940)) {
            grannySpeed_ = theirs * 1.2;
        } else {
            grannySpeed_ = theirs * 1.05;
        }
    }
    granny_->runSpeed = grannySpeed_;
}

void Chase::grannyCatchFrame() {
    grannyFaces();
    ++finTime_;
    nativesGr_->x += nativesSpeed_;
    Posture& granny = granny_->left();
    // Once the beating starts, her x is moved here by hand; the next line stops her from sliding
    // left past the natives.
    if (beatStarted_) granny.group->x -= grannySpeed_;
    granny.group->x = std::max(granny.group->x, nativesGr_->x);
    keepFocus();
    if (grannySpeed_ > 0.8 * kBaseSpeed) grannySpeed_ *= 0.95;
    granny_->runSpeed = grannySpeed_;
    // From here on the natives copy the granny's speed, so both slow down together and the gap no
    // longer grows.
    nativesSpeed_ = -grannySpeed_;
    if (finTime_ == 10) {
        // The flying things must be in the granny's group before they are launched, because launch
        // works in whatever group they are in at that time.
        cloud_->insertTo(*granny.group);
        cloud_->startFightCloud(*granny.group, *grannyDust_, false);
        nativesCloud_ = cloud_->startFightCloud(*nativesGr_, *dustEmitter_, true);
        beatStarted_ = true;
        grannyAttacks(*granny_, {.side = Side::Left, .loops = kLoopForever, .skipSound = true});
    }
    if (finTime_ == 20) jungle_.sounds.playSound("beating_funny", {.loops = PlayParams::kForever});
    if (finTime_ > 100) finishChase();
}

void Chase::finishChase() {
    state_ = ChaseState::FadeOutAfterNativesAreCaught;
    // The whole scene is rearranged in this callback because the content is hidden by then; none
    // of these jumps may be seen.
    jungle_.curtain->hideContent({.onComplete = life_.guard([this] {
        JungleSounds& sounds = jungle_.sounds;
        sounds.stopSound("beating_funny", {.fadeOut = 500});
        sounds.stopSound("granny_chase");
        sounds.stopSound("chase_song", {.fadeOut = 1000});
        jungle_.level.scene.startMapMusic();
        state_ = ChaseState::Completed;
        nativesSpeed_ = 0;
        sprite_->pause();
        nativesGr_->alpha = 0;

        girl().getActive().stopAnim();
        Posture& girlPosture = girl().setActive(Side::Left);
        girlPosture.group->alpha = 1;
        // Each pirate waits half a screen outside the final spot, the girl to the right and the
        // dufus to the left, so that collectGem can let them run in towards each other.
        girlPosture.group->setPosition({handOver_.girlAt.x + screen_.screenW / 2, handOver_.girlAt.y});
        girl().idleAnim();
        dufus().getActive().stopAnim();
        Posture& dufusPosture = dufus().setActive(Side::Right);
        dufusPosture.group->alpha = 1;
        dufusPosture.group->setPosition({handOver_.dufusAt.x - screen_.screenW / 2, handOver_.dufusAt.y});
        dufus().idleAnim();

        Posture& granny = granny_->left();
        granny.group->alpha = 0;
        granny.group->x -= 4 * screen_.screenW;
        granny.skipRandomAnim = true;
        granny.stopAnim();
        if (grannyDust_) grannyDust_->stop();
        cloud_->stop();
        if (nativesCloud_) nativesCloud_->stop();

        // Snapping is on just for this one move, so the camera is at the end point at once and
        // later moves are damped again.
        view_.snapWhenFocused = true;
        view_.toPoint(handOver_.cameraX, 0);
        view_.snapWhenFocused = false;
        frightTimer_.cancel();
        jungle_.curtain->showContent({.delay = 500, .dur = 1200, .onComplete = life_.guard([this] { collectGem(); })});
    })});
}

// The end of the level.

void Chase::collectGem() {
    state_ = ChaseState::CollectGem;
    LevelContext& level = jungle_.level;
    jungle_.sounds.stopSound("back_song");
    level.gameData.stepUnlockedLevel(level.description.place.id);
    for (Character* character : {&girl(), &dufus(), granny_})
        character->setExpression();
    run(girl(), {.toPoint = handOver_.girlAt.x, .stopsAll = true, .onComplete = [this] { cheerGemVictory(girl()); }});
    run(dufus(),
        {.toPoint = handOver_.dufusAt.x, .stopsAll = true, .onComplete = [this] {
             cheerGemVictory(dufus());
             LevelContext& level = jungle_.level;
             // The gem is collected when the dufus arrives. With no gem the sequence ends here,
             // without Won or onPuzzleComplete.
             if (!handOver_.gem) return;
             level.kit.collectObject({.obj = handOver_.gem,
                                      .type = CollectType::Gem,
                                      .levelGr = level.levelGr,
                                      .onComplete = life_.guard([this] {
                                          state_ = ChaseState::Won;
                                          // A review is asked for only after a fairly smooth game:
                                          // 36 misses and 5 catches still pass, 37 misses or 6
                                          // catches do not.
                                          const bool review = jungle_.missCount <= 36 && timesCaught_ <= 5;
                                          jungle_.level.scene.onPuzzleComplete({.del = 2000, .askForReview = review});
                                      })});
         }});
}

}  // namespace romp::natives
