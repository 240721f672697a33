#include "levels/cave/run/LavaRun.h"

#include <algorithm>
#include <cmath>

#include "characters/Characters.h"
#include "characters/actions/cheers.h"
#include "characters/actions/frights.h"
#include "characters/actions/granny.h"
#include "characters/actions/leaps.h"
#include "characters/actions/moving.h"
#include "characters/rigs/bodyShapes.h"
#include "characters/sling/Sling.h"
#include "characters/sling/SlingObject.h"
#include "game/LevelContext.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "game/kit/collection.h"
#include "graphics/CommonGraphics.h"
#include "levels/cave/layout.h"
#include "platform/Runtime.h"
#include "platform/physics/Body.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/tweens.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::cave {
namespace {

constexpr int kLastFrameCount = 100000;
constexpr double kFocusOffX = 650;
constexpr double kGrannyWalkSpeed = 11;
constexpr double kGrannyRunSpeed = 38;

constexpr double kColumnRest = 650;
constexpr double kColumnTop = 50;
constexpr double kColumnTravel = kColumnRest - kColumnTop;
constexpr double kOffScreenLeft = 200;
constexpr double kFireballReach = 1700;

constexpr double kJumpDistance = 900;
constexpr double kJumpReach = 1200;
constexpr int kJumpFrames[] = {6, 11, 12, 13, 17, 18, 19, 20, 21, 22};
constexpr int kNormalBodyFrame = 31;

constexpr Filter kGrannyFilter{1, 0xffff};
constexpr Filter kHazardFilter{2, 1};
constexpr Filter kStoneFilter{4, 24};
constexpr Filter kTargetFilter{8, 20};
constexpr Filter kGroundFilter{16, 44};
constexpr Filter kGemFilter{32, 16};

constexpr double kCollectQuietMs = 2000;

SoundInit sound(std::string id, std::string fileName, bool noEcho) {
    return {.id = std::move(id), .fileName = std::move(fileName), .noEcho = noEcho};
}

Course::Sheets loadSheets(Runtime& runtime) {
    return {Sheet(runtime, "s_cave_backWall_sprite"), Sheet(runtime, "s_cave_backWall2_sprite"),
            Sheet(runtime, "s_cave_rocks01_sprite"), Sheet(runtime, "s_cave_rocks02_sprite")};
}

}  // namespace

bool LavaColumn::isScary() const {
    if (moving == Moving::Up) return box->y < kColumnRest - kColumnTravel * 0.3;
    if (moving == Moving::Down) return box->y < kColumnRest - kColumnTravel * 0.5;
    return false;
}

