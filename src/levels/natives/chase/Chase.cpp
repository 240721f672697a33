#include "levels/natives/chase/Chase.h"

#include <algorithm>
#include <cmath>

#include "characters/Characters.h"
#include "characters/actions/cheers.h"
#include "characters/actions/frights.h"
#include "characters/actions/granny.h"
#include "characters/actions/laugh.h"
#include "characters/actions/leaps.h"
#include "characters/actions/moving.h"
#include "characters/actions/pointing.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "graphics/CommonGraphics.h"
#include "levels/natives/layout.h"
#include "shell/GameData.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/maths.h"
#include "toolkit/common/ordering.h"

namespace romp::natives {
namespace {

constexpr double kChaseCentreX = 5000;
constexpr double kNativesY = 680;
constexpr double kNativesScale = 1.5;
constexpr double kBaseSpeed = 30;
constexpr double kSpacing = 200;
constexpr double kFar = kSpacing * 1.3;
constexpr double kJumpNearest = 340;
constexpr double kJumpFarthest = 750;
constexpr double kAutoJump = 750 - 0.26 * 410;
constexpr double kJumpHintAt = 1.5 * kAutoJump;
constexpr double kJumpLength = 1150;
constexpr double kTripWindow = 180;
constexpr double kRunTrip = 340 - 100;
constexpr double kTripSlide = 1300;
constexpr int kTripEndFrame = 38;
constexpr double kCatchDistance = 230;
constexpr double kGirlLane = 610;
constexpr double kDufusLane = 560;
constexpr double kEndPastLastRock = 1500;
constexpr double kCurtainDelayMs = 2800;
constexpr double kRestartBehind = 3000;
constexpr double kRocks[] = {9300, 12500, 15480, 20310, 22700, 25330, 30300, 32850};
constexpr double kRockY = 560;

}  // namespace

Chase::Chase(Jungle& jungle)
    : jungle_(jungle),
      runtime_(jungle.runtime),
      screen_(jungle.screen),
      view_(jungle.camera.view()),
      chaseSheet_(runtime_, "s_natives_chase"),
      nativesSheet_(runtime_, "s_natives") {
    createNatives();
    cloud_.emplace(runtime_, nativesSheet_, *nativesGr_, jungle_.sounds);
    createRocks();
    createGranny();
}

Chase::~Chase() {
    hint_ = {};
    if (cloud_) cloud_->stop();
    girl().stopExprTimer();
    dufus().stopExprTimer();
    if (granny_) granny_->stopExprTimer();
}

double Chase::noseOnScreen() const {
    return nativesGr_->parent()->localToContent({nose(), 0}).x;
}

// Building, with the level.

void Chase::createNatives() {
    Group& front = *jungle_.frontGroup;
    nativesGr_ = front.addGroup();
    nativesGr_->myName = "chase_natives";
    sprite_ = chaseSheet_.createSprite(*nativesGr_, "nativesRun");
    sprite_->setAnchor(0.5, 1);
    sprite_->setSequence("nativesRun");
    halfW_ = common::ws(sprite_) / 2;
    nativesGr_->x = kChaseCentreX - 5500;
    nativesGr_->y = kNativesY;
    nativesGr_->scale(kNativesScale);
    nativesGr_->alpha = 0;
    maxX_ = jungle_.camera.rowWidth(Layer::Action) - screen_.halfW;

    focusRect_ = front.add<Rectangle>(nativesGr_->x, kNativesY, 100, 100);
    focusRect_->isVisible = false;
    focusRect_->myName = "chase_focus";
}

void Chase::createRocks() {
    Group& front = *jungle_.frontGroup;
    Random& random = runtime_.random();
    for (std::size_t i = 0; i < std::size(kRocks); ++i) {
        const bool kindA = i == 0 || random.between(1, 2) == 1;
        const Ref<Group> rock = front.addGroup({kRocks[i], kRockY});
        rock->myName = "chase_rock";
        const Ref<Group> inner = rock->addGroup();
        const auto shadow = jungle_.level.graphics.createShadowGraphic(*inner, {.alpha = 1});
        shadow->setPosition({20, kindA ? 150.0 : 118.0});
        shadow->scale(1.6 * (kindA ? 1.5 : 1.4), 1.6 * 1.1);
        // The shore's two heaps, grown over with the jungle's moss.
        const auto stone = jungle_.plantsSheet.createSingleObj(*inner, kindA ? "mossy_rock_5" : "mossy_rock_6");
        stone->setAnchor(0.5, 1);
        stone->y = 150;
        inner->scale(kindA ? 0.6 : 0.65, kindA ? 0.65 : 0.75);
        obstacles_.push_back({rock, false});
    }
    const int rocks = static_cast<int>(obstacles_.size());
    grannyCatchIndex_ = rocks - std::min(rocks, 4) + 1;
}

void Chase::createGranny() {
    granny_ = &jungle_.level.characters().create(
        CharacterType::Granny,
        {.side = Side::Left, .insertTo = jungle_.frontGroup, .at = {kLength + 30000, 0}, .from = From::Natives});
    granny_->setActive(Side::Left);
    granny_->left().group->alpha = 0;
    granny_->storePostureDepths();
}

// The hand-over.

void Chase::start(const ChaseStart& handOver) {
    if (started_) return;
    started_ = true;
    handOver_ = handOver;
    jungle_.walkEnabled = false;
    jungle_.level.helpHand.stopHelp();

    // The pirates run behind every rock.
    Group& rocks = *obstacles_.front().obj->parent();
    for (Character* runner : {&dufus(), &girl()}) {
        for (const auto& posture : runner->postures())
            common::reorderGroup(
                {.group = rocks, .objToInsert = posture->group, .objReference = obstacles_.front().obj});
        runner->runSpeed = kBaseSpeed;
    }
    nativesSpeed_ = kBaseSpeed;
    girlStartX_ = girlX();
    girl().storePostureDepths();
    girlNext_ = dufusNext_ = 1;

    // Just above the walk surface, which the steering made first: what has touch handling of its own, such as the
    // pouches, still takes its touches first.
    const double width = jungle_.camera.rowWidth(Layer::Action);
    swipeSurface_ = jungle_.backGroup->add<Rectangle>(width / 2, 0, width + screen_.screenW, screen_.screenH + 60);
    swipeSurface_->isVisible = false;
    swipeSurface_->isHitTestable = true;
    swipeSurface_->myName = "chase_swipe";
    jungle_.backGroup->insert(std::min(2, jungle_.backGroup->numChildren()), swipeSurface_.ref());
    swipe_ = controls::addSwipeListener(
        swipeSurface_.ref(),
        {.axisX = SwipeAxis{.sensitivity = 450, .steps = {0.001}, .instantSwitch = InstantSwitch::ToPositive},
         .axisY = SwipeAxis{.sensitivity = 250,
                            .steps = {0.1},
                            .instantSwitch = InstantSwitch::Always,
                            .fromStartEvent = FromStartEvent{.time = 300, .dist = -100}},
         .onStateChange = [this](const SwipeStateEvent& event) { onChaseSwipe(event); }});

    for (const char* song : {"back_song", "statue_song"}) {
        if (jungle_.sounds.isSoundPlaying(song)) jungle_.sounds.stopSound(song);
    }
    jungle_.sounds.stopLastForestSound();
    startChase();
}

void Chase::update() {
    if (!started_) return;
    ++frame_;
    switch (state_) {
        case ChaseState::InitChase: introFrame(); break;
        case ChaseState::Chase: chaseFrame(); break;
        case ChaseState::CatchOnChase: nativesGr_->x += std::max(0.0, glideSpeed_ - frame_ / 1.5); break;
        case ChaseState::RunToGranny: runToGrannyFrame(); break;
        case ChaseState::NativesRunToGranny: nativesRunToGrannyFrame(); break;
        case ChaseState::NativesRunBack: nativesRunBackFrame(); break;
        case ChaseState::GrannyRun: grannyRunFrame(); break;
        case ChaseState::GrannyCatch: grannyCatchFrame(); break;
        default: break;
    }
}

// The player's finger.

void Chase::onChaseSwipe(const SwipeStateEvent& event) {
    using Change = SwipeStateEvent::ChangeType;
    if (event.changeType == Change::Began) {
        runControl_ = RunControl::Run;
    } else if (event.changeType == Change::Ended) {
        runControl_ = RunControl::Stop;
    } else {
        if (event.xChangedStep && event.stepX > 1) runControl_ = RunControl::Run;
        if (event.stepY < -1 && event.yFromStartEventTriggered && canControl(true)) jumpRock(girl());
    }
}

bool Chase::canControl(bool yAxis, std::optional<RunControl> type, bool jumpCanStop) const {
    if (state_ != ChaseState::Chase || autoRunning_) return false;
    const Ref<Animation>& anim = girlRight().curAnim;
    if (!anim) return true;
    const Move doing = moveOf(anim);
    if (yAxis) return doing != Move::Jump && doing != Move::Trip;
    if (type.value_or(runControl_) == RunControl::Run)
        return doing != Move::Run && doing != Move::Trip && doing != Move::Jump;
    if (doing == Move::Jump) return jumpCanStop;
    if (doing == Move::Trip) return false;
    return doing == Move::Run && anim.get() != singleRun_;
}

void Chase::runGirl(RunCause cause, bool single) {
    girl().setActive(Side::Right);
    const AnimAnswer answer =
        run(girl(), {.side = Side::Right, .skipTransition = cause == RunCause::JumpEnd, .stopsAll = true});
    if (!swipeHintShown_) {
        swipeHintShown_ = true;
        hint_ = jungle_.level.helpHand.startHelp({.x = screen_.halfW - 350,
                                                  .y = screen_.halfH + 500,
                                                  .type = HelpType::Swipe,
                                                  .spd = 30,
                                                  .stayDur = 5000,
                                                  .firstDelay = 500,
                                                  .loops = 1,
                                                  .group = view_.group().get()});
    }
    if (!answer) return;
    if (cause != RunCause::AutoRun) answer->stopOnSwipeEnd = true;
    if (cause == RunCause::AutoRun) {
        const ChaseObstacle* rock = nextRock(girl());
        if (!rock) return;
        const double rockX = rock->obj->x;
        answer->addCustomEvent(Frames::all(), [this, rockX](Posture& posture) {
            if (posture.group->x >= rockX - kAutoJump) {
                jumpRock(girl());
            } else if (posture.group->x >= rockX - kJumpHintAt && !jumpHintShown_) {
                jumpHintShown_ = true;
                jumpHint();
            }
        });
    } else if (single) {
        singleRun_ = answer.curAnim.get();
        answer->addCustomEvent(15, [this] { singleRun_ = nullptr; });
    }
}

void Chase::hintFromHand(HelpParams params) {
    HelpHand& hand = jungle_.level.helpHand;
    const Point at = hand.getHelpHandPosition();
    params.x = at.x;
    params.y = at.y;
    if (params.finX) params.finX = at.x + *params.finX;
    params.type = HelpType::Swipe;
    params.firstDelay = 0;
    params.loops = 1;
    params.group = view_.group().get();
    hint_ = hand.startHelp(std::move(params));
}

void Chase::jumpHint() {
    // Up, down, and off to the right, each from where the hand has got to.
    hintFromHand({.subType = HelpDirection::Up, .stayDur = 5000});
    jumpHintTimer_ = runtime_.timers().after(500, [this] {
        hintFromHand({.subType = HelpDirection::Down, .stayDur = 100, .onLoopsEnded = life_.guard([this] {
                          hintFromHand({.finX = 150, .spd = 20, .stayDur = 700});
                      })});
    });
}

// Jumps, rocks and trips.

ChaseObstacle* Chase::nextRock(Character& runner) {
    const int next = nextObstacle(runner);
    if (next < 1 || next > static_cast<int>(obstacles_.size())) return nullptr;
    return &obstacles_[next - 1];
}

void Chase::jumpRock(Character& runner) {
    Posture& posture = runner.setActive(Side::Right);
    const Animation* before = posture.curAnim.get();
    const bool running = moveOf(before) == Move::Run;
    const AnimAnswer answer =
        jump(runner, {.side = Side::Right,
                      .startFr = running ? std::nullopt : std::optional<int>(5),
                      .dist = kJumpLength,
                      .onComplete = [this, &runner](Posture& landed) { onLanding(runner, landed); }});
    if (!answer || posture.curAnim.get() == before) return;
    const bool isGirl = &runner == &girl();
    bool success = false;
    if (ChaseObstacle* rock = nextRock(runner)) {
        const double gap = rock->obj->x - posture.group->x;
        if (autoRunning_ || (gap >= kJumpNearest && gap <= kJumpFarthest)) {
            passRock(runner, true);
            success = true;
        }
    } else {
        success = true;
    }
    Animation& anim = *answer.curAnim;
    if (isGirl && success) {
        anim.addCustomEvent(anim.endFr - 1, [this] {
            if (state_ != ChaseState::Chase) return;
            autoRunning_ = false;
            if (runControl_ == RunControl::Stop && canControl(false, RunControl::Stop, true))
                runGirl(RunCause::JumpEnd, true);
        });
    } else if (isGirl) {
        anim.addCustomEvent(Frames::all(), [this, &anim](Posture& jumper) {
            if (state_ != ChaseState::Chase) return;
            ChaseObstacle* rock = nextRock(girl());
            if (rock && std::abs(jumper.group->x - rock->obj->x) < kTripWindow) {
                tripGirl(kTripSlide, true);
                passRock(girl());
            } else if (anim.frame == 25) {
                runGirl(RunCause::JumpEnd, runControl_ != RunControl::Run);
            }
        });
    } else {
        anim.addCustomEvent(25, [this] {
            if (state_ != ChaseState::Chase) return;
            if (!girlRight().curAnim || girl().move() != Move::Run)
                stopRun(dufus(), {.side = Side::Right, .startFr = 20, .skipTransition = true, .stopsAll = true});
        });
    }
}

void Chase::onLanding(Character& runner, Posture& posture) {
    if (state_ != ChaseState::Chase) return;
    if (ChaseObstacle* rock = nextRock(runner); rock && posture.group->x > rock->obj->x) {
        runtime_.log().note("Safety check activated in function jump");
        passRock(runner, true);
    }
    if (&runner == &girl()) {
        runGirl(RunCause::JumpEnd, runControl_ == RunControl::Stop);
    } else if (girl().move() == Move::Run && girlRight().group->x - posture.group->x > kSpacing) {
        dufusCatchUp();
    }
}

void Chase::passRock(Character& runner, bool success) {
    if (state_ != ChaseState::Chase && state_ != ChaseState::Init && state_ != ChaseState::InitChase) return;
    const bool isGirl = &runner == &girl();
    if (ChaseObstacle* rock = nextRock(runner); rock && isGirl) rock->success = success;
    if (!jumpLearned_ && isGirl && success && girlNext_ == 2) jumpLearned_ = true;
    ++nextObstacle(runner);
}

void Chase::resetRocks() {
    for (ChaseObstacle& rock : obstacles_)
        rock.success = false;
    girlNext_ = dufusNext_ = 1;
}

void Chase::tripGirl(double dist, bool fromJump) {
    ++tripCount_;
    afterTrip_.reset();
    trip(girl(),
         {.side = Side::Right, .stopsAll = true, .endFr = kTripEndFrame, .dist = dist, .onComplete = [this, fromJump] {
              if (state_ != ChaseState::Chase) return;
              afterTrip_ = AfterTrip{frame_, fromJump};
              if (fromJump && runControl_ == RunControl::Run) {
                  runGirl(RunCause::JumpEnd);
              } else {
                  girlFright(1);
              }
          }});
}

void Chase::tripOnRock(Character& runner) {
    if (nextObstacle(runner) <= 1) return;
    const Move doing = runner.move();
    if (doing != Move::Run && doing != Move::StopRun) return;
    ChaseObstacle* rock = nextRock(runner);
    if (!rock) return;
    const double ahead = rock->obj->x - runner.right().group->x;
    if (ahead <= 0 || ahead >= kRunTrip) return;
    if (&runner == &girl()) {
        tripGirl(kTripSlide, false);
    } else {
        trip(dufus(), {.side = Side::Right, .stopsAll = true, .endFr = kTripEndFrame, .dist = kTripSlide * 1.3});
    }
    passRock(runner);
}

// The dufus, the girl's frights and the natives' pace.

void Chase::setDufusSpeed() {
    const double gap = girlX() - dufusX();
    dufus().runSpeed = gap > 1.5 * kFar ? 48 : gap > kFar ? 39 : gap < kSpacing ? 24 : 30;
}

void Chase::dufusCatchUp() {
    dufus().setActive(Side::Right);
    setDufusSpeed();
    const AnimAnswer answer = run(dufus(), {.side = Side::Right});
    if (!answer) return;
    answer->addCustomEvent(Frames::every(3), [this](Posture& posture) {
        if (posture.group->x > girlX() - 100) stopRun(dufus(), {.side = Side::Right, .stopsAll = true});
    });
    answer->addCustomEvent(Frames::every(10), [this] { setDufusSpeed(); });
}

void Chase::girlFright(double delayMs) {
    frightTimer_.cancel();
    if (state_ != ChaseState::Chase) return;
    frightTimer_ = runtime_.timers().after(delayMs, [this, delayMs] {
        if (girl().curAnimIsIdle()) {
            Random& random = runtime_.random();
            if (delayMs == 1 || random.between(1, 2) == 1) {
                point(girl(), {.side = Side::Right,
                               .exprParams = ExprParams{
                                   .resetTime = kNeverReset,
                                   .face = random.between(1, 2) == 1 ? Expression::Surprised : Expression::Scared}});
            } else {
                scream(girl(), {.side = Side::Right});
            }
        }
        girlFright();
    });
}

void Chase::nativesSpeed() {
    if (afterTrip_ && frame_ - afterTrip_->fr >= 40) afterTrip_.reset();
    if (afterTrip_) {
        static constexpr double kAfterRunTrip[] = {15, 27, 36};
        static constexpr double kAfterJumpTrip[] = {33, 36, 39};
        // The first trip and any before it take the first row; from the third on, the last.
        const int row = tripCount_ <= 1 ? 0 : tripCount_ >= 3 ? 2 : 1;
        nativesSpeed_ = afterTrip_->fromJump ? kAfterJumpTrip[row] : kAfterRunTrip[row];
        return;
    }
    const auto pullForward = [this] {
        if (noseOnScreen() < screen_.leftEdge - 250) nativesGr_->x += screen_.leftEdge - 200 - noseOnScreen();
    };
    if (frame_ > 200) pullForward();
    if (noseOnScreen() < 0) {
        nativesSpeed_ = frame_ > 200 ? 39 : 15;
    } else if (girlRight().curAnim && girlRight().curAnim->isIdle) {
        nativesSpeed_ = 15;
    } else {
        nativesSpeed_ = kBaseSpeed;
    }
}

void Chase::playChaseSong(bool forced) {
    if (forced || !jungle_.sounds.isSoundPlaying("chase_song"))
        jungle_.sounds.playSound("chase_song", {.loops = PlayParams::kForever});
}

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
    fishEmitter_->scale(1 / kNativesScale);
    dustEmitter_ = nativesGr_->add<Emitter>("js_dust_natives.json", Emitter::Space::Parent);
    dustEmitter_->setPosition({0, -50});
    dustEmitter_->scale(1 / kNativesScale);
    sprite_->play();
    nativesGr_->alpha = 1;

