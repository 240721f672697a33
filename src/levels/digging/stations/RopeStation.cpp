/*
 * Plays the cutting of the rope as one chain that a tap starts once the sword station is
 * completed. The captain walks to the nearer side, draws the sword and strikes; a frame of the
 * strike frees the palm and drops the slingshot, while the end of the strike leads to the sword
 * being lowered and put away. Completion hangs on the slingshot's drop, not on the sword.
 */
#include "levels/digging/stations/RopeStation.h"

#include "characters/actions/pointing.h"
#include "characters/rigs/turnPart.h"
#include "game/kit/LevelKit.h"
#include "levelkits/walking/invisibles.h"
#include "levels/digging/layout.h"

namespace romp::digging {
namespace {

using namespace prop;

constexpr Prop kScenery[] = {shadow(-980, 407, 2.3, 1.4), rock(1, -1020, 307), palm(-920, 362, 1.42)};

constexpr Point kPalm{kRopeX + 400, 420};
constexpr Point kSlingshot = kPalm + Point{-50, -920};
constexpr double kHitRadius = 230;
constexpr double kStarScale = 1.3;

// Each takes the nearer side of the rope.
constexpr double kCaptainLeftSpot = kPalm.x - 1300;
constexpr double kCaptainRightSpot = kPalm.x + 100;
constexpr double kDufusLeftSpot = kPalm.x - 1200;
constexpr double kDufusRightSpot = kPalm.x + 220;
// Halfway between the captain's spots, at 600 left of the palm. A captain 500 left of the palm
// therefore goes to the right spot and faces left. Dufus is sorted by the same line.
constexpr double kDivide = (kCaptainLeftSpot + kCaptainRightSpot) / 2;

constexpr HoldParams kHoldFacingLeft{.inFront = true, .rot = 180, .offX = -65, .offY = 20};
constexpr HoldParams kHoldFacingRight{.inFront = false, .rot = 180, .offX = -65, .offY = 5};
constexpr int kCutFrame = 15;
constexpr double kLowerArmMs = 250;

}  // namespace

RopeStation::RopeStation(Beach& beach, const Station& handleStation, const SwordStation& swordStation)
    : Station(beach, kRopeX, kScenery, kStarScale),
      handleStation_(handleStation),
      swordStation_(swordStation),
      palm_(beach, kPalm),
      slingshot_(beach, kSlingshot),
      sword_(swordStation.swordItem()),
      puzzled_(beach) {
    onTapped(*addRoundHitArea(*beach.backGroup, kSlingshot, kHitRadius), [this] { onPuzzleTap(); });
    placeBehind(star(), *beach.frontGroup);
    startHighlight();
}

void RopeStation::onPuzzleTap() {
    if (state_ != State::Init || !acceptTap()) return;
    if (!swordStation_.isCompleted()) {
        // The way pointed depends on progress: left until the handle station is completed, right
        // after that.
        return puzzled_.play({.x = kPalm.x, .pointSide = handleStation_.isCompleted() ? Side::Right : Side::Left});
    }
    beach_.sounds.playPuzzleSound(Tune::Short);
    engage();
    // Set before anyone moves, so that further taps and walks are turned away during the approach.
    state_ = State::CuttingRope;
    sendDufusAside();
    const bool isFromRight = captain_.x() > kDivide;
    captain_.moveCharacter({.xTarget = isFromRight ? kCaptainRightSpot : kCaptainLeftSpot,
                            .forceMove = Gait::Walk,
                            .accuracy = 50,
                            .ignoreStop = true,
                            .onComplete = [this, isFromRight] { drawSword(isFromRight ? Side::Left : Side::Right); }});
}

void RopeStation::sendDufusAside() {
    const bool isLeft = dufus_.x() < kDivide;
    dufus_.moveCharacter({.xTarget = isLeft ? kDufusLeftSpot : kDufusRightSpot,
                          .forceMove = Gait::Run,
                          .accuracy = 100,
                          .onComplete = [this, isLeft] { dufus_.turn(isLeft ? Side::Right : Side::Left); }});
}

void RopeStation::drawSword(Side side) {
    captain_.turn(side);
    DisplayObject& sword = *sword_.obj();
    // Read after the turn above, because the sign has to belong to the side he now faces.
    sword.xScale = captain_.shown().sign;
    sword.yScale = 1;
    sword_.offerInit(captain_.character, {.holdParams = side == Side::Left ? kHoldFacingLeft : kHoldFacingRight});
    sword_.offerStart([this] { strike(); });
}

void RopeStation::strike() {
    freeOfferHand(captain_.shown(), true);
    // The effects are tied to frame 15, when the blade should meet the rope, and not to the end of
    // the animation. The state changes later still, when the slingshot has finished dropping.
    cutRope(captain_.character, {.onComplete = [this] { lowerSword(); }})->addCustomEvent(kCutFrame, [this] {
        beach_.sounds.playSound("rope_cut");
        palm_.cutLoose();
        slingshot_.drop([this] { state_ = State::Completed; });
    });
}

void RopeStation::lowerSword() {
    Posture& captain = captain_.shown();
    captain.setExpression(Expression::Happy);
    Arm& arm = captain.arm(Limb::Right);
    arm.setSkipAnim(true);
    // Only when he faces right are the arm's parts turned here, alongside the idle animation;
    // facing left they are left as they are.
    if (captain.side == Side::Right) {
        turnPart(arm, -20, kLowerArmMs);
        turnPart(arm.botGr, -30, kLowerArmMs);
        turnPart(arm.handGr, 0, kLowerArmMs);
    }
    captain.initAnim({.id = "idle1_side_captain", .endFr = 5, .onComplete = [this] {
                          sword_.offerHide([this] { putSwordAway(); });
                      }});
}

// Removes the sword's object for good, so sword_ must not be used afterwards. It runs once, as
// state_ never returns to Init.
void RopeStation::putSwordAway() {
    sword_.obj()->removeSelf();
    captain_.turn(Side::Right);
    beach_.level.kit.updateInventory({.type = InventoryChange::Remove, .id = "sword"});
}

WalkAnswer RopeStation::onTouchWalk() {
    // Refuses from the accepted tap until the slingshot has dropped, so that a walk cannot break
    // the chain.
    return state_ == State::CuttingRope ? WalkAnswer::Refused : WalkAnswer::Allowed;
}

void RopeStation::showHighlight() {
    showStar(kSlingshot);
}

void RopeStation::checkFrame() {
    // Stops inviting as soon as the cutting begins, and does not start before the sword can be
    // used.
    if (state_ == State::Init && swordStation_.isCompleted()) inviteTap(kSlingshot);
}

}  // namespace romp::digging