LavaRun::LavaRun(LevelContext& context, const RunHandOver& handOver)
    : level_(context),
      handOver_(handOver),
      sheets_(loadSheets(context.runtime)),
      root_(context.levelGr->addGroup()),
      view_(*root_, 3),
      sounds_(context.toolkit.sounds),
      course_(view_, context.toolkit.screen, context.runtime.random(), sheets_) {
    const Screen& screen = context.toolkit.screen;
    root_->toBack();
    view_.setParallax({{1, 1}, {0.6, 1}, {0.1, 1}});
    view_.damping = 10;
    view_.setBounds({0, 100000, 0, 0});

    gem_ = context.graphics.getCommonGraphic(*course_.groundGroup, "gem_cyan",
                                             {course_.holder->x + 10, course_.holder->y + 820});
    lava_.emplace(*course_.frontGroup, handOver.elements, screen);
    createHazards();
    course_.placePouches(context.kit, handOver.treasures, handOver.firstSlot, 4);
    course_.buildBackLayer(view_.layer(3));
    placeCharacters();

    swipeSurface_ = course_.groundGroup->add<Rectangle>(0, 0, course_.courseEndX + screen.screenW / 2 + 20 + 5000,
                                                        screen.screenH + 60);
    swipeSurface_->setAnchor(0, 0.5);
    swipeSurface_->x = -screen.screenW / 2 - 20;
    swipeSurface_->isVisible = false;
    swipeSurface_->isHitTestable = true;
    view_.layer(1).insert(1, swipeSurface_);
    swipe_ = controls::addSwipeListener(
        swipeSurface_, {.axisX = SwipeAxis{.sensitivity = 450, .steps = {0.01}, .instantSwitch = InstantSwitch::Always},
                        .axisY = SwipeAxis{.sensitivity = 250,
                                           .steps = {0.1},
                                           .instantSwitch = InstantSwitch::Always,
                                           .fromStartEvent = FromStartEvent{.time = 300, .dist = -100}},
                        .allowTouchesBelow = true,
                        .onStateChange = [this](const SwipeStateEvent& event) { onSwipeChange(event); }});

    view_.snapWhenFocused = true;
    view_.setFocus(std::make_shared<CameraFocus>(CameraFocus{.obj = runner().group, .cameraFocusOffX = kFocusOffX}));
    view_.snapWhenFocused = false;
    view_.track();

    const auto sparks = root_->add<Emitter>("js_cave_sparks_inner.json", Emitter::Space::Parent);
    sparks->setPosition({screen.halfW, screen.topEdge + 600});

    frames_ = context.runtime.enterFrame.connect([this] { onFrame(); });
    handOver.curtain.showContent({.onComplete = [this] { state_ = RunState::Normal; }});
    gemTriggerX_ = course_.holder->x - 500;

    sounds_.loadSounds(
        kRunDir + "mySounds/",
        {sound("back_song", "volcano_2.mp3", true), sound("earthquake", "quake2.mp3", true),
         sound("lava_moveUp", "lava_upstream.mp3", false), sound("lavaBall_fall", "lava_ball.mp3", false),
         sound("gemRocks_hit", "rocks.mp3", true), sound("gem_ground", "gem_ground.mp3", true)});
    if (context.gameData.getMusicEnabled()) sounds_.playSound("back_song", {.loops = PlayParams::kForever});
    run(handOver.granny, {.loops = 1});
}

LavaRun::~LavaRun() {
    frames_ = {};
    hint_ = {};
    level_.helpHand.stopHelp({.reset = true});
    handOver_.granny.stopExprTimer();
    handOver_.girl.stopExprTimer();
    handOver_.captain.stopExprTimer();
    if (Posture* right = handOver_.granny.find(Side::Right)) {
        right->group->onCollision(nullptr);
        right->group->hasCL = false;
    }
    view_.cancel();
}

Posture& LavaRun::runner() const {
    return handOver_.granny.right();
}

double LavaRun::runnerX() const {
    return runner().group->x;
}

void LavaRun::placeCharacters() {
    Character& granny = handOver_.granny;
    granny.walkSpeed = kGrannyWalkSpeed;
    granny.runSpeed = kGrannyRunSpeed;
    for (Character* character : {&handOver_.granny, &handOver_.girl, &handOver_.captain}) {
        character->setActive(Side::Right, {.doRandomAnim = character == &granny});
        for (const auto& posture : character->postures())
            course_.castGroup->insert(posture->group);
    }
    for (const auto& posture : granny.postures())
        posture->group->setPosition({0, course_.standY[0]});
    for (Character* follower : {&handOver_.girl, &handOver_.captain}) {
        for (const auto& posture : follower->postures()) {
            posture->group->setPosition({-5000, 350});
            posture->group->alpha = 0;
        }
    }
    setGrannyBody(0);
    runner().group->onCollision([this](const CollisionEvent& event) {
        if (event.isBegan() && event.other) onContact(*event.other);
    });
}

void LavaRun::setGrannyBody(int jumpFrame) {
    Posture& posture = runner();
    common::addPhBody({.obj = posture.group,
                       .bodyData = getBodyData(posture, jumpFrame),
                       .isStatic = true,
                       .isSensor = true,
                       .filter = kGrannyFilter,
                       .density = 2,
                       .friction = 0,
                       .bounce = 0.5});
}