    grannySpeed_ = kBaseSpeed;
    Posture& granny = granny_->left();
    granny.group->setPosition({obstacles_.back().obj->x + 5000, kNativesY});
    common::reorderGroup({.group = *nativesGr_->parent(),
                          .objToInsert = granny.group,
                          .type = common::Reorder::Aft,
                          .objReference = nativesGr_.ref(),
                          .skipXY = true});

    focus_ = std::make_shared<CameraFocus>(CameraFocus{.obj = focusRect_.ref(), .cameraFocusOffX = 150});
    view_.snapWhenFocused = false;
    view_.damping = 15;
    view_.setFocus(focus_);
    // A test build goes straight to the run, which counts as a catch.
    if (jungle_.isTestBuild()) restartChase();
}

void Chase::startChaseRun(bool restart) {
    state_ = ChaseState::Chase;
    autoRunning_ = true;
    frame_ = 0;
    runGirl(RunCause::AutoRun);
    dampingRamp_.cancel();
    view_.snapWhenFocused = false;
    if (!restart) {
        view_.damping = 5;
        return;
    }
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
    if (girlX() - focusRect_->x > 20) focusRect_->x = std::min(girlX(), focusRect_->x + speed);
}

void Chase::chaseFrame() {
    const double lastRock = obstacles_.back().obj->x;
    if (girlRight().group->x > lastRock + kEndPastLastRock && girl().move() != Move::Trip) {
        state_ = ChaseState::RunToGranny;
        frame_ = 0;
        nativesSpeed_ = kBaseSpeed;
        hint_ = {};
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
    if (runControl_ == RunControl::Run && canControl(false)) {
        runGirl(RunCause::CheckFrame);
    } else if (runControl_ == RunControl::Stop && girlRight().curAnim && girlRight().curAnim->stopOnSwipeEnd &&
               canControl(false)) {
        stopRun(girl(), {.side = Side::Right, .onComplete = [this] { girlFright(1); }});
    }
    if (frame_ % 4 == 0) nativesSpeed();
    nativesGr_->x += nativesSpeed_;

    for (Character* runner : {&girl(), &dufus()}) {
        Posture& right = runner->right();
        const double lane = runner == &girl() ? kGirlLane : kDufusLane;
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
    jungle_.curtain->hideContent({.delay = kCurtainDelayMs, .onComplete = life_.guard([this] { restartChase(); })});
    jungle_.sounds.playSound("beating_funny", {.loops = PlayParams::kForever});
    for (Character* runner : {&girl(), &dufus()}) {
        const Move doing = runner->move();
        if (doing == Move::Run || doing == Move::Trip || doing == Move::Jump) {
            const AnimAnswer stop = stopRun(
                *runner,
                {.side = Side::Right, .stopsAll = true, .onComplete = [this, runner] { caughtReaction(*runner); }});
            if (!stop) caughtReaction(*runner);
        } else {
            caughtReaction(*runner);
        }
    }
    nativesCloud_ = cloud_->startFightCloud(*nativesGr_, *dustEmitter_, true);
}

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
                                  .exprParams = {.resetTime = 5000},
                                  .onComplete = std::move(then)});
                break;
            case Fright::Scream: {
                const bool angry = !isGirl && random.between(1, 3) == 1;
                scream(character, {.side = Side::Left,
                                   .type = random.between(1, 2) == 1 ? ScreamType::Normal : ScreamType::Up,
                                   .skipExpression = angry,
                                   .exprParams = {.resetTime = 5000},
                                   .onComplete = std::move(then)});
                if (angry) character.setExpression(Expression::Angry, {.resetTime = 5000});
                break;
            }
            case Fright::Laugh:
                if (isGirl) {
                    laugh(character,
                          {.side = Side::Left, .onComplete = [&character] { laugh(character, {.side = Side::Left}); }});
                } else {
                    character.setActive(Side::Left);
                    character.setExpression(Expression::Laugh);
                    then(character.left());
                }
                break;
        }
    };
    character.setActive(Side::Left);
    play(first, [play, second] { play(second, {}); });
}

