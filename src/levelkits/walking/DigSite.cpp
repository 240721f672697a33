/*
 * Runs the digging up of a chest by two characters. orderDig sends both to their places, and the
 * second arrival starts a dig, whichever of them it is. Frame events of the dig animation then
 * mask the shovel, deepen the hole and unmask it again. When the chest is out, showChest lifts it
 * and lets it settle. onReady tells the owner that the next order may come. checkFrame has to be
 * called repeatedly while the site is in use, as it ends interrupted digs and sets the dufus's
 * height near the hole.
 */
#include "levelkits/walking/DigSite.h"

#include "characters/actions.h"
#include "game/LevelContext.h"
#include "levelkits/walking/invisibles.h"
#include "toolkit/common.h"

namespace romp {
namespace {

constexpr double kHitRadius = 150;
constexpr double kLeaderAccuracy = 300;

// From the mark.
constexpr double kChestFromMarkX = -32;
// The chest first rises kChestHop above this and then drops onto it: with the mark at y 500 it
// tops out at 480 and rests at 560.
constexpr double kChestRestY = 60;
constexpr double kChestHop = 80;

// Frames of the dig.
constexpr int kShovelAtHoleFrame = 9;
constexpr int kShovelInFrame = 14;
constexpr int kShovelOutFrame = 18;

// The dufus's way up to the hole and round the back of it.
constexpr double kRampInLength = 600;
// Distances to the right of the mark between which he comes back down to the ground.
constexpr double kRampOutStart = 150;
constexpr double kRampOutEnd = 450;

}  // namespace

DigSite::DigSite(StationStage& stage, Params params)
    : stage_(stage),
      leader_(stage.leader),
      dufus_(stage.dufus),
      params_(std::move(params)),
      cross_(stage.picture(stage.backGroup, "xmark", mark())),
      hitArea_(addRoundHitArea(stage.frontGroup, mark() + Point{params_.hitAreaOffsetX, 0}, kHitRadius)),
      hole_(stage.level.graphics, stage.backGroup, mark()),
      chest_(stage, mark() + Point{kChestFromMarkX, params_.chestDepth}, params_.chestScale) {
    cross_->alpha = 0.75;
    hole_.group()->myName = params_.name;
    // Inside this loop `stage` is a child of the hole's group and hides the constructor's
    // parameter of that name.
    for (const auto& stage : hole_.group()->children())
        stage->fill = params_.groundTint;
    placeInFrontOfDufus(*chest_.group());
}

void DigSite::placeInFrontOfDufus(DisplayObject& obj) const {
    placeInFrontOf(obj, *dufus_.character.getFrontDepthObj().group);
}

void DigSite::listen() {
    onTapped(*hitArea_, params_.onTap);
}

void DigSite::orderDig() {
    // Arrivals from an earlier order must not count towards this one.
    isLeaderPositioned_ = isDufusPositioned_ = false;
    leader_.moveCharacter({.xTarget = leaderSpot(), .accuracy = kLeaderAccuracy, .onComplete = [this] {
                               if (params_.leaderPointsFirst && digCount_ == 0) {
                                   point(leader_.character, {.side = Side::Left, .type = PointType::Down});
                               } else {
                                   leader_.turn(Side::Left);
                               }
                               onArrival(isLeaderPositioned_);
                           }});
    sendDufus(true);
}

void DigSite::sendDufus(bool mayCorrect) {
    MoveOrder order{
        .xTarget = dufusSpot(), .accuracy = params_.dufusAccuracy, .stayStillOnStop = params_.dufusStaysStill};
    // Coming from the left he has to walk; from the right the gait is left to the mover.
    if (dufus_.x() < dufusSpot()) order.forceMove = Gait::Walk;
    order.onComplete = [this, mayCorrect] {
        // He digs facing right, so he turns whichever way he came. The correction is ordered at
        // most once, as the second order passes false. With his spot at 500 and an accuracy of 20,
        // a stop at 470 sends him back, and the next stop counts wherever it is. Returning early
        // keeps onDufusInPlace for the final arrival.
        dufus_.turn(Side::Right);
        // Running in from the right, he skids past his spot.
        if (mayCorrect && dufus_.x() < dufusSpot() - params_.dufusAccuracy) return sendDufus(false);
        call(params_.onDufusInPlace);
        onArrival(isDufusPositioned_);
    };
    dufus_.moveCharacter(std::move(order));
}

void DigSite::onArrival(bool& positionedForDig) {
    positionedForDig = true;
    if (isLeaderPositioned_ && isDufusPositioned_) digging();
}

void DigSite::digging() {
    isLeaderPositioned_ = isDufusPositioned_ = false;
    // Once the chest is out, an order still moves both characters but starts no dig.
    if (isChestOut()) return;
    params_.onDigStart();
    // The animation is kept so that checkFrame can tell whether it is still the one being shown.
    dig_ = dig(dufus_.character, {.side = Side::Right,
                                  .loops = 1,
                                  .stopsAll = true,
                                  .onComplete =
                                      [this] {
                                          endDig();
                                          // The smile comes only after a dig that ran to its end,
                                          // since an interrupted one reaches endDig through
                                          // checkFrame.
                                          if (digCount_ == 1 && params_.smilesAtFirstDig)
                                              dufus_.character.setExpression(Expression::Happy);
                                      },
                                  .grain = params_.grain})
               .curAnim;
    // From this frame until the shovel is out, the hole's mask is on the digger, so that the
    // shovel seems to go into the ground.
    dig_->addCustomEvent(kShovelAtHoleFrame, [this](Posture& digger) { hole_.setHoleMask(*digger.group); });
    dig_->addCustomEvent(kShovelInFrame, [this] { deepen(); });
    dig_->addCustomEvent(kShovelOutFrame, [](Posture& digger) { DigHole::removeHoleMask(*digger.group); });
}

void DigSite::deepen() {
    if (params_.hidesMark) cross_->alpha = 0;
    // The count goes up when the shovel is in, so a dig broken off before that frame leaves the
    // hole and the count as they were.
    ++digCount_;
    hole_.continue_(dufus_.character.right().group.get());

    Group& chest = *chest_.group();
    chest.isVisible = true;
    if (digCount_ == 1) placeInFrontOfDufus(chest);
    // The hole has just changed, so the chest's mask is set anew at each depth.
    hole_.setHoleMask(chest);
    if (isChestOut()) {
        call(params_.onChestReached);
        showChest();
    }
    // One dig short of the deepest: an onThirdDig callback, if given, replaces the leader's smile.
    if (digCount_ != DigHole::kDeepest - 1) return;
    if (params_.onThirdDig) return params_.onThirdDig();
    leader_.character.setExpression(Expression::Happy);
}

void DigSite::endDig() {
    // Cleared first, so that checkFrame finds no dig left to end a second time.
    dig_.reset();
    // A dig that was cut short may not have reached the frame that takes the mask off.
    DigHole::removeHoleMask(*dufus_.character.right().group);
    // With the chest out, onReady waits until it has settled, in showChest.
    if (!isChestOut()) params_.onReady();
    call(params_.onDigEnd);
}

void DigSite::showChest() {
    // Unless told otherwise, neither drops out of a walk for it, once the player has left.
    const auto cheer = [this](Walker& walker, bool onTheWayToo = false) {
        // An onChestRises callback silences both cheers, leaving the reaction to the owner.
        if ((onTheWayToo || !walker.gait()) && !params_.onChestRises) cheerSmall(walker.character);
    };
    cheer(leader_, params_.leaderCheersOnTheWay);
    call(params_.onChestRises);
    stage_.playSound("chest_out");
    // No further taps on the spot, as there is nothing left to dig for.
    common::removeTapListener(hitArea_.ref());

    const Ref<Group>& chest = chest_.group();
    const double restY = mark().y + kChestRestY;
    // Runs at the top of the hop. The dufus cheers here, later than the leader, and the chest then
    // drops to its resting height.
    const auto settle = [this, cheer, &chest, restY] {
        cheer(dufus_);
        common::moveXY({.obj = chest,
                        .y = restY,
                        .dur = 100,
                        .ease = easing::inQuad,
                        .transIndex = common::moveYTransIndex,
                        .func = [this, &chest] {
                            // The mask has to follow the chest for as long as it moves, so its
                            // timer stops only after the drop.
                            hole_.endUpdateHoleMaskTimer(*chest);
                            params_.onReady();
                        }});
    };
    hole_.setUpdateHoleMaskTimer(*chest, common::Axis::Y);
    common::moveXY({.obj = chest,
                    .y = restY - kChestHop,
                    .dur = 250,
                    .ease = easing::outSine,
                    .transIndex = common::moveYTransIndex,
                    .func = settle});
}

void DigSite::checkFrame() {
    // A dig that another reaction has replaced never completes.
    if (dig_ && dufus_.shown().curAnim != dig_) endDig();
    leadDufusRoundHole();
}

// Sets the height of whichever posture is on show from its distance to the hole. Over the last 600
// before his spot he goes from groundY to digY, and from 150 to 450 past the mark from rampTopY to
// groundY. Elsewhere his y is left alone, so between the two stretches he keeps the height he had.
void DigSite::leadDufusRoundHole() {
    Group& dufus = *dufus_.shown().group;
    const double pastMark = dufus.x - mark().x;
    const double beforeSpot = dufusSpot() - dufus.x;
    if (pastMark > kRampOutStart && pastMark <= kRampOutEnd) {
        dufus.y = common::twoDistMatch(pastMark, kRampOutStart, kRampOutEnd, params_.rampTopY, stage_.groundY);
    } else if (beforeSpot > 0 && beforeSpot < kRampInLength) {
        dufus.y = common::twoDistMatch(beforeSpot, 0, kRampInLength, params_.digY, stage_.groundY);
    }
}

}  // namespace romp
