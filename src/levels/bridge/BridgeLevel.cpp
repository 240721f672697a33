#include "levels/bridge/BridgeLevel.h"

#include <optional>

#include "characters/Characters.h"
#include "characters/actions.h"
#include "game/HelpHand.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "levels/bridge/Balloons.h"
#include "levels/bridge/Birds.h"
#include "levels/bridge/Flow.h"
#include "levels/bridge/Stage.h"
#include "levels/bridge/depth.h"
#include "levels/bridge/rules.h"
#include "platform/Runtime.h"
#include "platform/display/Shapes.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/tweens.h"
#include "toolkit/controls/SimpleSwipeListener.h"
#include "toolkit/widgets/Curtain.h"
#include "toolkit/widgets/buttons.h"

namespace romp::bridge {

std::string_view nameOf(LevelState state) {
    static constexpr std::string_view kNames[] = {
        "init",    "bridgeEntrance",    "bridgeMain",        "charJumpsOnBridge", "charIsFlying", "popBalloon",
        "restart", "charNearEndBridge", "charCrossedBridge", "gemRock",           "completed"};
    return kNames[static_cast<int>(state)];
}

namespace {

constexpr int kLastFrameCount = 10000;
constexpr double kPirateScale = 0.8;
constexpr double kFocusOffX = 550;
constexpr double kFocusOffY = -400;
constexpr double kLandingFocusOffY = -300;

constexpr double kZoomDelayMs = 1000;
constexpr double kZoomMs = 8000;
constexpr double kWalkInAfterZoomStartMs = 4000;
constexpr double kPickPollMs = 100;
constexpr double kPickNearMiddle = 300;
constexpr double kCurtainMs = 500;
constexpr double kSongFadeMs = 4000;

constexpr double kFirstRunDelayMs = 100;
constexpr int kDemoRises = 3;
constexpr double kDemoGapMs = 800;
constexpr double kRiseSpeed = -350;  ///< units a second
constexpr double kGravity = 3724;    ///< units a second squared
constexpr double kPopGravityScale = 0.8;
constexpr double kSinkStep = 0.2;
constexpr double kSinkMost = 10;
constexpr int kShrinkEveryFrames = 30;
constexpr double kTick = 1.0 / 30;
constexpr double kRestartCurtainDelayMs = 500;
constexpr double kBirdsReturnBeforeEnd = 1500;

constexpr double kLevelGlideBand = 100;
/// The drift of 17 a tick, mapped from 15..45 onto 2000..8400 ms.
constexpr double kGlideMs = 2000 + (kDrift - 15) / (45 - 15) * (8400 - 2000);
constexpr double kGemDelayMs = 2000;
constexpr double kCheerGapMs = 300;
constexpr double kMapDelayMs = 3700;
constexpr int kMostRestartsForReview = 20;
constexpr double kBetweenSmilesMs = 2000;

enum class Flight { None, MovesUp, MovesDown, IdleFly, Burst };

/// One pirate, with what the level keeps of it.
struct Pirate {
    Character& character;
    const PirateRow& row;
    bool hasMovedToBridge = false;
    Owned<Shape> button;
    Ref<DisplayObject> farBack;
    double entranceX = 0;
    double entranceY = 0;
    double hiddenX = 0;

    Posture& right() const { return character.right(); }
    Posture& left() const { return character.left(); }
};

class BridgeLevel : public Level {
public:
    explicit BridgeLevel(LevelContext& context);
    ~BridgeLevel() override;

    Ref<DisplayObject> curtain() const override { return curtain_; }
    void onDidShow() override;
    void levelOnCollectObject(const CollectEvent& event) override;

private:
    // The entrance.
    void createCrew();
    void showBridgeEntrance(bool opening);
    void hideBridgeEntrance();
    void showPickHint();
    void onPick(Pirate& pirate);
    void pickCharacter(Pirate& pirate);

    // A crossing.
    void showBridgeMain();
    void leaveBridgeMain();
    void placeCrew();
    void placeCrossedCrew(bool landing);
    void startRun(bool restart);
    void liftOff();
    void onTap();
    void balloonUp(std::optional<int> autoTimes, bool restart = false);
    void flyStep();
    void popBalloon(DisplayObject* bird);
    void restartFlight();
    void resumeFromCheckpoint();
    void startLanding();
    void onCrossed();
    void startGemFinale();
    void turnToGem(Pirate& pirate);