void LavaRun::createHazards() {
    Group& front = *course_.frontGroup;
    for (const Gap& gap : course_.gaps) {
        LavaColumn& column = columns_.emplace_back();
        column.box = front.add<Rectangle>(gap.rightEnd + 10, kColumnRest, 100, kColumnTravel);
        column.box->setAnchor(0.5, 0);
        column.box->alpha = 0;
        column.box->myName = "lava";
        common::addPhBody(
            {.obj = column.box, .isSensor = true, .filter = kHazardFilter, .density = 2, .friction = 0, .bounce = 0.5})
            ->setGravityScale(0);
    }
    for (const Point start : course_.fireballStarts) {
        Fireball& fireball = fireballs_.emplace_back();
        fireball.start = start;
        fireball.ball = front.add<Circle>(start.x, start.y, 70);
        fireball.ball->setAnchor(0.5, 0);
        fireball.ball->alpha = 0;
        fireball.ball->fill = {1, 0, 0};
        fireball.ball->myName = "fireball";
        common::addPhBody({.obj = fireball.ball,
                           .isSensor = true,
                           .filter = kHazardFilter,
                           .density = 2,
                           .friction = 0,
                           .bounce = 0.5})
            ->setGravityScale(0);
    }
}

void LavaRun::onFrame() {
    frameCount_ = frameCount_ >= kLastFrameCount ? 1 : frameCount_ + 1;
    for (LavaColumn& column : columns_) {
        if (Body* body = column.box->body()) body->setAwake(true);
    }
    for (Fireball& fireball : fireballs_) {
        if (Body* body = fireball.ball->body()) body->setAwake(true);
    }
    if (frameCount_ % 10 == 0) {
        lava_->updateRealTime();
        scareCheck();
    }
    if (state_ == RunState::ActivateSling && startTransEnded_) {
        if (SlingObject* sling = handOver_.girl.left().slingObject()) sling->update(frameCount_);
    }
    if (currentGap_ && state_ != RunState::Burning) {
        gapProgress();
        triggerHazards();
    } else if (!currentGap_ && state_ == RunState::Normal && runnerX() > gemTriggerX_) {
        onGemReached();
    }
    if (swipeMode_ == SwipeMode::Run && canRun()) {
        grannyRun();
    } else if (swipeMode_ == SwipeMode::Stop && runOnSwipeEnd_ && canStop()) {
        runOnSwipeEnd_ = false;
        stopRun(handOver_.granny);
    }
}

// Steering.

void LavaRun::onSwipeChange(const SwipeStateEvent& event) {
    using Change = SwipeStateEvent::ChangeType;
    if (event.changeType == Change::Ended) {
        swipeMode_ = SwipeMode::Stop;
    } else if (event.changeType == Change::Moved) {
        if (event.xChangedStep) swipeMode_ = event.stepX <= 1 ? SwipeMode::Stop : SwipeMode::Run;
        if (event.stepY < -1 && event.yFromStartEventTriggered && canJump()) grannyJump();
    }
}

bool LavaRun::canRun() const {
    if (state_ != RunState::Normal || !runAllowed_) return false;
    const Move doing = handOver_.granny.move();
    return doing != Move::Run && doing != Move::Jump;
}

bool LavaRun::canStop() const {
    return state_ == RunState::Normal && handOver_.granny.move() == Move::Run;
}

bool LavaRun::canJump() const {
    return state_ == RunState::Normal && handOver_.granny.move() != Move::Jump;
}

void LavaRun::grannyRun() {
    if (run(handOver_.granny, {.side = Side::Right, .stopsAll = true})) runOnSwipeEnd_ = true;
}

