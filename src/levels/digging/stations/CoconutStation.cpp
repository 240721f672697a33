/*
 * Runs the shooting puzzle from the tap to the last coconut. A tap sends both characters to their
 * places if the slingshot station is completed, and the captain's arrival raises the sling. Each
 * hit is counted at once, while the state becomes Completed only when a collection ends with all
 * of them down. Walking away lowers the sling and returns to Init, keeping the count, so that
 * another tap resumes the shooting.
 */
#include "levels/digging/stations/CoconutStation.h"

#include <algorithm>
#include <utility>

#include "characters/actions/mishaps.h"
#include "characters/sling/SlingObject.h"
#include "graphics/CommonGraphics.h"
#include "levelkits/walking/invisibles.h"
#include "levels/digging/layout.h"
#include "toolkit/common.h"

namespace romp::digging {
namespace {

using namespace prop;

constexpr Prop kScenery[] = {shadow(-950, 392, 1.5, 1), rock(4, -950, 357),          shadow(960, 392, 1.2, 1),
                             rock(1, 1000, 357),        shadow(-145, 427, 2.6, 1.4), palm(-200, 392).flipped()};

// Repeats the palm's offset of -200, 392 from kScenery, so the two must change together. The tap
// area, the star, the hint, the perches and the dufus's spot all follow from it.
constexpr Point kPalm{kCoconutsX - 200, 392};
constexpr double kLandingY = kPalm.y + 160;

struct Perch {
    Point fromPalm;
    double rotation;
};
constexpr Perch kPerches[kCoconutCount] = {{{-50, -950}, -40}, {{30, -840}, 40}, {{-50, -770}, 0}};

constexpr Point kTapArea = kPalm + Point{-20, -950};
constexpr Point kStar = kPalm + Point{-50, -850};
constexpr Point kTapHint = kPalm + Point{-25, -840};
constexpr double kCaptainSpot = kCoconutsX + 700;
constexpr double kDufusSpot = kPalm.x - 70;

constexpr double kBarrierThickness = 100;
constexpr double kStoneWatchMs = 15;
/// After the last coconut the slingshot is put away once that coconut has faded on its way to the inventory, or
/// after the last poll if it is still in the air.
constexpr double kSlingEndPollMs = 10;
// At 10 ms a poll, the sling goes after 910 ms at the latest, on the 91st poll.
constexpr int kMostSlingEndPolls = 90;
constexpr double kFadedAlpha = 0.05;

}  // namespace

CoconutStation::CoconutStation(Beach& beach, const Station& slingshotStation)
    : Station(beach, kCoconutsX, kScenery),
      slingshotStation_(slingshotStation),
      puzzled_(beach),
      sling_(beach.level.toolkit, CharacterType::Captain) {
    sling_.init(TargetType::Coconuts);
    createBarriers();
    createCoconuts();
    createStone();
    tapArea_ = addHitArea(*beach.backGroup, kTapArea, {500, 700});
    onTapped(*tapArea_, [this] { onPuzzleTap(); });
    star().toFront();
    startHighlight();
}

void CoconutStation::createBarriers() {
    Group& group = *beach_.backGroup;
    const double width = beach_.screen.screenW;
    const double height = beach_.screen.screenH;
    sling_.initGround(addBarrier(group, {kCoconutsX + 600 - 2 * width, kLandingY}, {5 * width, kBarrierThickness},
                                 filters::kBall, 3));

    const auto addWall = [&](double x, Filter filter) {
        return addBarrier(group, {x, -1.5 * height}, {kBarrierThickness, 2 * height}, filter);
    };
    // The coconuts stay on the screen; stones fly on a little.
    const double toWall = width / 2 - 10 + kBarrierThickness / 2;
    // On a screen 1000 wide toWall is 500 - 10 + 50 = 540. With walls 100 thick, that puts their
    // inner faces 490 from the centre, 10 inside the screen's edges.
    addWall(kCoconutsX - toWall, filters::kWithCoconuts);
    addWall(kCoconutsX + toWall, filters::kWithCoconuts);
    stoneWall_ = addWall(kCoconutsX - toWall - 900, filters::kBall);
    // It is off until activateSling() turns it on, and endShooting() turns it off again.
    stoneWall_->body()->setActive(false);
}

void CoconutStation::createCoconuts() {
    const Character& dufus = dufus_.character;
    for (const Perch& perch : kPerches) {
        // The callbacks below keep a reference to this coconut. Adding to the end of a deque
        // leaves references to its elements valid, which a vector would not.
        Coconut& coconut = coconuts_.emplace_back(beach_, kPalm + perch.fromPalm, perch.rotation, kLandingY);
        sling_.initTarget({.target = coconut.group(),
                           .params = {.radius = coconut.bodyRadius(),
                                      .density = 2,
                                      .friction = 1,
                                      .bounce = 0.2,
                                      .filter = filters::kCoconuts},
                           .collisionObjects = {dufus.left().group, dufus.right().group},
                           .keepVisibleWhenTouchGround = true,
                           .keepTransitionsOnDestroy = true,
                           .targetHitCompleteFunc = [this, &coconut] { onCoconutDown(coconut); },
                           .collisionObjectCompleteFunc = [this, &coconut](DisplayObject&) { onDufusHit(coconut); }});
    }
}

void CoconutStation::createStone() {
    const auto stone = beach_.level.graphics.createSlingRock(*beach_.backGroup);
    stoneShadow_.emplace(ShadowParams{
        .shadow = beach_.props.createShadow(*beach_.backGroup, {0.18, 0.27}), .obj = stone, .groundY = kLandingY});
    sling_.initBall(
        {.ball = stone,
         .params =
             {.radius = common::ws(stone) / 2, .density = 2, .friction = 0.5, .bounce = 0.2, .filter = filters::kBall},
         .onLaunch =
             [this] {
                 // The shadow is polled only while the stone is out, from its launch to its reset.
                 stoneWatch_ = beach_.runtime.timers().every(kStoneWatchMs, [this] { stoneShadow_->updateShadow(); });
             },
         .onReset =
             [this] {
                 stoneWatch_.cancel();
                 stoneShadow_->hideShadow();
             }});
}

void CoconutStation::onPuzzleTap() {
    // Init alone is not enough: if the captain walks off after the last hit but before its
    // collection, lowerSling() brings Init back with nothing left to shoot. acceptTap() comes
    // last, so it is not asked about taps already ruled out.
    if (state_ != State::Init || areAllDown() || !acceptTap()) return;
    if (!slingshotStation_.isCompleted()) return puzzled_.play({.x = kTapArea.x, .reach = 800});
    beach_.sounds.playPuzzleSound(Tune::Long);
    engage();
    positionCharacters();
}

void CoconutStation::positionCharacters() {
    // onTouchWalk() refuses other walks in this state, so a touch cannot send the captain
    // elsewhere before the sling is up. Only his arrival leads on; the dufus's merely turns him
    // round.
    state_ = State::WalkingToSlingPos;
    // Any nearer to the screen's edge, a finger would have no room to draw the sling.
    captain_.moveCharacter({.xTarget = kCaptainSpot, .undoSkid = true, .onComplete = [this] { activateSling(); }});
    dufus_.moveCharacter({.xTarget = kDufusSpot, .forceMove = Gait::Walk, .accuracy = 100, .onComplete = [this] {
                              dufus_.turn(Side::Right);
                          }});
}

void CoconutStation::activateSling() {
    // A stone from before may have brought down the last one meanwhile.
    if (areAllDown()) return;
    state_ = State::ActivateSling;
    // Marks a launcher that has to be stopped later. isSlingInHand_ follows only when the launcher
    // reports its first frame, and until then checkFrame() leaves the sling object alone.
    isSlingUp_ = true;
    beach_.crew.bodySensor(false);
    stoneWall_->body()->setActive(true);
    sling_.initLauncher(captain_.character, {.side = Side::Left,
                                             .touchAreaOffsetY = -80,
                                             .touchAreaYScaleRatio = 1.1,
                                             .onLoad = [this](LoadedFrom from) { hintAtAiming(from); },
                                             .onTouchBegan = [this] { stopHint(); },
                                             .onFrameStart = [this] { isSlingInHand_ = true; }});
}

void CoconutStation::hintAtAiming(LoadedFrom from) {
    if (!isHelpAllowed()) return;
    const Point sling = common::XYLocalToGroup(captain_.shown().slingObject()->fork(), beach_.frontGroup);
    HelpParams hint{.x = sling.x + 90, .y = sling.y, .type = HelpType::SwipeSling};
    // Only the first load, with no coconut down yet, sets its own timing: 1000 ms to the first
    // hint and 5000 between hints.
    if (from == LoadedFrom::Start && coconutsDown_ == 0) {
        hint.firstDelay = 1000;
        hint.delay = 5000;
    }
    startHint(hint);
}

void CoconutStation::lowerSling() {
    state_ = State::Init;
    stopHint();
    putSlingAway();
}

void CoconutStation::putSlingAway() {
    // May be called twice for one sling: by endShooting() at the last hit, then by lowerSling()
    // when the captain walks off. The exchange lets only the first call stop the launcher.
    if (!std::exchange(isSlingUp_, false)) return;
    isSlingInHand_ = false;
    sling_.launcherStop();
}

void CoconutStation::onCoconutDown(Coconut& coconut) {
    // True for the second hit alone. The callback below takes a copy, so the third hit cannot
    // change which coconut ends the close-up.
    const bool isCloseUp = ++coconutsDown_ == 2;
    if (isCloseUp) beach_.camera.zoomOnDufus(dufus_.x());
    sling_.setTargetDead(coconut.group());
    coconut.fall([this, isCloseUp] {
        // It may have missed the dufus, whose reaction usually ends the close-up.
        if (isCloseUp) beach_.camera.zoomOut();
        // Read when the collection ends, not at the hit, so an early coconut still in flight when
        // the last is shot can complete the station too.
        if (areAllDown()) state_ = State::Completed;
    });
    if (areAllDown()) endShooting(coconut);
}

void CoconutStation::onDufusHit(Coconut& coconut) {
    if (!coconut.bounceOffDufus()) return;
    hitOnHeadDufus(dufus_.character,
                   {.type = 2, .laughChar = {&captain_.character}, .onComplete = [this] { beach_.camera.zoomOut(); }});
}

void CoconutStation::endShooting(const Coconut& last) {
    // The captain stays at the station, free to walk off while the coconuts are still on their way.
    stopHighlight();
    putSlingAway();
    // The timer refers to an element of coconuts_, which has to stay in place until the timer is
    // cancelled. The poll count lives in the callback itself, hence the mutable.
    slingEndTimer_ = beach_.runtime.timers().every(kSlingEndPollMs, [this, &last, polls = 0]() mutable {
        if (last.group()->alpha > kFadedAlpha && ++polls <= kMostSlingEndPolls) return;
        slingEndTimer_.cancel();
        sling_.destroy({.method = DestroyMethod::FadeOut});
        stoneWall_->body()->setActive(false);
        stoneWatch_.cancel();
        stoneShadow_->hideShadow();
    });
}

bool CoconutStation::holds(const DisplayObject& object) const {
    return std::ranges::any_of(coconuts_, [&](const Coconut& coconut) { return coconut.group().get() == &object; });
}

WalkAnswer CoconutStation::onTouchWalk() {
    switch (state_) {
        case State::WalkingToSlingPos: return WalkAnswer::Refused;
        case State::ActivateSling: lowerSling(); break;
        case State::Init:
            // Lowering the sling leads to Init even with a coconut still falling or flying.
            // Further walks are then refused until it has been collected.
            if (std::ranges::any_of(coconuts_, &Coconut::isOnItsWay)) return WalkAnswer::Refused;
            break;
        case State::Completed: break;
    }
    return WalkAnswer::Allowed;
}

void CoconutStation::showHighlight() {
    if (!areAllDown()) showStar(kStar);
}

void CoconutStation::checkFrame() {
    if (isSlingInHand_) captain_.character.left().slingObject()->update(beach_.frameCount);
    if (state_ == State::Init && slingshotStation_.isCompleted() && !areAllDown()) inviteTap(kTapHint);
}

}  // namespace romp::digging