void Chase::restartChase() {
    ++timesCaught_;
    Posture& girlPosture = girl().setActive(Side::Right, {.doRandomAnim = true});
    girlPosture.group->x = girlStartX_;
    Posture& dufusPosture = dufus().setActive(Side::Right, {.doRandomAnim = true});
    dufusPosture.group->x = girlStartX_ - kSpacing;
    dufus().runSpeed = kBaseSpeed;

    nativesGr_->x = girlStartX_ - kRestartBehind;
    nativesSpeed_ = kBaseSpeed;
    if (nativesCloud_) nativesCloud_->removeSelf();
    nativesCloud_ = nullptr;
    cloud_->stop();

    focusRect_->x = girlStartX_;
    view_.snapWhenFocused = true;
    view_.setFocus(focus_);
    view_.snapWhenFocused = false;

    frame_ = 0;
    tripCount_ = 0;
    afterTrip_.reset();
    resetRocks();
    if (!jumpLearned_) swipeHintShown_ = jumpHintShown_ = false;
    startChaseRun(true);
    jungle_.curtain->showContent({.onComplete = life_.guard([this] {
        if (!jungle_.sounds.isSoundPlaying("natives_chase"))
            jungle_.sounds.playSound("natives_chase", {.loops = PlayParams::kForever});
        playChaseSong();
    })});
    jungle_.sounds.stopSound("beating_funny", {.fadeOut = 500});
}

