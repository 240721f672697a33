/*
 * Runs the puzzle of matching coconuts to holes. A tap on the rock or a touch on a row starts an
 * offer if a coconut is carried, and otherwise shows the captain puzzled. The offer reports back
 * through hooks: a coconut that fits goes to placeCoconut, and once it has settled
 * onCoconutSettled offers the next, returns to Init, or starts the finale. The finale hands over
 * the gem, whose flight ends in Completed. state_ and offeringCoc_ tie these callbacks together.
 */
#include "levels/digging/stations/RockStation.h"

#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "levelkits/walking/invisibles.h"
#include "levels/digging/layout.h"
#include "shell/GameData.h"

namespace romp::digging {
namespace {

using namespace prop;

constexpr Prop kScenery[] = {shadow(-840, 407, 2.6, 1.4), palm(-920, 372).flipped()};

constexpr Point kRock{kRockX, -250};
constexpr Point kStar = kRock + Point{0, 250};
constexpr Point kStarAtCoconut{180, -250};
constexpr Point kHintTarget = kRock + Point{0, 280};
constexpr double kCaptainSpot = kRock.x - 540;
constexpr Bands kDufusBands{.lMax = 900, .lMin = 900, .rMin = 680, .rMax = 850};

// Turning the rows is a game of its own, which the captain interrupts less often.
constexpr double kPuzzledByTapPauseMs = 4000;
constexpr double kPuzzledByTurnPauseMs = 9000;
constexpr double kHintAfterTurnMs = 6000;
constexpr double kMapDelayMs = 1600;

}  // namespace

RockStation::RockStation(Beach& beach, CoconutStation& coconutStation, Ship& ship)
    : Station(beach, kRockX, kScenery),
      coconutStation_(coconutStation),
      ship_(ship),
      rock_(
          beach, kRock, coconutStation.coconuts(), [this] { onRowTouched(); }, [this] { onRowReleased(); }),
      offer_(beach.stage, beach.crew.captain,
             {.top = {kRockX, kDropGroundY}, .screens = 1.4, .height = 50, .filter = filters::kWithCoconuts},
             offerHooks()),
      puzzled_(beach) {
    tapArea_ = addHitArea(*beach.backGroup, kRock + Point{0, 285}, {500, 850});
    onTapped(*tapArea_, [this] { onPuzzleTap(kPuzzledByTapPauseMs); });
    startHighlight();
}

// The fits hook dereferences offeringCoc_, so it may run only after offerCoconut has chosen one.
ItemOffer::Hooks RockStation::offerHooks() {
    return {.onTaken = [this] { engage(); },
            .fits = [this] { return rock_.takes(*offeringCoc_); },
            .onPlaced = [this] { placeCoconut(); },
            .offerAgain = [this] { offerCoconut(); },
            .onMissed = [this] { scoffAtMiss(); }};
}

// Returns the first collected coconut in the container's order. The pointer is kept in
// offeringCoc_ across the whole offer, so coconuts must not be removed meanwhile.
Coconut* RockStation::getCoconutForOffer() const {
    auto& coconuts = coconutStation_.coconuts();
    const auto found = std::ranges::find(coconuts, Coconut::State::Collected, &Coconut::state);
    return found == coconuts.end() ? nullptr : &*found;
}

bool RockStation::areAllCoconutsInRock() const {
    return std::ranges::count(coconutStation_.coconuts(), Coconut::State::PlacedInRock, &Coconut::state) ==
           kCoconutCount;
}

void RockStation::onPuzzleTap(double puzzledPauseMs) {
    // Outside Init the call does nothing, which lets rows be turned during an offer without
    // starting another.
    if (state_ != State::Init || !acceptTap()) return;
    if (!getCoconutForOffer()) return puzzled_.play({.x = kRock.x, .pauseMs = puzzledPauseMs, .dufusMayScoff = false});
    beach_.sounds.playPuzzleSound(Tune::Long);
    engage();
    offerCoconut();
}

// Touching a row counts as a tap on the puzzle, so it can start an offer by itself. The old hint
// goes first, because onPuzzleTap may return early.
void RockStation::onRowTouched() {
    stopHint();
    onPuzzleTap(kPuzzledByTurnPauseMs);
}

void RockStation::onRowReleased() {
    // Hints are only due while the coconut is held out. The player's turn may have shown or hidden
    // the right hole, so the hint is chosen afresh.
    if (offer_.state() != ItemOffer::State::Offering) return;
    rock_.isCorrectHoleVisible(*offeringCoc_) ? hintAtDragging(kHintAfterTurnMs) : hintAtTurning(kHintAfterTurnMs);
}

// Needs a collected coconut, as later steps use offeringCoc_ without a test. onPuzzleTap and
// onCoconutSettled check for one before they call.
void RockStation::offerCoconut() {
    state_ = State::OfferingCoc;
    offeringCoc_ = getCoconutForOffer();
    offer_.approach();
    // Any nearer, the coconut would cover the rows and take the touches that are meant for them.
    captain_.moveCharacter({.xTarget = kCaptainSpot, .undoSkid = true, .onComplete = [this] { holdCoconutOut(); }});
    dufus_.moveNextToObject({.x = kRock.x, .bands = kDufusBands, .forceMove = Gait::Walk});
}

void RockStation::holdCoconutOut() {
    captain_.turn(Side::Right);
    const bool isHoleVisible = rock_.isCorrectHoleVisible(*offeringCoc_);
    // The rows can be turned before the coconut is out, so this hint starts early. The dragging
    // hint has to wait until there is something to drag, and so starts from the callback below.
    if (!isHoleVisible) hintAtTurning(500);
    offer_.holdOut(offeringCoc_->group(), Coconut::kNormalScale,
                   {.shadow = &offeringCoc_->shadow(),
                    .touchParams = OfferTouchParams{.group = beach_.frontGroup, .toBack = true},
                    .bodyParams = common::BodyParams{.bodyRadius = offeringCoc_->bodyRadius(),
                                                     .filter = filters::kCoconuts,
                                                     .density = 0.5,
                                                     .friction = 1,
                                                     .bounce = 0.2,
                                                     .angDamp = 1}},
                   [this, isHoleVisible] {
                       if (isHoleVisible) hintAtDragging(HelpParams{}.firstDelay);
                   });
    startHighlight();
}

void RockStation::hintAtTurning(double firstDelay) {
    startHint({.x = kHintTarget.x - 200, .y = kHintTarget.y, .type = HelpType::SwipeXReturn, .firstDelay = firstDelay});
}

void RockStation::hintAtDragging(double firstDelay) {
    HelpParams hint = dragHint(*offeringCoc_->group(), kHintTarget);
    hint.firstDelay = firstDelay;
    startHint(hint);
}

void RockStation::placeCoconut() {
    // Comes before the count below, because swallow is what marks the coconut as placed. Its
    // callback arrives only after the slide, by which time state_ already says whether this was
    // the last one.
    rock_.swallow(*offeringCoc_, [this] { onCoconutSettled(); });
    beach_.sounds.playSound("coco_inHole");
    const bool isSolved = areAllCoconutsInRock();
    beach_.level.kit.updateInventory(
        {.type = InventoryChange::Remove, .id = Coconut::kName, .moreCoconuts = !isSolved});
    ship_.shipArriveAtRock();
    // With coconuts still to place, state_ stays OfferingCoc until onCoconutSettled decides how to
    // go on.
    if (!isSolved) return dufus_.character.setExpression(Expression::Happy);

    state_ = State::FinalAnim;
    beach_.sounds.playSound("rock_solved", {.delay = 300});
    beach_.crew.celebrate();
    beach_.camera.blockTouches();
}

// After the first of three coconuts, for example, a second one in the inventory is offered at
// once. If none is carried, the offer is finished and Init lets the player walk off and tap again
// later.
void RockStation::onCoconutSettled() {
    if (state_ == State::FinalAnim) {
        beach_.sounds.stopPuzzleSound();
        beach_.level.scene.startMapMusic();
        rock_.finalAnim([this](const Ref<DisplayObject>& gem) { collectLevelGem(gem); });
    } else if (getCoconutForOffer()) {
        offerCoconut();
    } else {
        offer_.finish();
        state_ = State::Init;
        startHighlight();
    }
}

void RockStation::collectLevelGem(const Ref<DisplayObject>& gem) {
    LevelContext& level = beach_.level;
    // Progress is stored before the gem flies, so it does not depend on the animation ending. The
    // callback then asks whether the game is complete with this level already counted.
    level.gameData.stepUnlockedLevel(level.description.place.id);
    flight_ = level.kit.collect({.obj = gem,
                                 .type = CollectType::Gem,
                                 .centerX = beach_.screen.halfW + 95,
                                 .scRatioAtCenter = 2.2,
                                 .onComplete = [this, &level] {
                                     state_ = State::Completed;
                                     level.scene.onPuzzleComplete(
                                         {.del = kMapDelayMs, .askForReview = level.gameData.getIsGameComplete()});
                                 }});
}

WalkAnswer RockStation::onTouchWalk() {
    // The last coconut's placing never ends.
    if (offer_.holdsPlayer()) return WalkAnswer::Refused;
    // Walking away takes the coconut back and returns to Init, so a later tap starts the offer
    // anew.
    if (state_ == State::OfferingCoc) {
        stopHint();
        offer_.withdraw();
        state_ = State::Init;
    }
    return WalkAnswer::Allowed;
}

void RockStation::showHighlight() {
    if (state_ == State::OfferingCoc) return showStarAtHand(kStarAtCoconut);
    // Done at every showing, so the star lies over the rock wherever it was layered before.
    placeInFrontOf(star(), rock_.group());
    showStar(kStar);
}

void RockStation::checkFrame() {
    // Runs in every state, since the rows can move outside an offer as well.
    rock_.updateRockHoleScale();
    if (state_ == State::Init && coconutStation_.isCompleted()) inviteTap(kStar);
}

}  // namespace romp::digging