void LavaRun::grannyJump() {
    Character& granny = handOver_.granny;
    const bool running = granny.move() == Move::Run;
    double distance = kJumpDistance;
    bool overGap = false;
    if (currentGap_) {
        const Gap& gap = course_.gaps[*currentGap_];
        const double toLanding = gap.endPoint - runnerX();
        const double toEdge = gap.point - runnerX();
        if (toLanding <= kJumpReach) {
            distance = toLanding;
            overGap = true;
        } else if (toEdge <= kJumpDistance) {
            // Never dropped here: with the edge this near, the landing point lies within reach.
            distance = toEdge;
        }
    }
    setGrannyBody(5);
    const AnimAnswer answer = jump(granny, {.side = Side::Right,
                                            .startFr = running ? std::nullopt : std::optional<int>(5),
                                            .dist = distance,
                                            .onComplete = [this, overGap](Posture&) { onJumpEnd(overGap); }});
    if (!answer) return;
    runOnSwipeEnd_ = false;
    for (const int frame : kJumpFrames)
        answer.curAnim->addCustomEvent({frame}, [this, frame](Posture&) { setGrannyBody(frame); });
    answer.curAnim->addCustomEvent({kNormalBodyFrame}, [this](Posture&) { setGrannyBody(0); });
    if (!overGap) return;

    if (*currentGap_ == 0) hint_.stop();
    const double target = course_.standY[*currentGap_ + 1];
    const double diff = target - runner().group->y;
    const double step = diff / 5;
    if (diff > 0) {
        answer.curAnim->addCustomEvent(Frames::range(18, 22), [target, step](Posture& posture) {
            posture.group->y += std::min(step, target - posture.group->y);
        });
    } else if (diff < 0) {
        answer.curAnim->addCustomEvent(Frames::range(11, 15), [target, step](Posture& posture) {
            posture.group->y += std::max(step, target - posture.group->y);
        });
    }
    answer.curAnim->addCustomEvent({11}, [](Posture& posture) {
        if (posture.shadow)
            common::gradualAlpha(
                {.obj = posture.shadow->obj, .v1 = 0, .dur = 100, .transIndex = PostureShadow::alphaTransIndex});
    });
    answer.curAnim->addCustomEvent({18}, [](Posture& posture) {
        if (posture.shadow)
            common::gradualAlpha({.obj = posture.shadow->obj,
                                  .v1 = posture.shadow->normalAlpha,
                                  .dur = 200,
                                  .transIndex = PostureShadow::alphaTransIndex});
    });
}

void LavaRun::onJumpEnd(bool overGap) {
    setGrannyBody(0);
    if (state_ == RunState::Normal && swipeMode_ == SwipeMode::Run) grannyRun();
    if (!overGap) return;
    const int roll = level_.runtime.random().upTo(4);
    if (roll == 1) handOver_.granny.setExpression(Expression::Happy);
    if (roll == 2) handOver_.granny.setExpression(Expression::Victory);
}

void LavaRun::gapProgress() {
    const int index = *currentGap_;
    Gap& gap = course_.gaps[index];
    const double x = runnerX();
    if (gap.state == GapState::None && x >= gap.point) {
        runAllowed_ = false;
        gap.state = GapState::Reached;
        swipeMode_ = SwipeMode::Stop;
        if (handOver_.granny.move() == Move::Run) {
            stopRun(handOver_.granny);
            if (index == 0) {
                const Screen& screen = level_.toolkit.screen;
                hint_ = level_.helpHand.startHelp({.x = screen.halfW + 200,
                                                   .y = screen.halfH + 200,
                                                   .type = HelpType::Swipe,
                                                   .subType = HelpDirection::Up,
                                                   .group = level_.levelGr.get()});
            }
        }
    } else if (gap.state == GapState::Reached && x >= gap.passPoint) {
        runAllowed_ = true;
        gap.state = GapState::Passed;
        currentGap_ = index + 1 < kGaps ? std::optional<int>(index + 1) : std::nullopt;
        LavaColumn& column = columns_[index];
        if (column.isActive) {
            column.isActive = false;
            column.moving = LavaColumn::Moving::None;
        }
    }
}

// The hazards.

void LavaRun::triggerHazards() {
    // The gap progress may just have left the last gap behind.
    if (!currentGap_) return;
    const int index = *currentGap_;
    LavaColumn& column = columns_[index];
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

void LavaRun::riseStep(LavaColumn& column) {
    column.moving = LavaColumn::Moving::Up;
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
                            lava->after(3000, [lava] { lava->removeSelf(); });
                        }
                        riseStep(column);
                    }});
}

void LavaRun::resetColumn(LavaColumn& column, bool restart) {
    if (column.lava) column.lava->removeSelf();
    column.lava = nullptr;
    column.scaredGranny = false;
    column.box->transitions.cancelAll();
    column.box->y = kColumnRest;
    column.isActive = false;
    column.moving = LavaColumn::Moving::None;
    if (restart) column.movedOnce = false;
}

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
    fireball.ball->myTimer.cancel();
    fireball.ball->setPosition(fireball.start);
    fireball.isActive = false;
    if (restart) fireball.launchedOnce = false;
}

