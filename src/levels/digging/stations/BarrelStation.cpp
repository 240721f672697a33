/*
 * Leads the station through its states: one tap knocks the barrel off, a later one has the mark
 * dug up, and one on the chest sends the captain to open it. Taps on the barrel, the mark and the
 * chest all end in onPuzzleTap(), which picks the step from state_ and from whether the chest is
 * out. Callbacks from delays, the dig site, the walk and the chest move things on in between.
 */
#include "levels/digging/stations/BarrelStation.h"

#include "characters/actions/pointing.h"
#include "levelkits/walking/invisibles.h"
#include "levels/digging/layout.h"
#include "toolkit/common.h"

namespace romp::digging {
namespace {

using namespace prop;

constexpr Prop kScenery[] = {shadow(-700, 350, 2.5, 1.3),
                             shadow(550, 407, 3, 1.6),
                             rock(4, 720, 312),
                             palm(-700, 290),
                             palm(280, 322),
                             palm(480, 332).flipped(),
                             palm(760, 352)};

constexpr double kMarkX = kBarrelX - 100;
/// From the barrel's lower edge up to the middle of the mark.
constexpr double kMarkAboveBarrelBottom = 77;
constexpr Point kStarOnChest{0, -140};

// After the knock.
constexpr double kMarkFreeMs = 150;
constexpr double kCameraReturnMs = 375;

}  // namespace

// siteParams() reads the barrel's lower edge, so barrel_ must be declared before site_.
BarrelStation::BarrelStation(Beach& beach)
    : Station(beach, kBarrelX, kScenery),
      barrel_(beach, kMarkX, [this] { onPuzzleTap(); }),
      site_(beach.stage, siteParams()) {
    createKey();
    const Size box = site_.chest().boxSize();
    chestHitArea_ = addHitArea(*site_.chest().group(), {0, 80}, {box.width + 180, box.height + 280});
    chestHitArea_->anchorY = 1;
    startHighlight();
}

DigSite::Params BarrelStation::siteParams() {
    return {.name = "keyMark",
            .mark = {kMarkX, barrel_.bottomY() - kMarkAboveBarrelBottom},
            .hitAreaOffsetX = -30,
            .rampTopY = 410,
            .leaderCheersOnTheWay = true,
            .onTap = [this] { onPuzzleTap(); },
            .onDigStart = [this] { stopHighlight(); },
            .onReady =
                [this] {
                    startHighlight();
                    // The chest's own area answers taps only once the chest is out.
                    if (site_.isChestOut()) onTapped(*chestHitArea_, [this] { onPuzzleTap(); });
                }};
}

void BarrelStation::createKey() {
    keyItem_ = site_.chest().group()->addGroup();
    keyItem_->myName = "keyItem";
    // Undoes the chest's scale, so that the key shows at its own size.
    keyItem_->scale(1 / Chest::kScale);
    const auto key = beach_.props.picture(*keyItem_, "key");
    addHitArea(*keyItem_, {}, {2.1 * common::ws(key), 5.4 * common::hs(key)});
    // The group's height must be read after its contents are in, as an empty group has none.
    keyItem_->y = -common::hs(*keyItem_) / 2 - 10;
    site_.chest().hold({.obj = keyItem_.ref(), .riseToY = -400, .invName = "key", .invRot = -45, .popsAtOnce = true});
}

void BarrelStation::onPuzzleTap() {
    if (site_.isDigging() || !acceptTap()) return;
    // With the barrel in the air, the captain on the way, the chest opening or the puzzle done, a
    // tap does nothing.
    if (state_ != State::Init && state_ != State::BarrelMoved) return;
    engage();
    if (state_ == State::Init) return moveBarrel();
    // state_ stays at BarrelMoved through the dig, so it covers both the order to dig and the
    // later tap on the chest.
    if (!site_.isChestOut()) return site_.orderDig();

    // Set before the walk begins, so that further taps do nothing and touch walks are refused on
    // the way.
    state_ = State::WalkingToChest;
    chestHitArea_->removeSelf();
    captain_.moveNextToObject({.x = site_.chest().group()->x, .onComplete = [this](Side) { openChest(); }});
}

void BarrelStation::moveBarrel() {
    state_ = State::BarrelInAir;
    beach_.sounds.playPuzzleSound(Tune::Short);
    barrel_.knockOff();
    // Until this delay is over, the state ignores taps and the mark has not been told to listen.
    barrel_.group().after(kMarkFreeMs, [this] {
        state_ = State::BarrelMoved;
        startHighlight();
        site_.listen();
        if (!captain_.character.isMoving()) gatherAtMark();
    });
    // The touch that knocked it off may well have been the start of a swipe.
    barrel_.group().after(kCameraReturnMs, [this] { beach_.activeStation = this; });
}

void BarrelStation::gatherAtMark() {
    // Runs only when the captain has arrived. By then the dufus may be walking or the dig may have
    // begun, so both are checked at that moment. The callback keeps a copy, since this method has
    // long returned.
    const auto callDufus = [this] {
        if (dufus_.character.isMoving() || !site_.isUntouched()) return;
        dufus_.moveNextToObject({.x = kMarkX, .bands = {.lMax = DigSite::kDufusOffset}, .forceMove = Gait::Walk});
    };
    captain_.moveNextToObject(
        {.x = kMarkX, .bands = {.rMax = DigSite::kLeaderOffset}, .onComplete = [this, callDufus](Side side) {
             point(captain_.character, {.side = side, .type = PointType::Down});
             callDufus();
         }});
}

void BarrelStation::openChest() {
    state_ = State::OpeningChest;
    site_.chest().open([this] { state_ = State::Completed; });
}

WalkAnswer BarrelStation::onTouchWalk() {
    // A touch could otherwise lead the captain away before the chest is open.
    return state_ == State::WalkingToChest || state_ == State::OpeningChest ? WalkAnswer::Refused : WalkAnswer::Allowed;
}

void BarrelStation::showHighlight() {
    // The star goes to the barrel first, then to the bare mark, and at last to the chest, 140
    // above its origin.
    if (state_ == State::Init) {
        placeInFrontOf(star(), barrel_.group());
        return showStar(barrel_.group().position());
    }
    if (site_.isChestOut()) {
        Group& chest = *site_.chest().group();
        placeInFrontOf(star(), chest);
        showStar(chest.position() + kStarOnChest);
    } else {
        beach_.crew.placeBehindDufus(star());
        showStar(site_.mark());
    }
    suggestTap(star().position());
}

void BarrelStation::checkFrame() {
    site_.checkFrame();
    if (state_ == State::Init || state_ == State::BarrelMoved) inviteTap(star().position());
}

}  // namespace romp::digging
