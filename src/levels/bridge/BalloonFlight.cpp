/*
 * Takes the current pirate from the run over the bridge to the point where `onReachedEnd_` takes
 * over. `showBridgeMain` places the crew and starts the run, `liftOff` shows the demonstration
 * rises, and then `onFrame` drifts him along while taps lift him and he sinks in between. A burst
 * leads through `restartFlight` and the curtain to `resumeFromCheckpoint`. `flow_.state` selects
 * what a frame does, and `flow_` also holds the pending timer, which `startRun`, `liftOff` and
 * `stopForLanding` cancel first. `createTapCatcher` has to run before the others, since
 * `enableTaps` uses the catcher unchecked.
 */
#include "levels/bridge/BalloonFlight.h"

#include "characters/actions.h"
#include "game/HelpHand.h"
#include "levels/bridge/depth.h"
#include "levels/bridge/rules.h"
#include "platform/Runtime.h"
#include "platform/display/Shapes.h"
#include "shell/GameData.h"
#include "toolkit/common/slots.h"

namespace romp::bridge {

namespace {

constexpr int kLastFrameCount = 10000;
constexpr double kFocusOffX = 550;
constexpr double kFocusOffY = -400;
constexpr double kLandingFocusOffY = -300;

constexpr double kFirstRunDelayMs = 100;
constexpr int kDemoRises = 3;
constexpr double kDemoGapMs = 800;
constexpr double kRiseSpeed = -350;  ///< units a second
constexpr double kGravity = 3724;    ///< units a second squared
constexpr double kPopGravityScale = 0.8;
// Added to the descent on each sinking frame, so the fall reaches `kSinkMost` after about fifty
// frames.
constexpr double kSinkStep = 0.2;
constexpr double kSinkMost = 10;
constexpr int kShrinkEveryFrames = 30;
// Each call of `onFrame` counts as this much time, whatever the real interval was.
constexpr double kTick = 1.0 / 30;
constexpr double kRestartCurtainDelayMs = 500;
constexpr double kBirdsReturnBeforeEnd = 1500;

}  // namespace

BalloonFlight::BalloonFlight(LevelContext& context, Stage& stage, Flow& flow, Crossings& crossings,
                             std::function<void()> onReachedEnd)
    : level_(context), stage_(stage), flow_(flow), crossings_(crossings), onReachedEnd_(std::move(onReachedEnd)) {
    // Passed as a question and not as a value, since the answer changes with the state during the
    // flight.
    flying_.isVulnerable = [this] { return flow_.state == LevelState::CharIsFlying; };
}

BalloonFlight::~BalloonFlight() {
    // The listener's callback holds a bare `this`. There is none to remove if `createTapCatcher`
    // was not called.
    if (swipe_) swipe_->removeSimpleSwipeListener();
}

void BalloonFlight::createTapCatcher() {
    const Screen& screen = stage_.screen;
    // Centred on the screen and ten units larger each way, so it reaches five beyond every edge.
    tapCatcher_ = Owned<Rectangle>(
        level_.levelGr->add<Rectangle>(screen.halfW, screen.halfH, screen.screenW + 10, screen.screenH + 10));
    tapCatcher_->alpha = 0;
    tapCatcher_->myName = "tapCatcher";
    // A tap and a swipe both end in `onTap`, which ignores the number that comes with them.
    swipe_ = controls::addSimpleSwipeListener(tapCatcher_.ref(), {.action = [this](double) { onTap(); },
                                                                  .timeOut = std::nullopt,
                                                                  .minDist = 30,
                                                                  .releaseOnMaxDist = true,
                                                                  .tapEnabled = true,
                                                                  .allowTouchesBelow = true});
    enableTaps(false);
}

// `onTap` checks the flag as well, so a touch that the listener still follows when taps are turned
// off lifts nothing.
void BalloonFlight::enableTaps(bool enable) {
    tapCatcher_->isHitTestable = enable;
    tapFlag_ = enable;
}

void BalloonFlight::showBridgeMain() {
    for (const CharacterType type : {CharacterType::Captain, CharacterType::Girl}) {
        for (Posture* posture : {&crossings_.pirateOf(type).right(), &crossings_.pirateOf(type).left()}) {
            posture->bannedIdleAnims = {"idle3_side_captain"};
            if (type == CharacterType::Captain) posture->bannedIdleAnims.push_back("fart_captain");
        }
    }
    flow_.state = LevelState::BridgeMain;
    focusOffY_ = kFocusOffY;
    // The bridge is shown again for later crossings, and a song that is still playing must not be
    // started a second time.
    if (level_.gameData.getMusicEnabled() && !stage_.sounds.isSoundPlaying("main_song"))
        stage_.sounds.playSound("main_song", {.loops = PlayParams::kForever, .fadeIn = 4000});
    stage_.cameraToStart(false);
    stage_.setBridgeVisible(true, crossings_.current->character.type);
    // Comes before `placeCrew`, which sets its depth against the current pirate.
    standing_.positionForChar(crossings_.current->character.type);
    standing_.setVisible(true);
    placeCrew();
    if (crossings_.crossingCount == 4) stage_.setCameraBounds(true);
    startRun(false);
}

void BalloonFlight::placeCrew() {
    for (Pirate& pirate : crossings_.crew) {
        if (&pirate == crossings_.current) {
            Posture& posture = pirate.character.setActive(Side::Right, {.noAffectBody = true});
            posture.group->setPosition(kRunStart);
            posture.group->isVisible = true;
            stage_.midGr->insert(posture.group);
            putBeside(standing_.group(), *posture.group, true);
        } else if (!pirate.hasMovedToBridge) {
            // Read before `setActive` changes it: a pirate who already faces right keeps his idle
            // animation, and one who has just been turned needs a new one.
            const bool wasOn = pirate.character.activeSide() == Side::Right;
            Posture& posture = pirate.character.setActive(Side::Right, {.noAffectBody = true});
            if (!wasOn) posture.idleAnim();
            posture.group->setPosition(pirate.row.waitingSpot);
            posture.group->isVisible = true;
            // A larger y is lower on the screen and so nearer to the viewer, which puts these
            // pirates in the front group and the rest at the back, next to the bridge.
            if (pirate.row.waitingSpot.y > 200) {
                stage_.frontGr->insert(posture.group);
            } else {
                stage_.backGr->insert(posture.group);
                putBeside(*posture.group, *stage_.bridge, false);
            }
        }
    }
    crossings_.placeCrossedCrew(false);
}

void BalloonFlight::leaveBridgeMain() {
    stage_.setBridgeVisible(false);
    stage_.cameraToStart(true);
    birds_.stop();
}

// `focus_` is kept after it is handed to the view, so that `liftOff` and `stopForLanding` can
// shift the offset later. The snap flag is set for this one change of focus and cleared at once.
void BalloonFlight::focusOn(Posture& posture, bool snap) {
    // With its offsets from the start, so that a snap lands where the view then stays.
    focus_ = std::make_shared<CameraFocus>(
        CameraFocus{.obj = posture.group, .cameraFocusOffX = kFocusOffX, .cameraFocusOffY = focusOffY_});
    stage_.view.snapWhenFocused = snap;
    stage_.view.setFocus(focus_);
    stage_.view.snapWhenFocused = false;
}

Target BalloonFlight::target() const {
    return {.posture = crossings_.current->right(),
            .row = crossings_.current->row,
            .rising = activeAnim_ == Flight::MovesUp};
}

void BalloonFlight::startRun(bool restart) {
    flow_.cancelTimer();
    Posture& posture = crossings_.current->right();
    posture.skipRandomAnim = true;
    flow_.state = LevelState::CharJumpsOnBridge;
    // Without a focus the view stays at the start until `onFrame` sees the runner pass x 100 and
    // focuses on him.
    focus_ = nullptr;
    const auto run = [this] {
        runOnBridge(crossings_.current->character, {.side = Side::Right, .onComplete = [this] { liftOff(); }});
    };
    // A restart runs at once, since the curtain has already covered the pause.
    if (restart) {
        run();
    } else {
        flow_.arm(level_.runtime.timers().after(kFirstRunDelayMs, run));
    }
}

void BalloonFlight::liftOff() {
    flow_.cancelTimer();
    fallSpeed_ = 0;
    velocityY_ = 0;
    gravityScale_ = 0;
    Posture& posture = crossings_.current->right();
    putBeside(standing_.group(), *posture.group, false);
    // Moves the height that the run left on the inner group over to the outer one, which the
    // flight moves and measures. With an inner y of -50 at scale 0.5 the outer group goes up by 25
    // and the inner one returns to 0, so the pirate does not jump. The focus offset becomes -375
    // in place of -400, so the view does not jump either.
    const double y0 = posture.inside->y;
    posture.inside->y = 0;
    posture.group->y += y0 * posture.group->yScale;
    focusOffY_ = kFocusOffY - y0 * posture.group->yScale;
    if (focus_) focus_->cameraFocusOffY = focusOffY_;

    const auto anim =
        balloonLiftOff(crossings_.current->character,
                       {.side = Side::Right, .onComplete = [this] {
                            balloonIdleFly(crossings_.current->character, {.side = Side::Right, .loops = kLoopForever});
                            flow_.state = LevelState::CharIsFlying;
                            canFall_ = false;
                            // While this is set, the end of a rise leaves the taps off.
                            isInTutorial_ = true;
                            auto count = std::make_shared<int>(0);
                            flow_.arm(level_.runtime.timers().every(
                                kDemoGapMs,
                                [this, count] {
                                    const int n = ++*count;
                                    // The tutorial ends before the last rise is ordered, so that
                                    // the end of that rise turns the taps on. The pirate and the
                                    // balloon's body come to the front together, and the birds set
                                    // out now.
                                    if (n == kDemoRises) {
                                        isInTutorial_ = false;
                                        stage_.frontGr->insert(crossings_.current->right().group);
                                        stage_.frontGr->insert(flying_.bodyObj().shared_from_this());
                                        birds_.start(crossings_.crossingRow(), target());
                                    }
                                    balloonUp(n);
                                    crossings_.hint = level_.helpHand.startHelp({.x = stage_.screen.halfW + 200,
                                                                                 .y = stage_.screen.halfH - 200,
                                                                                 .firstDelay = 0,
                                                                                 .loops = 1,
                                                                                 .group = level_.levelGr.get()});
                                },
                                kDemoRises));
                        }});
    // The hand closes on the ribbon during the lift-off, and draws the balloon to it.
    flying_.reset(0);
    // The grab hangs on frames of the lift-off, so it needs an animation to attach to.
    if (anim) {
        anim->addCustomEvent(crossings_.current->row.grabFrame, [this] {
            flying_.grab(crossings_.current->right(), standing_.group());
            standing_.setVisible(false);
        });
        anim->addCustomEvent(5, [this] { flying_.toHand(crossings_.current->right(), crossings_.current->row, true); });
    }
    stage_.view.snapWhenFocused = false;
}

void BalloonFlight::onTap() {
    if (tapFlag_) balloonUp(std::nullopt);
}

void BalloonFlight::balloonUp(std::optional<int> autoTimes, bool restart) {
    Posture& posture = crossings_.current->right();
    // Up is towards smaller y. A rise under way is not renewed, and at the upper limit there is no
    // room for another.
    if (activeAnim_ == Flight::MovesUp || posture.group->y <= crossings_.current->row.flyLimitYmin) return;
    activeAnim_ = Flight::MovesUp;
    enableTaps(false);
    canFall_ = false;
    // Set and not added, so each rise starts with the same push, however fast he was sinking.
    velocityY_ = kRiseSpeed;
    const double present = flying_.main().xScale;
    // Grows by a tenth up to the limit: with a limit of 1.2, a scale of 1 goes to 1.1, and 1.18
    // goes to 1.2. The second gain is below 0.05, so that rise makes no balloon sound.
    const double grown = std::min(present * 1.1, flying_.maxScale());
    flying_.resizeTo(grown, 1000, true);
    balloonMovesUp(crossings_.current->character, {.side = Side::Right,
                                                   .skipTransitions = restart,
                                                   .skipBalloonSound = grown - present < 0.05,
                                                   .autoTimes = autoTimes,
                                                   .onComplete = [this] {
                                                       activeAnim_ = Flight::IdleFly;
                                                       balloonIdleFly(crossings_.current->character,
                                                                      {.side = Side::Right, .skipSound = true});
                                                       if (!isInTutorial_ && !tapFlag_) enableTaps(true);
                                                       // The next `flyStep` sees this and begins the
                                                       // descent.
                                                       canFall_ = true;
                                                       common::cancelTrans(flying_.main().shared_from_this(), 1);
                                                   }});
}

// One frame of free flight: a fixed drift to the right, then either the descent or the check
// against the upper limit. The rise itself is done in `onFrame` through `velocityY_`.
void BalloonFlight::flyStep() {
    Posture& posture = crossings_.current->right();
    Group& group = *posture.group;
    group.x += kDrift;
    if (canFall_) {
        // The first sinking frame after a rise starts the speed from zero again, so each descent
        // begins gently: 0.2, then 0.4, then 0.6 units a frame.
        if (activeAnim_ != Flight::MovesDown) {
            fallSpeed_ = 0;
            activeAnim_ = Flight::MovesDown;
            balloonMovesDown(crossings_.current->character, {.side = Side::Right, .loops = 100});
        }
        double descent = kSinkMost;
        if (fallSpeed_ < kSinkMost) {
            fallSpeed_ += kSinkStep;
            descent = fallSpeed_;
        }
        if (group.y < crossings_.current->row.flyLimitYmax) {
            group.y += descent;
            // The balloon loses a tenth of its scale on each such frame and stops at the smallest
            // size, so a long descent shows in its size.
            if (frameCount_ % kShrinkEveryFrames == 0)
                flying_.resizeTo(std::max(flying_.main().xScale * 0.9, flying_.minScale()), 900, false);
        } else {
            // He has sunk to the lower limit without a bird. The state is no longer flying, so the
            // body is not placed again.
            popBalloon(nullptr);
            return;
        }
    } else if (group.y <= crossings_.current->row.flyLimitYmin) {
        // Stops the push at the upper limit, though the animation of the rise plays on to its end.
        velocityY_ = 0;
    }
    flying_.placeBody(posture);
}

void BalloonFlight::onBirdTouch(DisplayObject& bird) {
    // Several touches within a moment end in one pop, outside the physics step.
    const auto hit = bird.shared_from_this();
    flow_.arm(level_.runtime.timers().after(5, [this, hit] { popBalloon(hit.get()); }));
}

// `bird` is null when the balloon gave out at the lower limit: it then deflates, and no bird is
// frightened. Gravity, switched off in flight, now pulls the pirate down until `onFrame` finds him
// at that limit. In the case without a bird he is there already, so the restart follows in the
// same frame.
void BalloonFlight::popBalloon(DisplayObject* bird) {
    flow_.state = LevelState::PopBalloon;
    enableTaps(false);
    velocityY_ = 0;
    gravityScale_ = kPopGravityScale;
    activeAnim_ = Flight::Burst;
    balloonBurst(crossings_.current->character, {.side = Side::Right, .loops = 2});
    if (bird) {
        flying_.pop();
        birds_.frighten(*bird);
    } else {
        flying_.totalDeflate(crossings_.current->right());
    }
}

void BalloonFlight::restartFlight() {
    ++crossings_.restartCount;
    // Leaving `PopBalloon` keeps `onFrame` from ordering a second restart while he falls on behind
    // the closing curtain.
    flow_.state = LevelState::Restart;
    activeAnim_ = Flight::None;
    fade_ = crossings_.curtain->hide(
        {.delay = kRestartCurtainDelayMs, .dur = kCurtainMs, .onComplete = [this] { resumeFromCheckpoint(); }});
}

// Runs once the curtain has closed, so the jumps of pirate and camera are not seen. Speed and
// gravity are cleared first, or the fall would carry on from the new place.
void BalloonFlight::resumeFromCheckpoint() {
    for (Pirate& pirate : crossings_.crew)
        pirate.character.setExpression(Expression::Neutral, {.skipSound = true});
    Posture& posture = crossings_.current->right();
    common::cancelAllTrans(posture.group);
    stage_.removeClouds(false);
    // Taken from where he fell, so it has to come before his group is moved.
    const int checkpoint = checkpointFor(posture.group->x);
    gravityScale_ = 0;
    velocityY_ = 0;
    flying_.reset(checkpoint);
    birds_.stop();
    if (checkpoint == 0) {
        // Back to the bridge, for a new run and a new lift-off.
        stage_.midGr->insert(posture.group);
        standing_.positionForChar(crossings_.current->character.type);
        putBeside(standing_.group(), *posture.group, true);
        standing_.setVisible(true);
        posture.stopAnim();
        posture.idleAnim();
        stage_.cameraToStart(true);
        posture.group->setPosition(kRunStart);
        startRun(true);
    } else {
        // A popped balloon has to be put back in his hand without the lift-off, whose animation
        // does this otherwise.
        if (!flying_.isInHand) {
            flying_.grab(posture, standing_.group());
            flying_.toHand(posture, crossings_.current->row, false);
            standing_.setVisible(false);
        }
        // Checkpoint 0 stands for the bridge, so checkpoint 1 is the first entry of the table.
        posture.group->setPosition({kCheckpoints[checkpoint - 1], kRunStart.y});
        focusOn(posture, true);
        flow_.state = LevelState::CharIsFlying;
        birds_.start(crossings_.crossingRow(), target());
        // The taps have been off since the burst, and come back when this rise completes.
        balloonUp(std::nullopt, true);
    }
    crossings_.curtain->showContent({.dur = kCurtainMs});
}

void BalloonFlight::stopForLanding() {
    birds_.makeHarmless();
    // A bird's touch may have a pop waiting on the timer, which must not burst the balloon during
    // the landing.
    flow_.cancelTimer();
    enableTaps(false);
    canFall_ = false;
    velocityY_ = 0;
    Posture& posture = crossings_.current->right();
    focusOffY_ = kLandingFocusOffY;
    if (focus_) focus_->cameraFocusOffY = focusOffY_;
    // Lifts the body far above the pirate, out of reach of what flies near him.
    flying_.bodyObj().y = posture.group->y - 3000;
}

void BalloonFlight::letGo() {
    flying_.letGo();
    activeAnim_ = Flight::None;
}

void BalloonFlight::onFrame() {
    // Runs from 1 to 10000 and begins again at 1. As 10000 is not a multiple of 30, the shrink
    // after a wrap comes 40 frames after the last one, at 9990 and then at 30.
    frameCount_ = frameCount_ % kLastFrameCount + 1;
    const LevelState state = flow_.state;
    if (!crossings_.current) {
        // After the last landing the birds fly on off the screen.
        if (birds_.isFlying()) birds_.move(nullptr);
        return;
    }
    Posture& posture = crossings_.current->right();
    Group& group = *posture.group;

    // The rise's push dies away, and a pirate without a balloon falls.
    if (state == LevelState::CharIsFlying || state == LevelState::PopBalloon || state == LevelState::Restart) {
        // In flight the gravity scale is 0, so only the division slows the rise: a push of -350
        // becomes about -339 and moves him some 11 units up in the first frame. After a burst,
        // gravity adds about 99 to the speed per frame before the division.
        velocityY_ += kGravity * gravityScale_ * kTick;
        velocityY_ /= 1 + kTick;
        group.y += velocityY_ * kTick;
    }
    if (state == LevelState::CharJumpsOnBridge || state == LevelState::CharIsFlying ||
        state == LevelState::PopBalloon || state == LevelState::CharNearEndBridge)
        stage_.applyCloudsRule(group.x);
    if (state == LevelState::CharJumpsOnBridge && (!focus_ || focus_->obj != posture.group) && group.x > 100)
        focusOn(posture, false);
    if (state == LevelState::CharIsFlying) {
        if (group.x < kFlightEndX) {
            flyStep();
        } else {
            // Comes again on the next frame unless the callback moves the state on from
            // `CharIsFlying`.
            onReachedEnd_();
        }
    }
    // Reads the state afresh and not the copy from above, since `flyStep` may just have burst the
    // balloon.
    if (flow_.state == LevelState::PopBalloon && group.y >= crossings_.current->row.flyLimitYmax) restartFlight();
    // `current` is checked again because `onReachedEnd_` may have changed it during this frame.
    if (birds_.isFlying() && crossings_.current) {
        // Birds that leave the screen come round again, but not over the last stretch.
        const bool mayReturn = flow_.state == LevelState::CharIsFlying && kFlightEndX - group.x > kBirdsReturnBeforeEnd;
        const Target aim = target();
        birds_.move(mayReturn ? &aim : nullptr);
    }
    // Last, so that the balloon turns with the position the pirate has reached in this frame.
    if (flying_.isInHand && crossings_.current) flying_.updateRotWhileInArm(crossings_.current->right());
}

}  // namespace romp::bridge
