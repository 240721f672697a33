/*
 * Leads from a buried, locked chest to the handle inside it. The first tap orders the dig; once
 * the chest is out, a tap either brings the captain with the key or, if the key station is not
 * completed, only rattles the padlock. A key that fits unlocks the padlock and opens the chest,
 * and collecting the handle completes the station. A missed key comes back through offerKey().
 */
#include "levels/digging/stations/LockedChestStation.h"

#include "levelkits/walking/invisibles.h"
#include "levels/digging/layout.h"
#include "toolkit/common.h"
#include "toolkit/widgets/buttons.h"

namespace romp::digging {
namespace {

using namespace prop;

constexpr Prop kScenery[] = {shadow(-694, 345, 1.3, 1.3), rock(3, -720, 305), shadow(810, 450, 1.9, 1.9),
                             rock(6, 810, 360), palm(750, 405)};

constexpr Point kStarOnChest{0, -160};
constexpr Point kStarAtKey{220, -200};

}  // namespace

LockedChestStation::LockedChestStation(Beach& beach, const BarrelStation& keyStation)
    : Station(beach, kLockedChestX, kScenery),
      keyStation_(keyStation),
      site_(beach.stage, siteParams()),
      padlock_(beach, site_.chest()),
      offer_(beach.stage, beach.crew.captain,
             {.top = {kLockedChestX, kDropGroundY}, .screens = 1.3, .height = 100, .filter = filters::kWithKey},
             offerHooks()),
      puzzled_(beach) {
    handleItem_ = common::createObjectGroupWithDummyArea(
        chest(), {.obj = beach.props.picture(chest(), "blade"), .wRatio = 1.4, .hRatio = 1.1});
    handleItem_->myName = "handleItem";
    handleItem_->y = -150;
    handleItem_->scale(1.5);
    // The handle rises from y -150 to -410, 260 units in the chest's own coordinates.
    site_.chest().hold({.obj = handleItem_.ref(), .riseToY = -410, .invName = "handle"});

    const Size box = site_.chest().boxSize();
    // The area stands on the chest's origin and reaches 150 above the box: a box 200 high gives
    // 350.
    chestHitArea_ = addHitArea(chest(), {}, {box.width, box.height + 150});
    chestHitArea_->anchorY = 1;
    site_.listen();
    startHighlight();
}

DigSite::Params LockedChestStation::siteParams() {
    return {.name = "lockMark",
            .mark = {kLockedChestX, kGroundY},
            .leaderPointsFirst = true,
            .leaderCheersOnTheWay = true,
            .onTap = [this] { onPuzzleTap(); },
            .onDigStart =
                [this] {
                    state_ = State::Digging;
                    stopHighlight();
                },
            .onReady =
                [this] {
                    startHighlight();
                    // The chest can be tapped only once it is out; before that, taps come through
                    // the site's own onTap.
                    if (site_.isChestOut()) onTapped(*chestHitArea_, [this] { onPuzzleTap(); });
                }};
}

ItemOffer::Hooks LockedChestStation::offerHooks() {
    return {.onTaken = [this] { engage(); },
            .fits = [this] { return offer_.isInRegion(); },
            .onPlaced =
                [this] {
                    // Without its hit area the chest takes no more taps while the padlock is being
                    // unlocked.
                    chestHitArea_->removeSelf();
                    padlock_.unlockWith(keyStation_.keyItem(), [this] { openChest(); });
                },
            .offerAgain = [this] { offerKey(); },
            .onMissed = [this] { scoffAtMiss(); }};
}

void LockedChestStation::onPuzzleTap() {
    if (state_ == State::OfferingKey || site_.isDigging() || !acceptTap()) return;
    if (!site_.isChestOut()) {
        // A dig ordered again after an interruption finds the state at Digging and plays no sound.
        if (state_ == State::Init) beach_.sounds.playPuzzleSound(Tune::Short);
        engage();
        site_.orderDig();
    } else if (keyStation_.isCompleted()) {
        engage();
        dufus_.moveCharacter({.xTarget = site_.dufusSpot(), .onComplete = [this] { dufus_.turn(Side::Right); }});
        offerKey();
    } else {
        puzzled_.play({.x = chest().x, .pointSide = Side::Right});
        padlock_.rattle();
    }
}

void LockedChestStation::offerKey() {
    // Set before the walk, so that taps are ignored on the way and a touch to walk elsewhere
    // withdraws the offer.
    state_ = State::OfferingKey;
    offer_.approach();
    captain_.moveCharacter({.xTarget = site_.leaderSpot(), .onComplete = [this] { holdKeyOut(); }});
}

void LockedChestStation::holdKeyOut() {
    captain_.turn(Side::Left);
    const Ref<Group>& key = keyStation_.keyItem();
    offer_.holdOut(
        key, 1,
        {.holdParams = {.inFront = true, .rot = 90, .offX = -50, .offY = 10},
         .touchParams =
             OfferTouchParams{
                 .group = beach_.charLayer,
                 .valRegs = {{.x1 = -300, .y1 = -430, .x2 = 300, .y2 = 30, .relativeGr = site_.chest().group()}}},
         .bodyParams = common::BodyParams{.bodyShape = Vertices{66, 34, -90, 32, -91, -10, 59, -37, 93, 1},
                                          .filter = filters::kKey,
                                          .density = 0.5,
                                          .friction = 1,
                                          .bounce = 0.25,
                                          .angDamp = 1}});
    startHighlight();
    if (!isHelpAllowed()) return;

    const Group& captain = *captain_.shown().group;
    // The finger swipes from beside the captain, at half his height, to a point just above the
    // chest's origin.
    startHint({.x = captain.x - 220,
               .y = captain.y - common::hs(captain) / 2,
               .type = HelpType::Swipe,
               .finX = chest().x + 50,
               .finY = chest().y - 50,
               .firstDelay = 2000,
               .delay = 6000});
}

void LockedChestStation::openChest() {
    state_ = State::OpeningChest;
    offer_.finish();
    // The callback runs when the handle has been collected, not when the lid opens.
    site_.chest().open([this] { state_ = State::Completed; });
}

WalkAnswer LockedChestStation::onTouchWalk() {
    if (offer_.holdsPlayer() || state_ == State::OpeningChest) return WalkAnswer::Refused;
    if (state_ == State::OfferingKey) {
        stopHint();
        offer_.withdraw();
        // With the chest out, Digging serves as the waiting state: the next tap offers the key
        // again.
        state_ = State::Digging;
    }
    return WalkAnswer::Allowed;
}

void LockedChestStation::showHighlight() {
    // The star goes where the next touch belongs: to the key in hand, on the chest, or on the mark
    // while the chest is still buried.
    if (state_ == State::OfferingKey) return showStarAtHand(kStarAtKey);
    if (site_.isChestOut()) {
        placeInFrontOf(star(), chest());
        showStar(chest().position() + kStarOnChest);
    } else {
        beach_.crew.placeBehindDufus(star());
        showStar(site_.mark());
    }
    if (state_ != State::Init && isWorthATap()) suggestTap(star().position());
}

bool LockedChestStation::isWorthATap() const {
    // True only when a tap would achieve something: there is a chest to dig out or a key to offer.
    // With the chest out and no key yet, a tap would only puzzle the characters, so none is
    // invited.
    return (state_ == State::Init || state_ == State::Digging) && (!site_.isChestOut() || keyStation_.isCompleted());
}

void LockedChestStation::checkFrame() {
    site_.checkFrame();
    if (isWorthATap()) inviteTap(star().position());
}

}  // namespace romp::digging
