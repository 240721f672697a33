/*
 * Runs one slingshot through successive phases. A phase starts with arm, which readies the stone
 * and remembers whom to alarm; activateLauncher then lets the girl aim while update drives the
 * sling each frame. A launch starts the stone's shadow tracking and reopens the judging of the
 * shot, which isShotMissed closes again once it finds a miss. The phase winds down through
 * lowerSling and endLater. The other methods pick random reactions for the two pirates, partly on
 * timers held as members so that they can be called off.
 */
#include "levels/natives/stations/Shooting.h"

#include "characters/Characters.h"
#include "characters/actions/cheers.h"
#include "characters/actions/frights.h"
#include "characters/actions/laugh.h"
#include "characters/sling/SlingObject.h"
#include "characters/sounds/CharacterSounds.h"
#include "game/HelpHand.h"
#include "graphics/CommonGraphics.h"
#include "levels/natives/layout.h"
#include "levels/natives/stations/Station.h"
#include "toolkit/common.h"

namespace romp::natives {
namespace {

constexpr double kGroundThickness = 80;
constexpr Point kStoneShadowScale{0.18, 0.27};
constexpr double kTrackMs = 15;
// The distance by which the stone must be beyond a coconut, either to the left or below, before it
// counts as past it.
constexpr double kPassedBy = 100;
constexpr double kFallingFast = 100;
constexpr double kOnScreenMargin = 50;
constexpr Point kLauncherHighlight{80, -500};
constexpr double kAimHintRight = 90;

}  // namespace

Shooting::Shooting(Jungle& jungle)
    : jungle_(jungle),
      girl_(jungle.crew.girl),
      dufus_(jungle.crew.dufus),
      sling_(jungle.level.toolkit, CharacterType::Girl) {
    const double width = kLength + jungle.screen.halfW;
    // The rectangle is placed by its centre: half its width along x puts its left edge at 0, and
    // half its thickness below kGroundY puts its top exactly on the ground line.
    ground_ = Owned<DisplayObject>(
        jungle.backGroup->add<Rectangle>(width / 2, kGroundY + kGroundThickness / 2, width, kGroundThickness));
    sling_.init(TargetType::Coconuts);
    // The ground is handed over once, here. Later phases rely on it, as arm sets up the ball but
    // no ground, and endLater keeps the ground when it clears the rest.
    sling_.initGround(ground_.ref(), {.density = 3, .friction = 1, .bounce = 0, .filter = filters::kGround});

    Group& layer = *jungle.charGroup;
    const auto shadow = jungle.sandShadow(layer, kStoneShadowScale);
    stone_ = jungle.level.graphics.createSlingRock(layer);
    stone_->isVisible = false;
    stoneShadow_.emplace(ShadowParams{.shadow = shadow, .obj = stone_.ref(), .groundY = kGroundY});
}

void Shooting::arm(std::vector<Native*> alarmed) {
    // A fade still pending from the previous phase would otherwise fire during this one and
    // destroy its fresh stone and coconuts.
    end_.cancel();
    alarmed_ = std::move(alarmed);
    sling_.init(TargetType::Coconuts);
    // The radius is half the stone's width, so a stone 40 wide rolls as a circle of radius 20. The
    // callbacks pair up: the launch starts the shadow's timer, and the reset stops it and hides
    // the shadow.
    sling_.initBall({.ball = stone_.ref(),
                     .params = {.radius = common::ws(stone_.ref()) / 2,
                                .density = 2.2,
                                .friction = 0.5,
                                .bounce = 0.2,
                                .filter = filters::kStone},
                     .onLaunch = [this] { onLaunch(); },
                     .onReset =
                         [this] {
                             stoneTracking_.cancel();
                             stoneShadow_->hideShadow();
                         }});
}

void Shooting::onLaunch() {
    stoneTracking_ = jungle_.runtime.timers().every(kTrackMs, [this] { stoneShadow_->updateShadow(); });
    bool isAnyAlarmed = false;
    for (Native* native : alarmed_) {
        Posture& posture = native->shown();
        // The stone comes from the right, so a native turned left has his back to it and does not
        // react. Front postures pass this test.
        if (posture.side == Side::Left || !posture.isVisible()) continue;
        // The position is taken in screen terms, because the world scrolls. With the left edge at
        // 0, a walker at 50 is left out and one at 51 is alarmed.
        if (native->canBeOutOfScreen && posture.group->localToContent().x <= jungle_.screen.leftEdge + kOnScreenMargin)
            continue;
        posture.onBallLaunch(stone_.ref());
        isAnyAlarmed = true;
    }
    // One sound serves the whole group, however many natives were alarmed.
    if (isAnyAlarmed) {
        jungle_.level.characters().sounds().playSoundFromCharTable({.randTableId = "randTableNSuspects"});
    }
    // From here on isShotMissed may report again, once for this launch.
    isShotJudged_ = false;
}

void Shooting::activateLauncher(bool isFirstStation) {
    // Stays false until the launcher reports its first frame through onFrameStart, so update does
    // nothing before then.
    isAiming_ = false;
    sling_.initLauncher(girl_.character,
                        {.side = Side::Left,
                         .groupToUse = GroupRef(*jungle_.charGroup),
                         .highlightX = kLauncherHighlight.x,
                         .highlightY = kLauncherHighlight.y,
                         .onLoad = [this, isFirstStation](LoadedFrom from) { hintAtAiming(from, isFirstStation); },
                         .onTouchBegan =
                             [this] {
                                 // Reading and clearing the flag in one step means help is stopped
                                 // once per hint, and only if this class started it.
                                 if (std::exchange(isHintActive_, false)) jungle_.level.helpHand.stopHelp();
                             },
                         .onFrameStart = [this] { isAiming_ = true; }});
}

void Shooting::hintAtAiming(LoadedFrom from, bool isFirstStation) {
    const SlingObject* slingObject = girl_.shown().slingObject();
    if (!slingObject) return;
    // The fork is converted into the front group's coordinates, since the hint is drawn in that
    // group.
    const Point fork = common::XYLocalToGroup(slingObject->fork(), jungle_.frontGroup);
    HelpParams hint{
        .x = fork.x + kAimHintRight, .y = fork.y, .type = HelpType::SwipeSling, .group = jungle_.frontGroup.get()};
    // Only the first load at the first station sets its own timing; any other load keeps the
    // default delays of HelpParams.
    if (isFirstStation && from == LoadedFrom::Start) {
        hint.firstDelay = 2000;
        hint.delay = 6000;
    }
    hint_ = jungle_.level.helpHand.startHelp(hint);
    isHintActive_ = true;
}

void Shooting::update() {
    if (!isAiming_) return;
    // The left posture is the one to drive, as the launcher is set up for the left side.
    if (SlingObject* slingObject = girl_.character.left().slingObject()) {
        slingObject->update(jungle_.frameCount);
    }
}

void Shooting::lowerSling() {
    isAiming_ = false;
    if (std::exchange(isHintActive_, false)) jungle_.level.helpHand.stopHelp();
    // The cheer waits for the sling's callback, so it does not cut into the lowering. The hint is
    // stopped before that in case she never touched the sling.
    sling_.launcherStop([this](Posture&) { cheerIfStationDone(); });
}

void Shooting::endLater(double delayMs) {
    end_ = jungle_.runtime.timers().after(
        delayMs, [this] { sling_.destroy({.method = DestroyMethod::FadeOut, .excludeGround = true}); });
}

// The stone flies left and y grows downwards. For a coconut at (1000, 300), a stone at x 899 has
// passed; so has one at y 401 that is falling faster than 100, wherever it is along x. Without a
// body only the first test counts.
bool Shooting::hasPassed(const Coconut& coconut) const {
    const DisplayObject& stone = *stone_;
    const DisplayObject& target = *coconut.obj();
    const Body* body = stone.body();
    const bool isLeftOf = stone.x < target.x - kPassedBy;
    const bool isFallingBelow = body && body->linearVelocity().y > kFallingFast && stone.y > target.y + kPassedBy;
    return isLeftOf || isFallingBelow;
}

// Meant to be asked repeatedly: a false answer leaves the shot open, while a true one closes it
// until the next launch. Nothing is judged before the launch or while the stone has no body.
bool Shooting::isShotMissed(const Coconut* left, const Coconut& right) {
    if (isShotJudged_ || !stone_->body() || !sling_.isLaunched()) return false;
    bool isMissed = false;
    if (!left) {
        isMissed = !sling_.isHit(right.obj()) && hasPassed(right);
    } else {
        // The right coconut rules out a miss only while it is hit and not yet dead. The stone
        // reaches it first, so passing is measured at the left one, which could still be struck
        // after the right.
        const bool isRightOut = !sling_.isHit(right.obj()) || sling_.isDead(right.obj());
        isMissed = !sling_.isHit(left->obj()) && isRightOut && hasPassed(*left);
    }
    if (isMissed) isShotJudged_ = true;
    return isMissed;
}

void Shooting::reactToMiss() {
    Random& random = jungle_.runtime.random();
    Character& girl = girl_.character;
    switch (random.upTo(4)) {
        case 1: girl.setExpression(Expression::Angry, {.skipSound = random.upTo(3) == 1, .resetTime = 1000}); break;
        case 2: girl.setExpression(Expression::Sad, {.skipSound = random.upTo(3) == 1, .resetTime = 2000}); break;
        case 3: girl.setExpression(Expression::ScaredStatic, {.resetTime = 500}); break;
        default: break;
    }
    Character& dufus = dufus_.character;
    // A roll of 1 leaves him as he is. A roll of 2 makes him scream only if he is idle; otherwise
    // it falls through to a change of face, like the higher rolls.
    const int roll = random.upTo(5);
    if (roll == 2 && dufus.curAnimIsIdle()) {
        scream(dufus, {.type = ScreamType::Short, .exprParams = {.skipSound = true}});
    } else if (roll != 1) {
        constexpr Expression kFaces[] = {Expression::Happy, Expression::Happy, Expression::Angry};
        dufus.setExpression(random.pick(kFaces), {.skipSound = random.upTo(3) == 1});
    }
    ++jungle_.missCount;
}

void Shooting::piratesRunAway() {
    Random& random = jungle_.runtime.random();
    const double screenW = jungle_.screen.screenW;
    // Either the face is held for good or no reset time is given, which leaves the choice to the
    // expression's own default.
    const std::optional<double> girlHold = random.upTo(4) <= 3 ? std::optional(kNeverReset) : std::nullopt;
    scare(girl_.character, {.side = Side::Left,
                            .stopsAll = true,
                            .exprParams = {.resetTime = girlHold},
                            .onComplete = [this, girlHold, screenW](Posture&) {
                                // This runs after piratesRunAway has returned, so the generator is
                                // fetched again and the hold and screen width are captured by
                                // value.
                                Random& random = jungle_.runtime.random();
                                const int face = random.upTo(4);
                                if (face == 1)
                                    girl_.character.setExpression(Expression::Laugh, {.resetTime = girlHold});
                                if (face == 2)
                                    girl_.character.setExpression(Expression::ScaredStaticStaySad,
                                                                  {.resetTime = girlHold});
                                girl_.moveCharacter({.xTarget = girl_.x() + screenW, .forceMove = Gait::Run});
                            }});

    // Targets are relative to where each pirate stands when the run begins. On a screen 1000 wide
    // she heads 1000 to the right and he 700.
    const auto runDufus = [this, screenW] {
        dufus_.moveCharacter({.xTarget = dufus_.x() + 0.7 * screenW, .forceMove = Gait::Run});
    };
    dufusRun_.cancel();
    const std::optional<double> hold = random.upTo(4) <= 3 ? std::optional(kNeverReset) : std::nullopt;
    std::optional<Expression> face;
    if (random.upTo(2) == 1) {
        constexpr Expression kFaces[] = {Expression::Happy, Expression::Happy, Expression::Happy, Expression::Sad,
                                         Expression::Angry};
        face = random.pick(kFaces);
    }
    // Two ways to flee: here he only changes his face after 200 ms and runs at 500 ms. Otherwise
    // he starts a scare or a scream at 100 ms and runs when that ends.
    if (random.upTo(2) == 1) {
        dufusRun_ = jungle_.runtime.timers().after(500, runDufus);
        dufus_.character.setExpression(face.value_or(Expression::Scared), {.delay = 200, .resetTime = hold});
        return;
    }
    dufusRun_ = jungle_.runtime.timers().after(100, [this, face, hold, runDufus] {
        Character& dufus = dufus_.character;
        if (face) dufus.setExpression(*face, {.resetTime = kNeverReset});
        const auto thenRun = [runDufus](Posture&) { runDufus(); };
        // A happy face always goes with the scare, never the scream. If a face was chosen above,
        // skipExpression keeps the action from putting its own over it.
        if (jungle_.runtime.random().upTo(2) == 1 || face == Expression::Happy) {
            scare(dufus, {.side = Side::Left,
                          .stopsAll = true,
                          .skipExpression = face.has_value(),
                          .exprParams = {.resetTime = hold},
                          .onComplete = thenRun});
        } else {
            scream(dufus, {.side = Side::Left,
                           .type = ScreamType::Short,
                           .skipExpression = face.has_value(),
                           .exprParams = {.resetTime = hold},
                           .onComplete = thenRun});
        }
    });
}

void Shooting::cheerIfStationDone() {
    // Lowering the sling also leads here when the station is not finished, or when there is no
    // current station; then nobody cheers.
    if (!jungle_.curStation || !jungle_.curStation->isCompleted()) return;
    Random& random = jungle_.runtime.random();
    Character& girl = girl_.character;
    const auto eyesUp = [this] {
        if (girl_.side() == Side::Left) girl_.shown().animIris({.forceY = Gaze::Up});
    };
    const auto girlCheers = [&] {
        random.upTo(2) == 1 ? cheerSmall(girl) : laugh(girl);
        eyesUp();
    };
    // Captures only this, because the timer fires after the local references are gone. Its 300 ms
    // delay puts his cheer after the girl's reaction, even where it is ordered first.
    const auto dufusCheers = [this] {
        dufusCheer_ = jungle_.runtime.timers().after(300, [this] {
            Character& dufus = dufus_.character;
            jungle_.runtime.random().upTo(2) == 1 ? cheerSmall(dufus) : laugh(dufus);
        });
    };
    const auto girlFace = [&] {
        girl.setExpression(random.upTo(2) == 1 ? Expression::Hooray : Expression::Happy);
        eyesUp();
    };
    const auto dufusFace = [&] {
        dufus_.character.setExpression(random.upTo(2) == 1 ? Expression::HappyStatic : Expression::Happy,
                                       {.delay = 200});
    };
    // Each pirate shows joy either with a full action or with just the face, giving four pairings;
    // in the default case the girl cheers alone.
    switch (random.upTo(5)) {
        case 1:
            girlCheers();
            dufusCheers();
            break;
        case 2:
            girlCheers();
            dufusFace();
            break;
        case 3:
            dufusCheers();
            girlFace();
            break;
        case 4:
            girlFace();
            dufusFace();
            break;
        default: girlCheers(); break;
    }
}

}  // namespace romp::natives