// The granny's rescue.

void Chase::keepFocus() {
    focusRect_->x = nativesGr_->x + distFromNatives_;
}

void Chase::runToGrannyFrame() {
    playChaseSong();
    nativesGr_->x += nativesSpeed_;
    girl().runSpeed = kBaseSpeed + frame_ / 1.5;
    dufus().runSpeed = girlRight().group->x - dufusRight().group->x > kFar ? girl().runSpeed * 1.1 : girl().runSpeed;
    focusRect_->x += std::max(0.0, kBaseSpeed - frame_);
    if (nativesGr_->x >= focusRect_->x - 500) {
        distFromNatives_ = focusRect_->x - nativesGr_->x;
        state_ = ChaseState::NativesRunToGranny;
        view_.damping = 15;
        focus_->cameraFocusOffX = 0;
        frame_ = 0;
        nativesSpeed_ = kBaseSpeed;
        switchDirX_ = std::min(nativesGr_->x + 1500, maxX_);
    }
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
        right.group->alpha = 0;
    }
    if (!grannySongStarted_) {
        grannySongStarted_ = true;
        jungle_.sounds.stopSound("natives_chase");
        jungle_.sounds.playSound("granny_chase");
    }
}

void Chase::nativesRunBackFrame() {
    const bool facingRight = nativesGr_->xScale > 0;
    if (facingRight && nativesSpeed_ > 1) {
        nativesSpeed_ *= 0.65;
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
            nativesSpeed_ = -1;
        }
    } else if (!facingRight && nativesSpeed_ > -60) {
        nativesSpeed_ *= 1.1;
        distFromNatives_ = common::twoDistMatch(nativesSpeed_, -60, -1, -500, 0);
    } else {
        state_ = ChaseState::GrannyRun;
        frame_ = 0;
        for (Posture* posture : {&girl().right(), &girl().left()})
            posture->bannedIdleAnims.clear();
        Posture& granny = granny_->left();
        granny.group->alpha = 1;
        const double entry = screen_.rightEdge + common::ws(granny.group) / 2 + 100;
        granny.group->x = nativesGr_->parent()->contentToLocal({entry, 0}).x;
        granny.group->y = kNativesY;
        run(*granny_, {.side = Side::Left, .club = true});
        grannyDust_ = granny.group->add<Emitter>("js_dust_granny.json", Emitter::Space::Parent);
        grannyDust_->setPosition({-60, 0});
        grannyDust_->alpha = 0.7;
        grannyDust_->scale(0.4);
    }
    nativesGr_->x += nativesSpeed_;
    keepFocus();
}