void LavaRun::fireballQuake() {
    view_.shake({.strength = 1.5, .loops = 20, .bothDirections = true});
    sounds_.stopSound("earthquake");
    sounds_.playSound("earthquake");
    const Screen& screen = level_.toolkit.screen;
    const auto rocks = root_->add<Emitter>("js_cave_rocks_inner.json", Emitter::Space::Parent);
    rocks->setPosition({screen.halfW, screen.topEdge - 30});
    rocks->isVisible = false;
    Emitter* falling = rocks.get();
    falling->after(1, [falling] {
        falling->isVisible = true;
        falling->after(4000, [falling] { falling->removeSelf(); });
    });
}

// Burns.

void LavaRun::onContact(DisplayObject& other) {
    if (state_ == RunState::Burning) return;
    for (const LavaColumn& column : columns_) {
        if (column.box.get() == &other && column.isActive) return burnGranny(true);
    }
    for (const Fireball& fireball : fireballs_) {
        if (fireball.ball.get() == &other && fireball.isActive) return burnGranny(false);
    }
}

void LavaRun::burnGranny(bool byLava) {
    state_ = RunState::Burning;
    runOnSwipeEnd_ = false;
    hint_.stop();
    Posture& posture = runner();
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
        const int beyond = std::min(currentGap_.value_or(kGaps - 1) + 1, kRunFloors - 1);
        common::moveXY({.obj = posture.group,
                        .y = posture.group->y - 400,
                        .dur = 220,
                        .ease = easing::outQuad,
                        .transIndex = Posture::moveYTransIndex,
                        .func = [this, &posture, beyond] {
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
    for (int i = 0; i < 2; ++i) {
        const auto flames = posture.group->add<Emitter>("js_bikouti.json", Emitter::Space::Parent);
        flames->setPosition({-30, -480});
        if (i == 0) flames->toBack();
        flames_.push_back(flames);
    }
}

void LavaRun::restartFromCheckpoint() {
    const int reached = floorReached(course_.floorMarks, course_.gaps, runnerX());
    const int checkpoint = checkpointFor(reached);
    handOver_.curtain.hideContent({.onComplete = [this, reached, checkpoint] {
        for (const Ref<Emitter>& flames : flames_)
            flames->removeSelf();
        flames_.clear();
        Posture& posture = runner();
        posture.toggleBurn(false);
        posture.setExpression();
        if (posture.shadow) posture.shadow->reset();
        posture.group->transitions.cancelAll();
        posture.group->setPosition({course_.floorMarks[checkpoint - 1] + 50, course_.standY[checkpoint - 1]});
        handOver_.granny.idleAnim(Side::Right);
        // She may have burnt in mid-jump: she stands again, and so does her body.
        setGrannyBody(0);
        view_.snapWhenFocused = true;
        view_.toPoint(posture.group->x + kFocusOffX, 0);
        view_.snapWhenFocused = false;
        view_.setFocus(std::make_shared<CameraFocus>(CameraFocus{.obj = posture.group, .cameraFocusOffX = kFocusOffX}));
        currentGap_ = checkpoint - 1;
        view_.stopShake();
        level_.levelGr->rotation = 0;
        for (int gap = checkpoint; gap <= std::min(reached, kGaps); ++gap) {
            course_.gaps[gap - 1].state = GapState::None;
            resetColumn(columns_[gap - 1], true);
        }
        for (Fireball& fireball : fireballs_) {
            if (fireball.start.x > course_.floorMarks[checkpoint - 1]) resetFireball(fireball, true);
        }
        handOver_.curtain.showContent({.onStart = [this] { lava_->updateOnRestart(); },
                                       .onComplete =
                                           [this] {
                                               runAllowed_ = true;
                                               state_ = RunState::Normal;
                                           }});
    }});
}

// The finale.

void LavaRun::onGemReached() {
    swipeMode_ = SwipeMode::Stop;
    stopRun(handOver_.granny);
    state_ = RunState::GemReached;
    view_.setFocus(course_.holder);
    const Screen& screen = level_.toolkit.screen;
    const double leftEdgeX = course_.holder->x - (course_.holder->localToContent().x - screen.leftEdge);
    for (Character* follower : {&handOver_.girl, &handOver_.captain}) {
        for (const auto& posture : follower->postures()) {
            posture->group->alpha = 1;
            posture->skipRandomAnim = false;
        }
    }
    const double y = runner().group->y;
    handOver_.girl.right().group->setPosition({leftEdgeX - 500, y});
    handOver_.captain.right().group->setPosition({leftEdgeX - 1000, y});
    run(handOver_.girl, {.toPoint = gem_->x + 700, .onComplete = [this](Posture&) { activateSling(); }});
    run(handOver_.captain, {.toPoint = gemTriggerX_ - 450});
    cheerSmall(handOver_.granny, {.onComplete = [this](Posture&) {
                   handOver_.granny.setExpression(Expression::Ahoy, {.delay = 1300, .side = ExprSide::Active});
               }});
}

void LavaRun::activateSling() {
    state_ = RunState::ActivateSling;
    Sling& sling = handOver_.sling;
    sling.init(TargetType::GemRocks);
    const Screen& screen = level_.toolkit.screen;
    Group& cast = *course_.castGroup;
    const double groundTop = runner().group->y + 30;
    const auto ground = cast.add<Rectangle>(gem_->x, groundTop + 50, screen.screenW * 5, 100);
    sling.initGround(ground, {.density = 3, .friction = 1, .bounce = 0, .filter = kGroundFilter});
    const auto blocker = cast.add<Rectangle>(course_.crack2->x - 80, course_.crack2->y - 250, 500, 340);
    blocker->isVisible = false;
    common::addPhBody({.obj = blocker, .isStatic = true, .filter = kTargetFilter});

    const auto target = [&](const Ref<DisplayObject>& piece, std::vector<Point> polygon) {
        DisplayObject* hit = piece.get();
        sling.initTarget(
            {.target = piece,
             .params =
                 {.polygon = std::move(polygon), .density = 2, .friction = 1, .bounce = 0.2, .filter = kTargetFilter},
             .targetHitCompleteFunc = [this, hit] { onTargetHit(*hit); }});
        if (Body* body = piece->body()) body->setFixedRotation(false);
    };
    target(course_.crack2, {{-110, -80}, {30, -80}, {30, 50}, {-110, 50}});
    target(course_.crack1, {{-30, -80}, {150, -80}, {150, 50}, {-30, 50}});

    const CommonGraphics& graphics = level_.graphics;
    const auto gemShadow = graphics.createShadowGraphic(
        *course_.groundGroup, {.w = common::ws(gem_) * 0.8, .h = 45, .type = ShadowType::Grey});
    course_.groundGroup->insert(course_.groundGroup->placeOf(*gem_), gemShadow);
    gemShadow_.emplace(ShadowParams{.shadow = gemShadow, .obj = gem_, .groundY = groundTop});

    const auto stoneShadow = graphics.createShadowGraphic(cast, {.type = ShadowType::Grey});
    stone_ = graphics.createSlingRock(cast);
    stoneShadow->xScale *= 1.5 * common::ws(stone_) / common::ws(stoneShadow);
    stoneShadow->yScale *= 30 / common::hs(stoneShadow);
    stoneShadow_.emplace(ShadowParams{.shadow = stoneShadow, .obj = stone_, .groundY = groundTop});
    sling.initBall(
        {.ball = stone_,
         .params =
             {.radius = common::ws(stone_) / 2, .density = 2, .friction = 0.5, .bounce = 0.2, .filter = kStoneFilter},
         .onLaunch =
             [this] { stoneWatch_ = level_.runtime.timers().every(15, [this] { stoneShadow_->updateShadow(); }); },
         .onReset =
             [this] {
                 stoneWatch_.cancel();
                 stoneShadow_->hideShadow();
             }});

    stopWalk(handOver_.girl, {.side = Side::Left, .onComplete = [this](Posture& girl) {
                                  startTransEnded_ = false;
                                  handOver_.sling.initLauncher(
                                      handOver_.girl,
                                      {.side = Side::Left,
                                       .groupToUse = GroupRef(*girl.group->parent()),
                                       .highlightY = -480,
                                       .onLoad =
                                           [this](LoadedFrom) {
                                               SlingObject* sling = handOver_.girl.left().slingObject();
                                               if (!sling) return;
                                               const Point fork =
                                                   common::XYLocalToGroup(sling->fork(), course_.frontGroup);
                                               hint_ = level_.helpHand.startHelp({.x = fork.x + 90,
                                                                                  .y = fork.y,
                                                                                  .type = HelpType::SwipeSling,
                                                                                  .distX = 240,
                                                                                  .distY = 240,
                                                                                  .group = course_.frontGroup.get()});
                                           },
                                       .onTouchBegan = [this] { hint_.stop(); },
                                       .onFrameStart = [this] { startTransEnded_ = true; }});
                              }});
}

void LavaRun::onTargetHit(DisplayObject& target) {
    if (Body* body = target.body()) body->applyAngularImpulse(level_.runtime.random().between(10, 20) * 0.1);
    sounds_.playSound("gemRocks_hit");
    handOver_.sling.setTargetDead(target.shared_from_this());
    ++hits_;
    target.myTimer = level_.runtime.timers().after(250, [&target] {
        target.toBack();
        if (Body* body = target.body()) body->setSensor(true);
    });
    if (hits_ != 2) return;
    handOver_.sling.launcherStop();
    handOver_.sling.destroyInProgress();
    handOver_.girl.setExpression(Expression::Happy);
    levelTimer_ = level_.runtime.timers().after(150, [this] {
        releaseGem();
        levelTimer_ = level_.runtime.timers().after(250, [this] {
            levelTimer_ = {};
            handOver_.sling.destroy({.method = DestroyMethod::FadeOut});
        });
    });
}

void LavaRun::releaseGem() {
    state_ = RunState::GemReleased;
    Body* body = common::addPhBody({.obj = gem_,
                                    .bodyShape = Vertices{0, -45, -45, 40, 45, 40},
                                    .filter = kGemFilter,
                                    .density = 2,
                                    .friction = 1,
                                    .bounce = 0.5,
                                    .fixRot = false});
    if (body) body->applyLinearImpulse({0, 0.01}, Point{gem_->x + 30, gem_->y});
    settleTicks_ = 0;
    gemWatch_ = level_.runtime.timers().every(15, [this] { watchGem(); });
}

void LavaRun::watchGem() {
    const std::optional<double> height = gemShadow_->updateShadow();
    if (!height || *height >= 100) return;
    if (!sounds_.isSoundPlaying("gem_ground")) sounds_.playSound("gem_ground");
    Body* body = gem_->body();
    const Point velocity = body ? body->linearVelocity() : Point{};
    if (settleTicks_ == 30 || (std::abs(velocity.x) < 2 && std::abs(velocity.y) < 2)) {
        if (body) body->setActive(false);
        gemWatch_.cancel();
        gemShadow_->hideShadow();
        sounds_.stopSound("back_song", {.fadeOut = 400});
        level_.scene.startMapMusic();
        level_.gameData.stepUnlockedLevel(level_.description.place.id);
        level_.kit.collectObject(
            {.obj = gem_, .type = CollectType::Gem, .levelGr = level_.levelGr, .onComplete = [this] {
                 level_.scene.onPuzzleComplete({.del = 1600, .askForReview = true});
             }});
        return;
    }
    ++settleTicks_;
    if (settleTicks_ == 1) cheerGemVictory(handOver_.girl);
    if (settleTicks_ == 8) cheerGemVictory(handOver_.granny);
    if (settleTicks_ == 15) cheerGemVictory(handOver_.captain);
}

void LavaRun::levelOnCollectObject(const CollectEvent& event) {
    if (event.type != CollectType::Treasure || state_ == RunState::Burning) return;
    if (level_.runtime.nowMs() - level_.kit.lastCollectObjectTime() <= kCollectQuietMs) return;
    Character& granny = handOver_.granny;
    if (!granny.getActive().curAnim) return;
    const bool idle = granny.curAnimIsIdle();
    if (!idle && !granny.isMoving()) return;
    Random& random = level_.runtime.random();
    if (idle && random.upTo(2) == 1) {
        cheerSmall(granny);
    } else {
        granny.setExpression(random.upTo(2) == 1 ? Expression::Happy : Expression::Hooray, {.side = ExprSide::Active});
    }
}

}  // namespace romp::cave
