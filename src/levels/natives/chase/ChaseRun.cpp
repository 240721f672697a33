/*
 * Runs the chase from the first sight of the natives to the last rock, and over again after each
 * catch. startChase sets the stage, introFrame waits until the dufus has come close to the girl,
 * and startChaseRun opens the run that chaseFrame then steers. A catch plays out under its own
 * state until the curtain is down, when restartChase puts everybody back and starts the run anew.
 * Positions, rock indexes and frame_ all have to be reset together there, since the frame methods
 * compare them with one another.
 */
#include "levels/natives/chase/Chase.h"

#include <algorithm>
#include <cmath>

#include "characters/actions/frights.h"
#include "characters/actions/laugh.h"
#include "characters/actions/moving.h"
#include "levels/natives/chase/chaseMeasures.h"
#include "toolkit/common/ordering.h"

namespace romp::natives {
namespace {

constexpr double kCatchDistance = 230;
constexpr double kGirlLane = 610;
constexpr double kDufusLane = 560;
// The run goes on this far past the last rock before the rescue begins.
constexpr double kEndPastLastRock = 1500;
constexpr double kCurtainDelayMs = 2800;
// The head start over the natives after a restart.
constexpr double kRestartBehind = 3000;

}  // namespace

// The run.

void Chase::startChase() {
    state_ = ChaseState::InitChase;
    frame_ = 0;
    playChaseSong(true);
    frightTimer_.cancel();
    for (Posture* posture : {&girl().right(), &girl().left()})
        posture->bannedIdleAnims = {"idle3_side_captain"};

    common::reorderGroup({.group = *obstacles_.back().obj->parent(),
                          .objToInsert = nativesGr_.ref(),
                          .type = common::Reorder::Aft,
                          .objReference = obstacles_.back().obj,
                          .skipXY = true});
    fishEmitter_ = nativesGr_->add<Emitter>("js_fish_natives.json", Emitter::Space::Parent);
    fishEmitter_->setPosition({0, -350});
    // Undoes the scale of the natives' group, so that the particles keep their own size.
    fishEmitter_->scale(1 / kNativesScale);
    dustEmitter_ = nativesGr_->add<Emitter>("js_dust_natives.json", Emitter::Space::Parent);
    dustEmitter_->setPosition({0, -50});
    dustEmitter_->scale(1 / kNativesScale);
    sprite_->play();
    nativesGr_->alpha = 1;

    grannySpeed_ = kBaseSpeed;
    Posture& granny = granny_->left();
    // The granny waits far beyond the last rock until nativesRunBackFrame places her at the edge
    // of the screen.
    granny.group->setPosition({obstacles_.back().obj->x + 5000, kNativesY});
    common::reorderGroup({.group = *nativesGr_->parent(),
                          .objToInsert = granny.group,
                          .type = common::Reorder::Aft,
                          .objReference = nativesGr_.ref(),
                          .skipXY = true});

    // Shared with the view and kept, because the rescue stages change its camera offset while it
    // is in use.
    focus_ = std::make_shared<CameraFocus>(CameraFocus{.obj = focusRect_.ref(), .cameraFocusOffX = 150});
    view_.snapWhenFocused = false;
    view_.damping = 15;
    view_.setFocus(focus_);
    // A test build goes straight to the run, which counts as a catch.
    if (jungle_.isTestBuild()) restartChase();
}

void Chase::startChaseRun(bool restart) {
    state_ = ChaseState::Chase;
    // The run begins by itself; the end of the girl's first successful jump hands it to the
    // player.
    autoRunning_ = true;
    frame_ = 0;
    runGirl(RunCause::AutoRun);
    // A ramp left over from an earlier run would go on lowering the damping set below.
    dampingRamp_.cancel();
    view_.snapWhenFocused = false;
    if (!restart) {
        view_.damping = 5;
        return;
    }
    // Six steps of 2.5 bring the damping from 20 down to 5 in a second and a half, the same value
    // that a first run starts with.
    view_.damping = 20;
    dampingRamp_ = runtime_.timers().every(
        250, [this] { view_.damping -= 2.5; }, 6);
}

void Chase::introFrame() {
    nativesGr_->x += nativesSpeed_;
    const double toDufus = std::abs(dufusX() - nativesGr_->x);
    if (toDufus <= 2.2 * screen_.halfW && !dufusInitiatedRun_) {
        dufusInitiatedRun_ = true;
        run(dufus(), {.side = Side::Right});
    }
    const double gap = girlX() - dufusX();
    if (gap < kSpacing * 1.4) {
        startChaseRun(false);
        return;
    }
    if (gap < kSpacing * 2.75 && girl().curAnimIsIdle()) scare(girl());
    const double speed = toDufus <= 3.1 * screen_.halfW ? 2 * kBaseSpeed : 1.4 * kBaseSpeed;
    // The focus moves up to the girl by a limited step and never past her, faster when the natives
    // are close to the dufus.
    if (girlX() - focusRect_->x > 20) focusRect_->x = std::min(girlX(), focusRect_->x + speed);
}

// The order of the checks matters: the end of the run is tested before the catch, so a girl past
// the finish can no longer be caught. While she is tripping the finish does not count, and the
// natives may still get her.
void Chase::chaseFrame() {
    const double lastRock = obstacles_.back().obj->x;
    if (girlRight().group->x > lastRock + kEndPastLastRock && girl().move() != Move::Trip) {
        state_ = ChaseState::RunToGranny;
        frame_ = 0;
        nativesSpeed_ = kBaseSpeed;
        hint_ = {};
        // Both must be running before the next stage, which only sets their run speeds.
        for (Character* runner : {&dufus(), &girl()}) {
            if (runner->move() != Move::Run) run(*runner, {.side = Side::Right, .stopsAll = true});
        }
        return;
    }
    focusRect_->x = girlRight().group->x;
    if (girlRight().group->x - nose() < kCatchDistance) {
        catchPirates();
        return;
    }
    if (runWish() == RunWish::Run && canControl(false)) {
        runGirl(RunCause::CheckFrame);
    } else if (runWish() == RunWish::Stop && girlRight().curAnim && girlRight().curAnim->stopOnSwipeEnd &&
               canControl(false)) {
        stopRun(girl(), {.side = Side::Right, .onComplete = [this] { girlFright(1); }});
    }
    // The natives' speed is worked out on every fourth frame and used unchanged in between.
    if (frame_ % 4 == 0) nativesSpeed();
    nativesGr_->x += nativesSpeed_;

    for (Character* runner : {&girl(), &dufus()}) {
        Posture& right = runner->right();
        const double lane = runner == &girl() ? kGirlLane : kDufusLane;
        // Brings a runner down to the lane by 2 a frame; the minimum stops at the lane itself, so
        // 609 becomes 610 and not 611 for the girl.
        if (runner->move() == Move::Run && right.group->y < lane) right.group->y = std::min(lane, right.group->y + 2);
        tripOnRock(*runner);
    }

    const Move dufusDoing = dufus().move();
    if (dufusDoing != Move::Run && dufusDoing != Move::Jump && dufusDoing != Move::Trip &&
        girlRight().group->x - dufusRight().group->x > kSpacing) {
        dufusCatchUp();
    } else if (dufusDoing == Move::Run) {
        if (ChaseObstacle* rock = nextRock(dufus());
            rock && rock->success && dufusRight().group->x > rock->obj->x - kAutoJump)
            jumpRock(dufus());
    }
}

void Chase::catchPirates() {
    state_ = ChaseState::CatchOnChase;
    frame_ = 0;
    glideSpeed_ = kBaseSpeed;
    hint_ = {};
    jumpHintTimer_.cancel();
    frightTimer_.cancel();
    // The delay leaves time for the fright and the flying things to be seen before the curtain
    // comes down.
    jungle_.curtain->hideContent({.delay = kCurtainDelayMs, .onComplete = life_.guard([this] { restartChase(); })});
    jungle_.sounds.playSound("beating_funny", {.loops = PlayParams::kForever});
    for (Character* runner : {&girl(), &dufus()}) {
        const Move doing = runner->move();
        if (doing == Move::Run || doing == Move::Trip || doing == Move::Jump) {
            const AnimAnswer stop = stopRun(
                *runner,
                {.side = Side::Right, .stopsAll = true, .onComplete = [this, runner] { caughtReaction(*runner); }});
            // If the stop was not accepted, the reaction is started directly instead of waiting
            // for its callback.
            if (!stop) caughtReaction(*runner);
        } else {
            caughtReaction(*runner);
        }
    }
    nativesCloud_ = cloud_->startFightCloud(*nativesGr_, *dustEmitter_, true);
}

// Plays two different reactions in a row. The first is a scare or a scream with equal chances; all
// copies of it are then removed and a laugh is added. After a scare the bag holds scream, scream,
// laugh, so a scream follows two times out of three. A laugh never comes first.
void Chase::caughtReaction(Character& character) {
    Random& random = runtime_.random();
    enum class Fright { Scare, Scream, Laugh };
    std::vector<Fright> bag{Fright::Scare, Fright::Scream, Fright::Scare, Fright::Scream};
    const auto shuffle = [&] {
        for (std::size_t i = bag.size(); i > 1; --i)
            std::swap(bag[i - 1], bag[random.between(0, static_cast<int>(i) - 1)]);
    };
    shuffle();
    const Fright first = bag.back();
    std::erase(bag, first);
    bag.push_back(Fright::Laugh);
    shuffle();
    const Fright second = bag.back();
    const bool isGirl = &character == &girl();
    const auto play = [this, &character, isGirl](Fright fright, PostureCallback then) {
        Random& random = runtime_.random();
        switch (fright) {
            case Fright::Scare:
                scare(character, {.side = Side::Left,
                                  .stopsAll = true,
                                  .skipTransition = true,
                                  .exprParams = {.resetTime = 5000},
                                  .onComplete = std::move(then)});
                break;
            case Fright::Scream: {
                // One scream in three of the dufus is an angry one: the scream leaves the face
                // alone and the angry expression is set afterwards.
                const bool angry = !isGirl && random.between(1, 3) == 1;
                scream(character, {.side = Side::Left,
                                   .type = random.between(1, 2) == 1 ? ScreamType::Normal : ScreamType::Up,
                                   .stopsAll = true,
                                   .skipTransition = true,
                                   .skipExpression = angry,
                                   .exprParams = {.resetTime = 5000},
                                   .onComplete = std::move(then)});
                if (angry) character.setExpression(Expression::Angry, {.resetTime = 5000});
                break;
            }
            case Fright::Laugh:
                if (isGirl) {
                    const LaughParams again{.side = Side::Left, .stopsAll = true, .skipTransition = true};
                    LaughParams first = again;
                    // The girl laughs twice; the second laugh carries no callback, which ends the
                    // chain.
                    first.onComplete = [&character, again] { laugh(character, again); };
                    laugh(character, first);
                } else {
                    character.setActive(Side::Left);
                    character.setExpression(Expression::Laugh);
                    then(character.left());
                }
                break;
        }
    };
    character.setActive(Side::Left);
    // play is copied into the callback because this method has long returned when the first
    // reaction ends.
    play(first, [play, second] { play(second, {}); });
}

// Called with the curtain down after a catch, or straight from startChase in a test build; both
// count in timesCaught_, which collectGem reads.
void Chase::restartChase() {
    ++timesCaught_;
    Posture& girlPosture = girl().setActive(Side::Right, {.doRandomAnim = true});
    girlPosture.group->x = girlStartX_;
    Posture& dufusPosture = dufus().setActive(Side::Right, {.doRandomAnim = true});
    // Exactly one spacing behind, so chaseFrame, which asks for more than that, does not make him
    // catch up at once.
    dufusPosture.group->x = girlStartX_ - kSpacing;
    dufus().runSpeed = kBaseSpeed;

    nativesGr_->x = girlStartX_ - kRestartBehind;
    nativesSpeed_ = kBaseSpeed;
    if (nativesCloud_) nativesCloud_->removeSelf();
    nativesCloud_ = nullptr;
    // The things thrown at the catch repeat without end and have to be stopped here.
    cloud_->stop();

    focusRect_->x = girlStartX_;
    // Makes the camera jump back to the start instead of gliding over the whole course.
    view_.snapWhenFocused = true;
    view_.setFocus(focus_);
    view_.snapWhenFocused = false;

    frame_ = 0;
    tripCount_ = 0;
    afterTrip_.reset();
    resetRocks();
    // The hints may come again only as long as the girl has not cleared the second rock.
    if (!jumpLearned_) swipeHintShown_ = jumpHintShown_ = false;
    startChaseRun(true);
    jungle_.curtain->showContent({.onComplete = life_.guard([this] {
        if (!jungle_.sounds.isSoundPlaying("natives_chase"))
            jungle_.sounds.playSound("natives_chase", {.loops = PlayParams::kForever});
        playChaseSong();
    })});
    jungle_.sounds.stopSound("beating_funny", {.fadeOut = 500});
}

}  // namespace romp::natives
