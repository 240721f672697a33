/*
 * Takes the player from a tap on the blade to a finished sword in the inventory. An accepted tap
 * sends the captain to the rock, where he holds out the handle from `handleStation_`; once dropped
 * in the region, it slides onto the blade and the sword is collected. `offer_` drives the drag and
 * reports back through the hooks, while `state_` tells a fresh puzzle from an offer under way.
 * Walking off during an offer returns the puzzle to its start.
 */
#include "levels/digging/stations/SwordStation.h"

#include "game/kit/LevelKit.h"
#include "levelkits/walking/invisibles.h"
#include "levels/digging/layout.h"
#include "toolkit/common.h"

namespace romp::digging {
namespace {

using namespace prop;

constexpr Prop kScenery[] = {
    shadow(-870, 432, 3, 1.4), palm(-840, 357),   bucket(-770, 397),        shadow(670, 417, 3, 1.4),
    rock(1, 585, 282),         rock(6, 420, 332), palm(600, 357).flipped(), shadow(-64, 427, 1.7, 1.2),
    rock(5, -90, 397)};

constexpr Point kSword{kSwordX + 40, -173};
/// The top of the blade, in the sword's group.
constexpr Point kHandleOnBlade{-6, 15};
constexpr Point kStarAtHandle{220, -220};

constexpr HoldParams kHoldFacingLeft{.inFront = true, .offX = -50, .offY = 5};
constexpr HoldParams kHoldFacingRight{.inFront = false, .offX = -50, .offY = 13};

BodyData handleShapes() {
    return {.shapes = {{.shape = {-50, 6.5, -61, -34.5, -48, -60.5, -20, -80.5, 22, -5.5, 6, 79.5}},
                       {.shape = {49, -40.5, 22, -5.5, -20, -80.5, 55, -70.5}}}};
}

}  // namespace

SwordStation::SwordStation(Beach& beach, const LockedChestStation& handleStation)
    : Station(beach, kSwordX, kScenery),
      handleStation_(handleStation),
      offer_(beach.stage, beach.crew.captain,
             {.top = {kSwordX, kDropGroundY}, .screens = 1.3, .height = 100, .filter = filters::kWithHandle},
             offerHooks()),
      puzzled_(beach),
      swordItem_(beach.charLayer.addGroup(kSword)) {
    swordItem_->myName = "swordItem";
    placeBehind(*swordItem_, *beach.backGroup);
    const auto blade = beach.props.standing(*swordItem_, "sword", {-35, 355});
    hitArea_ = addHitArea(*swordItem_, {-55, 315}, {common::ws(blade) + 180, common::hs(blade) + 100});
    hitArea_->anchorY = 1;
    onTapped(*hitArea_, [this] { onPuzzleTap(); });
    // Has to wait until here: it calls `showHighlight`, whose override places the star by
    // `swordItem_` and which the base constructor could not reach.
    startHighlight();
}

// Called while `offer_` is being built, before `puzzled_` and `swordItem_` exist. The hooks
// therefore just capture `this` and touch the members when they run.
ItemOffer::Hooks SwordStation::offerHooks() {
    return {.onTaken = [this] { engage(); },
            .fits = [this] { return offer_.isInRegion(); },
            .onPlaced = [this] { placeHandle(); },
            .offerAgain = [this] { offerHandle(); },
            .onMissed = [this] { scoffAtMiss(); }};
}

void SwordStation::onPuzzleTap() {
    // The state is checked too, since `holdHandleOut` makes the station receptive again while the
    // handle is on offer.
    if (state_ != State::Init || !acceptTap()) return;
    // Without the handle the tap ends in a puzzled reaction. `engage` has not run, so the station
    // stays receptive and the blade can be tapped again.
    if (!handleStation_.isCompleted()) return puzzled_.play({.x = kSword.x});
    beach_.sounds.playPuzzleSound(Tune::Short);
    engage();
    offerHandle();
}

void SwordStation::offerHandle() {
    state_ = State::OfferingHandle;
    offer_.approach();
    captain_.moveNextToObject(
        {.x = kSword.x, .bands = Bands::between(400, 500), .onComplete = [this](Side) { holdHandleOut(); }});
    // His band starts 150 beyond the end of the captain's, which keeps the two from stopping at
    // the same distance.
    dufus_.moveNextToObject({.x = kSword.x, .bands = Bands::between(650, 700)});
}

void SwordStation::holdHandleOut() {
    const Ref<Group>& handle = handleStation_.handleItem();
    offer_.holdOut(
        handle, 1,
        {.holdParams = captain_.side() == Side::Left ? kHoldFacingLeft : kHoldFacingRight,
         .touchParams =
             OfferTouchParams{
                 .group = beach_.charLayer,
                 .valRegs = {{.x1 = -240, .y1 = -170, .x2 = 130, .y2 = 330, .relativeGr = swordItem_.ref()}}},
         .bodyParams = common::BodyParams{.bodyData = handleShapes(),
                                          .filter = filters::kHandle,
                                          .density = 0.5,
                                          .friction = 1,
                                          .bounce = 0.25,
                                          .angDamp = 1}},
        [this, &handle] {
            startHint(dragHint(*handle, kSword + Point{-100, 100}));
        });
    // Undoes the `stopHighlight` of `engage`; in this state the star appears at the captain's
    // hand.
    startHighlight();
}

void SwordStation::placeHandle() {
    hitArea_->removeSelf();
    const Ref<Group>& handle = handleStation_.handleItem();
    // Comes before the tweens because `kHandleOnBlade` counts in the sword's group, and it lets
    // the handle travel with the sword afterwards.
    common::reorderGroup({.group = swordItem_.ref(), .objToInsert = handle});
    // Takes 150 ms against 200 for the move, so the handle is straight before `collectSword` runs.
    common::rotateObj({.obj = handle, .v1 = 0, .dur = 150, .transIndex = common::rotTransIndex});
    common::moveXY({.obj = handle,
                    .x = kHandleOnBlade.x,
                    .y = kHandleOnBlade.y,
                    .dur = 200,
                    .transIndex = common::moveTransIndex,
                    .func = [this] { collectSword(); }});
    beach_.sounds.playSound("sword_handle_placed");
    beach_.level.kit.updateInventory({.type = InventoryChange::Remove, .id = "handle"});
}

void SwordStation::collectSword() {
    flight_ = beach_.level.kit.collect({.obj = swordItem_.ref(),
                                        .invName = "sword",
                                        .invRot = 180,
                                        .rotDur = 600,
                                        .rotOffset = -180,
                                        .onComplete = [this] {
                                            // Set when the collecting is over, so until then
                                            // `isCompleted` still answers no.
                                            state_ = State::Completed;
                                            offer_.finish();
                                        }});
}

WalkAnswer SwordStation::onTouchWalk() {
    if (offer_.holdsPlayer()) return WalkAnswer::Refused;
    if (state_ == State::OfferingHandle) {
        stopHint();
        offer_.withdraw();
        state_ = State::Init;
    }
    return WalkAnswer::Allowed;
}

void SwordStation::showHighlight() {
    if (state_ == State::OfferingHandle) return showStarAtHand(kStarAtHandle);
    // Comes first, as an offer may have left the star in the captain's body and `showStar` uses
    // its present group.
    placeInFrontOf(star(), *swordItem_);
    showStar(kSword);
}

void SwordStation::checkFrame() {
    if (state_ == State::Init && handleStation_.isCompleted()) inviteTap(kSword);
}

}  // namespace romp::digging