void Chase::grannyFaces() {
    if (frame_ % 50 != 0) return;
    static constexpr Expression kFaces[] = {Expression::Burn, Expression::Scared, Expression::Angry, Expression::Sad};
    granny_->setExpression(runtime_.random().pick(kFaces), {.side = ExprSide::Active, .skipSound = true});
}

void Chase::grannyRunFrame() {
    grannyFaces();
    nativesGr_->x += nativesSpeed_;
    keepFocus();
    if (focus_->cameraFocusOffX < screen_.fullW / 9) focus_->cameraFocusOffX += 10;
    const double grannyX = granny_->left().group->x;
    const double gap = std::abs(grannyX - nativesGr_->x);
    const double theirs = std::abs(nativesSpeed_);
    if (grannyX < obstacles_[grannyCatchIndex_ - 1].obj->x) {
        if (gap > 300) {
            grannySpeed_ = theirs * 1.1;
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
    if (beatStarted_) granny.group->x -= grannySpeed_;
    granny.group->x = std::max(granny.group->x, nativesGr_->x);
    keepFocus();
    if (grannySpeed_ > 0.8 * kBaseSpeed) grannySpeed_ *= 0.95;
    granny_->runSpeed = grannySpeed_;
    nativesSpeed_ = -grannySpeed_;
    if (finTime_ == 10) {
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
             if (!handOver_.gem) return;
             level.kit.collectObject({.obj = handOver_.gem,
                                      .type = CollectType::Gem,
                                      .levelGr = level.levelGr,
                                      .onComplete = life_.guard([this] {
                                          state_ = ChaseState::Won;
                                          const bool review = jungle_.missCount <= 36 && timesCaught_ <= 5;
                                          jungle_.level.scene.onPuzzleComplete({.del = 2000, .askForReview = review});
                                      })});
         }});
}

}  // namespace romp::natives