    void onFrame();
    void enableTaps(bool enable);
    void focusOn(Posture& posture, bool snap);
    Target target() const;
    const CrossingRow& crossingRow() const { return kCrossings.at(std::clamp(crossingCount_, 1, 4) - 1); }
    Pirate& pirateOf(CharacterType type);

    LevelContext& level_;
    Stage stage_{level_};
    Flow flow_;
    StandingBalloon standing_{stage_};
    FlyingBalloon flying_{stage_, [this](DisplayObject& bird) { onBirdTouch(bird); }};
    Birds birds_{stage_};
    std::vector<Pirate> crew_;
    Ref<Curtain> curtain_;
    Owned<Rectangle> tapCatcher_;
    Ref<SimpleSwipeListener> swipe_;
    Hint hint_;
    Ref<CameraFocus> focus_;

    bool pickFlag_ = false;
    bool tapFlag_ = false;
    int frameCount_ = 0;
    Pirate* current_ = nullptr;
    int crossingCount_ = 0;
    int restartCount_ = 0;
    double fallSpeed_ = 0;
    double velocityY_ = 0;
    double gravityScale_ = 0;
    bool canFall_ = false;
    bool isInTutorial_ = false;
    Flight activeAnim_ = Flight::None;
    Subscription frames_;

    void onBirdTouch(DisplayObject& bird);
};

BridgeLevel::BridgeLevel(LevelContext& context) : level_(context) {
    flying_.isVulnerable = [this] { return flow_.state == LevelState::CharIsFlying; };
    createCrew();
    // Bottom to top: the entrance, the waiting pirates and their buttons, the chasm, the pirate at the front, the
    // tap catcher and the curtain.
    stage_.view.group()->toFront();
    showBridgeEntrance(true);

    const Screen& screen = stage_.screen;
    tapCatcher_ = Owned<Rectangle>(
        level_.levelGr->add<Rectangle>(screen.halfW, screen.halfH, screen.screenW + 10, screen.screenH + 10));
    tapCatcher_->alpha = 0;
    tapCatcher_->myName = "tapCatcher";
    swipe_ = controls::addSimpleSwipeListener(tapCatcher_.ref(), {.action = [this](double) { onTap(); },
                                                                  .timeOut = std::nullopt,
                                                                  .minDist = 30,
                                                                  .releaseOnMaxDist = true,
                                                                  .tapEnabled = true,
                                                                  .allowTouchesBelow = true});
    enableTaps(false);
    curtain_ = common::createHideCurtain(level_.levelGr);
    frames_ = level_.runtime.enterFrame.connect([this] { onFrame(); });
    if (level_.toolkit.settings.instantUnlockNextLevel) level_.gameData.stepUnlockedLevel(level_.description.place.id);
}

BridgeLevel::~BridgeLevel() {
    frames_ = {};
    flow_.cancelTimer();
    level_.helpHand.stopHelp({.reset = true});
    if (swipe_) swipe_->removeSimpleSwipeListener();
    for (Pirate& pirate : crew_)
        pirate.character.stopExprTimer();
}

void BridgeLevel::onDidShow() {
    if (level_.gameData.getMusicEnabled())
        stage_.sounds.playSound("start_song", {.loops = PlayParams::kForever, .delay = 2000});
    stage_.sounds.playSound("volcano");
}

void BridgeLevel::levelOnCollectObject(const CollectEvent& event) {
    if (event.type != CollectType::Treasure || !current_) return;
    if (level_.runtime.nowMs() - level_.kit.lastCollectObjectTime() <= kBetweenSmilesMs) return;
    const LevelState state = flow_.state;
    if (state != LevelState::CharJumpsOnBridge && state != LevelState::CharIsFlying &&
        state != LevelState::CharNearEndBridge)
        return;
    const CharacterType type = current_->character.type;
    const bool cheers = type == CharacterType::Girl || type == CharacterType::Granny;
    current_->character.setExpression(cheers ? Expression::Hooray : Expression::Happy);
}

Pirate& BridgeLevel::pirateOf(CharacterType type) {
    for (Pirate& pirate : crew_) {
        if (pirate.character.type == type) return pirate;
    }
    return crew_.front();
}

void BridgeLevel::enableTaps(bool enable) {
    tapCatcher_->isHitTestable = enable;
    tapFlag_ = enable;
}

// The entrance.

void BridgeLevel::createCrew() {
    const Screen& screen = stage_.screen;
    Characters& cast = level_.characters();
    crew_.reserve(kPirates.size());
    for (const PirateRow& row : kPirates) {
        const double x = screen.halfW + row.entranceFromMiddle;
        // Their feet stand on the bottom of what is visible, not of the content.
        const double y = screen.botEdge - row.entranceAboveBottom;
        const auto params = [&](Side side) {
            return PostureParams{.side = side,
                                 .insertTo = level_.levelGr,
                                 .at = {x, y},
                                 .sc = kPirateScale,
                                 .absc = 1,
                                 .shadowType = ShadowType::Grey};
        };
        Character& character = cast.create(row.type, params(Side::Right));
        character.create(params(Side::Left));
        const double hiddenX = row.entranceFromMiddle < 0 ? screen.leftEdge - row.hiddenBeyondEdge
                                                          : screen.rightEdge + row.hiddenBeyondEdge;
        Pirate& pirate = crew_.emplace_back(
            Pirate{.character = character, .row = row, .entranceX = x, .entranceY = y, .hiddenX = hiddenX});
        for (const auto& figure : stage_.charactersFarBack->children()) {
            if (figure->myName == row.farFigure) pirate.farBack = figure;
        }
        Posture& active = character.setActive(row.entranceSide, {.noAffectBody = true});
        pirate.button = Owned<Shape>(common::createButton(*level_.levelGr, {.rect = true,
                                                                            .x = x,
                                                                            .y = y,
                                                                            .w = common::ws(active.group),
                                                                            .h = common::hs(active.group),
                                                                            .alpha = 0,
                                                                            .anchorY = 1,
                                                                            .isHitTestable = true}));
        pirate.button->myName = "pick_" + std::string(nameOf(row.type));
        pirate.button->onTouch([this, &pirate](const TouchEvent& event) {
            if (event.phase == TouchPhase::Began) onPick(pirate);
            return true;
        });
    }
}

void BridgeLevel::showBridgeEntrance(bool opening) {
    for (Pirate& pirate : crew_) {
        if (pirate.hasMovedToBridge) continue;
        for (Posture* posture : {&pirate.right(), &pirate.left()})
            posture->bannedIdleAnims.clear();
    }
    flow_.state = LevelState::BridgeEntrance;
    stage_.setEntranceVisible(true);
    Group& entrance = *stage_.entrance;
    if (opening) {
        entrance.after(kZoomDelayMs, [this, &entrance] {
            common::scaleObj({.obj = stage_.entrance.ref(), .sc = 1, .dur = kZoomMs, .ease = easing::outQuad});
            common::moveXY({.obj = stage_.entrance.ref(),
                            .y = stage_.entranceNormalY,
                            .dur = kZoomMs,
                            .ease = easing::outQuad,
                            .func = [this] {
                                pickFlag_ = true;
                                showPickHint();
                            }});
            entrance.after(kWalkInAfterZoomStartMs, [this] {
                for (size_t i = 0; i < crew_.size(); ++i) {
                    Pirate& pirate = crew_[i];
                    walk(pirate.character, {.toPoint = pirate.entranceX, .stopsAll = true, .skipSound = i >= 2});
                }
                const auto face = [this](CharacterType type, Expression expression, double delay) {
                    pirateOf(type).character.setExpression(expression, {.delay = delay, .side = ExprSide::Active});
                };
                face(CharacterType::Girl, Expression::Surprised, 3000);
                face(CharacterType::Captain, Expression::Avast, 3700);
                face(CharacterType::Dufus, Expression::Happy, 5000);
            });
        });
    } else {
        pickFlag_ = true;
        entrance.y = stage_.entranceNormalY;
        entrance.xScale = entrance.yScale = 1;
        showPickHint();
    }
    for (Pirate& pirate : crew_) {
        const bool wasOn = pirate.character.activeSide() == pirate.row.entranceSide;
        Posture& posture = pirate.character.setActive(pirate.row.entranceSide, {.noAffectBody = true});
        if (!wasOn) posture.idleAnim();
        if (!pirate.hasMovedToBridge) {
            level_.levelGr->insert(posture.group);
            posture.group->setPosition({opening ? pirate.hiddenX : pirate.entranceX, pirate.entranceY});
            if (pirate.farBack) pirate.farBack->isVisible = false;
            posture.group->isVisible = true;
            posture.group->toFront();
        } else if (pirate.farBack) {
            pirate.farBack->isVisible = true;
        }
    }
    if (curtain_) curtain_->toFront();
}

void BridgeLevel::hideBridgeEntrance() {
    stage_.setEntranceVisible(false);
    for (Pirate& pirate : crew_) {
        if (!pirate.hasMovedToBridge) pirate.character.getActive().group->isVisible = false;
    }
}

void BridgeLevel::showPickHint() {
    std::vector<Pirate*> waiting;
    for (Pirate& pirate : crew_) {
        if (!pirate.hasMovedToBridge) waiting.push_back(&pirate);
    }
    if (waiting.empty()) return;
    Posture& posture = level_.runtime.random().pick(waiting)->character.getActive();
    hint_ = level_.helpHand.startHelp(
        {.x = 0, .y = -common::hs(posture.group) / 2, .stayDur = 600, .group = posture.group.get()});
}

void BridgeLevel::onPick(Pirate& pirate) {
    if (!pickFlag_ || pirate.hasMovedToBridge) return;
    if (stage_.sounds.isSoundPlaying("start_song")) stage_.sounds.stopSound("start_song", {.fadeOut = kSongFadeMs});
    pirate.button->removeSelf();
    pickFlag_ = false;
    pickCharacter(pirate);
    hint_.stop();
    level_.helpHand.stopHelp();
}

void BridgeLevel::pickCharacter(Pirate& pirate) {
    const Screen& screen = stage_.screen;
    walk(pirate.character, {.toPoint = screen.halfW});
    pirate.character.setExpression(Expression::Happy, {.side = ExprSide::Active});
    flow_.arm(level_.runtime.timers().every(kPickPollMs, [this, &pirate] {
        Posture& posture = pirate.character.getActive();
        if (std::abs(posture.group->x - stage_.screen.halfW) >= kPickNearMiddle) return;
        flow_.cancelTimer();
        current_ = &pirate;
        if (!pirate.hasMovedToBridge) {
            pirate.hasMovedToBridge = true;
            ++crossingCount_;
        }
        curtain_->hideContent({.dur = kCurtainMs, .onComplete = [this] {
                                   Posture& shown = current_->character.getActive();
                                   shown.stopAnim({.doRandomAnim = true});
                                   hideBridgeEntrance();
                                   curtain_->showContent(
                                       {.delay = 100, .dur = kCurtainMs, .onStart = [this] { showBridgeMain(); }});
                               }});
    }));
}

// A crossing.

void BridgeLevel::showBridgeMain() {
    for (const CharacterType type : {CharacterType::Captain, CharacterType::Girl}) {
        for (Posture* posture : {&pirateOf(type).right(), &pirateOf(type).left()}) {
            posture->bannedIdleAnims = {"idle3_side_captain"};
            if (type == CharacterType::Captain) posture->bannedIdleAnims.push_back("fart_captain");
        }
    }
    flow_.state = LevelState::BridgeMain;
    if (level_.gameData.getMusicEnabled() && !stage_.sounds.isSoundPlaying("main_song"))
        stage_.sounds.playSound("main_song", {.loops = PlayParams::kForever, .fadeIn = 4000});
    stage_.cameraToStart(false);
    stage_.setBridgeVisible(true, current_->character.type);
    standing_.positionForChar(current_->character.type);
    standing_.setVisible(true);
    placeCrew();
    if (crossingCount_ == 4) stage_.setCameraBounds(true);
    startRun(false);
}

void BridgeLevel::placeCrew() {
    for (Pirate& pirate : crew_) {
        if (&pirate == current_) {
            Posture& posture = pirate.character.setActive(Side::Right, {.noAffectBody = true});
            posture.group->setPosition(kRunStart);
            posture.group->isVisible = true;
            stage_.midGr->insert(posture.group);
            putBeside(standing_.group(), *posture.group, true);
        } else if (!pirate.hasMovedToBridge) {
            const bool wasOn = pirate.character.activeSide() == Side::Right;
            Posture& posture = pirate.character.setActive(Side::Right, {.noAffectBody = true});
            if (!wasOn) posture.idleAnim();
            posture.group->setPosition(pirate.row.waitingSpot);
            posture.group->isVisible = true;
            if (pirate.row.waitingSpot.y > 200) {
                stage_.frontGr->insert(posture.group);
            } else {
                stage_.backGr->insert(posture.group);
                putBeside(*posture.group, *stage_.bridge, false);
            }
        }
    }
    placeCrossedCrew(false);
}

void BridgeLevel::placeCrossedCrew(bool landing) {
    using enum CharacterType;
    std::array<CharacterType, 4> order{Dufus, Granny, Captain, Girl};
    if (current_ && current_->character.type == Dufus) order = {Granny, Captain, Dufus, Girl};
    if (current_ && current_->character.type == Granny) order = {Dufus, Captain, Granny, Girl};
    bool allMoved = true;
    for (const Pirate& pirate : crew_)
        allMoved &= pirate.hasMovedToBridge;
    for (const CharacterType type : order) {
        Pirate& pirate = pirateOf(type);
        if (!pirate.hasMovedToBridge) continue;
        if (&pirate == current_) {
            if (landing) moveKeepingPlace(*pirate.right().group, *stage_.backGr);
            continue;
        }
        Posture& posture = pirate.character.setActive(Side::Left, {.noAffectBody = true});
        stage_.backGr->insert(posture.group);
        posture.idleAnim();
        Point at = stage_.endRock.rockPoint + pirate.row.farRockSpot;
        if (allMoved && type == Dufus) at = at + Point{-200, 100};
        posture.group->setPosition(at);
        posture.group->isVisible = true;
    }
}

void BridgeLevel::leaveBridgeMain() {
    stage_.setBridgeVisible(false);
    stage_.cameraToStart(true);
    birds_.stop();
}

void BridgeLevel::focusOn(Posture& posture, bool snap) {
    stage_.view.snapWhenFocused = snap;
    focus_ = stage_.view.setFocus(posture.group);
    focus_->cameraFocusOffX = kFocusOffX;
    focus_->cameraFocusOffY = kFocusOffY;
    stage_.view.snapWhenFocused = false;
}

Target BridgeLevel::target() const {
    return {.posture = current_->right(), .row = current_->row, .rising = activeAnim_ == Flight::MovesUp};
}

void BridgeLevel::startRun(bool restart) {
    flow_.cancelTimer();
    Posture& posture = current_->right();
    posture.skipRandomAnim = true;
    flow_.state = LevelState::CharJumpsOnBridge;
    focus_ = nullptr;
    const auto run = [this] {
        runOnBridge(current_->character, {.side = Side::Right, .onComplete = [this] { liftOff(); }});
    };
    if (restart) {
        run();
    } else {
        flow_.arm(level_.runtime.timers().after(kFirstRunDelayMs, run));
    }
}

void BridgeLevel::liftOff() {
    flow_.cancelTimer();
    fallSpeed_ = 0;
    velocityY_ = 0;
    gravityScale_ = 0;
    Posture& posture = current_->right();
    putBeside(standing_.group(), *posture.group, false);
    const double y0 = posture.inside->y;
    posture.inside->y = 0;
    posture.group->y += y0 * posture.group->yScale;
    if (focus_) focus_->cameraFocusOffY = kFocusOffY - y0 * posture.group->yScale;

    const auto anim = balloonLiftOff(
        current_->character, {.side = Side::Right, .onComplete = [this] {
                                  balloonIdleFly(current_->character, {.side = Side::Right, .loops = kLoopForever});
                                  flow_.state = LevelState::CharIsFlying;
                                  canFall_ = false;
                                  isInTutorial_ = true;
                                  auto count = std::make_shared<int>(0);
                                  flow_.arm(level_.runtime.timers().every(
                                      kDemoGapMs,
                                      [this, count] {
                                          const int n = ++*count;
                                          if (n == kDemoRises) {
                                              isInTutorial_ = false;
                                              stage_.frontGr->insert(current_->right().group);
                                              stage_.frontGr->insert(flying_.bodyObj().shared_from_this());
                                              birds_.start(crossingRow(), target());
                                          }
                                          balloonUp(n);
                                          hint_ = level_.helpHand.startHelp({.x = stage_.screen.halfW + 200,
                                                                             .y = stage_.screen.halfH - 200,
                                                                             .firstDelay = 0,
                                                                             .loops = 1,
                                                                             .group = level_.levelGr.get()});
                                      },
                                      kDemoRises));
                              }});
    // The hand closes on the ribbon during the lift-off, and draws the balloon to it.
    flying_.reset(0);
    if (anim) {
        anim->addCustomEvent(current_->row.grabFrame, [this] {
            flying_.grab(current_->right(), standing_.group());
            standing_.setVisible(false);
        });
        anim->addCustomEvent(5, [this] { flying_.toHand(current_->right(), current_->row, true); });
    }
    stage_.view.snapWhenFocused = false;
}

void BridgeLevel::onTap() {
    if (tapFlag_) balloonUp(std::nullopt);
}

void BridgeLevel::balloonUp(std::optional<int> autoTimes, bool restart) {
    Posture& posture = current_->right();
    if (activeAnim_ == Flight::MovesUp || posture.group->y <= current_->row.flyLimitYmin) return;
    activeAnim_ = Flight::MovesUp;
    enableTaps(false);
    canFall_ = false;
    velocityY_ = kRiseSpeed;
    const double present = flying_.main().xScale;
    const double grown = std::min(present * 1.1, flying_.maxScale());
    flying_.resizeTo(grown, 1000, true);
    balloonMovesUp(current_->character, {.side = Side::Right,
                                         .skipTransitions = restart,
                                         .skipBalloonSound = grown - present < 0.05,
                                         .autoTimes = autoTimes,
                                         .onComplete = [this] {
                                             activeAnim_ = Flight::IdleFly;
                                             balloonIdleFly(current_->character,
                                                            {.side = Side::Right, .skipSound = true});
                                             if (!isInTutorial_ && !tapFlag_) enableTaps(true);
                                             canFall_ = true;
                                             common::cancelTrans(flying_.main().shared_from_this(), 1);
                                         }});
}

void BridgeLevel::flyStep() {
    Posture& posture = current_->right();
    Group& group = *posture.group;
    group.x += kDrift;
    if (canFall_) {
        if (activeAnim_ != Flight::MovesDown) {
            fallSpeed_ = 0;
            activeAnim_ = Flight::MovesDown;
            balloonMovesDown(current_->character, {.side = Side::Right, .loops = 100});
        }
        double descent = kSinkMost;
        if (fallSpeed_ < kSinkMost) {
            fallSpeed_ += kSinkStep;
            descent = fallSpeed_;
        }
        if (group.y < current_->row.flyLimitYmax) {
            group.y += descent;
            if (frameCount_ % kShrinkEveryFrames == 0)
                flying_.resizeTo(std::max(flying_.main().xScale * 0.9, flying_.minScale()), 900, false);
        } else {
            popBalloon(nullptr);
            return;
        }
    } else if (group.y <= current_->row.flyLimitYmin) {
        velocityY_ = 0;
    }
    flying_.placeBody();
}

void BridgeLevel::onBirdTouch(DisplayObject& bird) {
    // Several touches within a moment end in one pop, outside the physics step.
    const auto hit = bird.shared_from_this();
    flow_.arm(level_.runtime.timers().after(5, [this, hit] { popBalloon(hit.get()); }));
}

void BridgeLevel::popBalloon(DisplayObject* bird) {
    flow_.state = LevelState::PopBalloon;
    enableTaps(false);
    velocityY_ = 0;
    gravityScale_ = kPopGravityScale;
    activeAnim_ = Flight::Burst;
    balloonBurst(current_->character, {.side = Side::Right, .loops = 2});
    if (bird) {
        flying_.pop();
        birds_.frighten(*bird);
    } else {
        flying_.totalDeflate(current_->right());
    }
}

void BridgeLevel::restartFlight() {
    ++restartCount_;
    flow_.state = LevelState::Restart;
    activeAnim_ = Flight::None;
    curtain_->hideContent(
        {.delay = kRestartCurtainDelayMs, .dur = kCurtainMs, .onComplete = [this] { resumeFromCheckpoint(); }});
}

void BridgeLevel::resumeFromCheckpoint() {
    for (Pirate& pirate : crew_)
        pirate.character.setExpression(Expression::Neutral, {.skipSound = true});
    Posture& posture = current_->right();
    common::cancelAllTrans(posture.group);
    stage_.removeClouds(false);
    const int checkpoint = checkpointFor(posture.group->x);
    gravityScale_ = 0;
    velocityY_ = 0;
    flying_.reset(checkpoint);
    birds_.stop();
    if (checkpoint == 0) {
        // Back to the bridge, for a new run and a new lift-off.
        stage_.midGr->insert(posture.group);
        standing_.positionForChar(current_->character.type);
        putBeside(standing_.group(), *posture.group, true);
        standing_.setVisible(true);
        posture.stopAnim();
        posture.idleAnim();
        stage_.cameraToStart(true);
        posture.group->setPosition(kRunStart);
        startRun(true);
    } else {
        if (!flying_.isInHand) {
            flying_.grab(posture, standing_.group());
            flying_.toHand(posture, current_->row, false);
            standing_.setVisible(false);
        }
        posture.group->setPosition({kCheckpoints[checkpoint - 1], kRunStart.y});
        focusOn(posture, true);
        flow_.state = LevelState::CharIsFlying;
        birds_.start(crossingRow(), target());
        balloonUp(std::nullopt, true);
    }
    curtain_->showContent({.dur = kCurtainMs});
}

void BridgeLevel::startLanding() {
    flow_.state = LevelState::CharNearEndBridge;
    placeCrossedCrew(true);
    birds_.makeHarmless();
    flow_.cancelTimer();
    enableTaps(false);
    canFall_ = false;
    velocityY_ = 0;
    Posture& posture = current_->right();
    if (focus_) focus_->cameraFocusOffY = kLandingFocusOffY;
    flying_.bodyObj().y = posture.group->y - 3000;

    const bool last = crossingRow().landsLow;
    const Point point = last ? stage_.endRock.landPoint2 : stage_.endRock.landPoint1;
    if (last) {
        for (Pirate& pirate : crew_) {
            if (&pirate != current_) pirate.character.setExpression(Expression::Happy);
        }
    }
    Character& character = current_->character;
    if (std::abs(posture.group->y - point.y) < kLevelGlideBand) {
        activeAnim_ = Flight::IdleFly;
        balloonIdleFly(character, {.side = Side::Right, .loops = kLoopForever, .skipSound = true});
    } else if (posture.group->y < point.y) {
        activeAnim_ = Flight::MovesDown;
        balloonMovesDown(character, {.side = Side::Right,
                                     .loops = kLoopForever,
                                     .skipBalloonSound = true,
                                     .skipSound = true,
                                     .skipExpression = true});
    } else {
        activeAnim_ = Flight::MovesUp;
        balloonMovesUp(character,
                       {.side = Side::Right, .loops = kLoopForever, .skipSound = true, .skipExpression = true});
    }
    character.stopCharSoundGroup(SoundGroup::Body, 1500);
    if (character.type == CharacterType::Captain && crossingCount_ >= 2) {
        const std::string line = character.cast.sounds().giveRandomValueSound("randTableAhoyCaptain");
        character.playCharSoundGroup(SoundGroup::Mouth, {.id = line});
        character.setExpression(Expression::Happy, {.skipSound = true, .resetTime = 3000});
    } else {
        character.setExpression(Expression::Victory, {.side = ExprSide::Active, .resetTime = 4000});
    }
    common::moveXY({.obj = posture.group, .x = point.x, .y = point.y, .dur = kGlideMs, .transIndex = 1, .func = [this] {
                        onCrossed();
                    }});
}

void BridgeLevel::onCrossed() {
    flow_.state = LevelState::CharCrossedBridge;
    flow_.cancelTimer();
    flying_.letGo();
    activeAnim_ = Flight::None;
    if (crossingCount_ == 4) {
        startGemFinale();
        return;
    }
    current_->right().stopAnim();
    curtain_->hideContent({.dur = kCurtainMs, .onComplete = [this] {
                               leaveBridgeMain();
                               curtain_->showContent(
                                   {.delay = 100, .dur = kCurtainMs, .onStart = [this] { showBridgeEntrance(false); }});
                           }});
}

void BridgeLevel::turnToGem(Pirate& pirate) {
    if (pirate.character.type == CharacterType::Granny) {
        walk(pirate.character, {.toPoint = stage_.endRock.rockPoint.x - 250, .stopsAll = true});
    } else {
        stopWalk(pirate.character, {.side = Side::Right, .stopsAll = true});
    }
    Posture& posture = pirate.character.getActive();
    if (posture.shadow) (*posture.shadow)->alpha = posture.shadow->normalAlpha;
}

void BridgeLevel::startGemFinale() {
    flow_.state = LevelState::GemRock;
    stage_.view.toPoint(stage_.maxXInFinalRock, Stage::maxYInFinalRock);
    for (Pirate& pirate : crew_) {
        Posture& active = pirate.character.getActive();
        for (Posture* posture : {&pirate.right(), &pirate.left()}) {
            posture->skipRandomAnim = false;
            if (posture != &active) putBeside(*posture->group, *active.group, true);
        }
    }
    Pirate& jumper = *current_;
    current_ = nullptr;
    turnToGem(pirateOf(CharacterType::Granny));
    if (const auto leap =
            jump(jumper.character, {.side = Side::Right, .startFr = 10, .stopWithLegsClosed = true, .dist = 300})) {
        Posture& posture = jumper.right();
        leap->addCustomEvent(Frames::range(12, 22), [&posture] { posture.group->y += 10; });
        const auto turn = [this, &jumper](CharacterType type) {
            Pirate& pirate = pirateOf(type);
            if (&pirate != &jumper) turnToGem(pirate);
        };
        leap->addCustomEvent(15, [&posture, turn] {
            if (posture.shadow)
                common::gradualAlpha({.obj = posture.shadow->obj, .v1 = posture.shadow->normalAlpha, .dur = 350});
            turn(CharacterType::Captain);
        });
        leap->addCustomEvent(20, [turn] { turn(CharacterType::Dufus); });
        leap->addCustomEvent(23, [turn] { turn(CharacterType::Girl); });
    }
    stage_.sounds.stopSound("main_song", {.fadeOut = 400});
    level_.scene.startMapMusic();
    stage_.gemGr->after(kGemDelayMs, [this] {
        stage_.gemHalf->alpha = 0;
        stage_.gemGreen->alpha = 1;
        level_.gameData.stepUnlockedLevel(level_.description.place.id);
        const CharacterType cheerOrder[] = {CharacterType::Captain, CharacterType::Granny, CharacterType::Girl,
                                            CharacterType::Dufus};
        for (int i = 0; i < 4; ++i) {
            Character& character = pirateOf(cheerOrder[i]).character;
            stage_.gemGr->after(i * kCheerGapMs + 1, [&character] { cheerGemVictory(character); });
        }
        level_.kit.collectObject(
            {.obj = stage_.gemGr, .type = CollectType::Gem, .levelGr = level_.levelGr, .onComplete = [this] {
                 level_.scene.onPuzzleComplete(
                     {.del = kMapDelayMs, .askForReview = restartCount_ <= kMostRestartsForReview});
                 flow_.state = LevelState::Completed;
             }});
    });
}

void BridgeLevel::onFrame() {
    frameCount_ = frameCount_ % kLastFrameCount + 1;
    const LevelState state = flow_.state;
    if (!current_) {
        // After the last landing the birds fly on off the screen.
        if (birds_.isFlying()) birds_.move(nullptr);
        return;
    }
    Posture& posture = current_->right();
    Group& group = *posture.group;

    // The rise's push dies away, and a pirate without a balloon falls.
    if (state == LevelState::CharIsFlying || state == LevelState::PopBalloon || state == LevelState::Restart) {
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
            startLanding();
        }
    }
    if (flow_.state == LevelState::PopBalloon && group.y >= current_->row.flyLimitYmax) restartFlight();
    if (birds_.isFlying() && current_) {
        // Birds that leave the screen come round again, but not over the last stretch.
        const bool mayReturn = flow_.state == LevelState::CharIsFlying && kFlightEndX - group.x > kBirdsReturnBeforeEnd;
        const Target aim = target();
        birds_.move(mayReturn ? &aim : nullptr);
    }
    if (flying_.isInHand && current_) flying_.updateRotWhileInArm(current_->right());
}

}  // namespace

std::unique_ptr<Level> makeBridgeLevel(LevelContext& context) {
    return std::make_unique<BridgeLevel>(context);
}

}  // namespace romp::bridge
