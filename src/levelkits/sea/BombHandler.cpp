/*
 * Keeps the stock of bombs and households on the ship and the inventory picture that shows it. The
 * lists hold things in the order of pick-up and keep them after launch, until they are removed; a
 * thing's state, not its presence in a list, tells whether it can still be used. The two counts
 * cover held things alone, so they go down at launch, or at removal if there was no launch. A
 * change of count is followed by a call to updateVisual.
 */
#include "levelkits/sea/BombHandler.h"

#include <algorithm>

#include "graphics/CommonGraphics.h"
#include "levelkits/sea/Bomb.h"
#include "platform/Runtime.h"
#include "platform/particles/Emitter.h"
#include "shell/notch.h"
#include "toolkit/Screen.h"
#include "toolkit/common/ordering.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {
namespace {

// Two places have room for numbers up to 99.
constexpr int kPlaces = 2;
// The digits' group, and the ones' place in it.
constexpr Point kDigitsAt{-4, 4};
constexpr Point kOnes{-65, 0};
constexpr double kPlaceSpacing = 30;
constexpr double kStarsMs = 600;
constexpr Point kIconAt{0, 5};
constexpr double kHouseholdIconScale = 0.7;

Ref<Group> makeGroup(SeaContext& sea, Group& inventoryGr) {
    // With the screen's right edge at 1000 and its bottom at 700, the group stands at {918, 622},
    // or at {858, 612} on a notched screen.
    const Point inset = isNotched(sea.toolkit) ? Point{80, 30} : Point{20, 20};
    const auto group = inventoryGr.addGroup({sea.screen.rightEdge - inset.x - 62, sea.screen.botEdge - inset.y - 58});
    sea.graphics.getCommonGraphic(*group, "rectangle", {-43, 5});
    return group;
}

Ref<DisplayObject> makeHouseholdIcon(const CommonGraphics& graphics, Group& group) {
    auto icon = graphics.getCommonGraphic(group, "barrel_bucket", kIconAt);
    icon->scale(kHouseholdIconScale);
    icon->isVisible = false;
    return icon;
}

/// Takes the last of the list still held, from the end, and marks it launched.
template <class Thing>
Thing* takeLastHeld(const std::vector<Thing*>& list) {
    // The search runs backwards past launched things: after picking up A, B and C and firing C, it
    // finds B. It changes nothing itself; its callers set the Launched state.
    const auto held = std::ranges::find_if(list.rbegin(), list.rend(),
                                           [](const Thing* thing) { return thing->state() == SeaState::Collected; });
    return held == list.rend() ? nullptr : *held;
}

// Gives the held things oldest first and leaves their state alone.
template <class Thing>
std::vector<Thing*> allHeld(const std::vector<Thing*>& list) {
    std::vector<Thing*> held;
    std::ranges::copy_if(list, std::back_inserter(held),
                         [](const Thing* thing) { return thing->state() == SeaState::Collected; });
    return held;
}

DigitCounter::Places makeDigits(const CommonGraphics& graphics, Group& handler) {
    const auto group = handler.addGroup(kDigitsAt);
    DigitCounter::Places places(kPlaces);
    for (int place = 0; place < kPlaces; ++place) {
        for (int digit = 0; digit <= 9; ++digit) {
            // Place 0 is the ones and place 1 the tens, 30 further left at -95. The ten pictures
            // of a place lie on one spot, and their index in the list equals their digit, so they
            // must be added in order.
            auto picture =
                graphics.getCommonGraphic(*group, std::to_string(digit), kOnes - Point{kPlaceSpacing * place, 0});
            picture->fill = Color::grey(0);
            places[place].push_back(std::move(picture));
        }
    }
    return places;
}

}  // namespace

// The icons and digits are built inside group_, so it has to be initialised before them.
BombHandler::BombHandler(SeaContext& sea, Group& inventoryGr)
    : sea_(sea),
      group_(makeGroup(sea, inventoryGr)),
      bombIcon_(sea.graphics.getCommonGraphic(*group_, "bomb", kIconAt)),
      householdIcon_(makeHouseholdIcon(sea.graphics, *group_)),
      digits_(makeDigits(sea.graphics, *group_)) {
    const auto stars = inventoryGr.add<Emitter>("js_stars.json");
    stars->setPosition({500, 1000});
    // The emitter is made in advance and kept still until a pick-up needs it.
    stars->stop();
    stars_ = Owned<Emitter>(stars);
    updateVisual(Weapon::Bombs);
}

BombHandler::~BombHandler() = default;

void BombHandler::addBomb(Bomb& bomb, bool withParticle) {
    // A second touch of a held bomb would otherwise count it twice and list it twice.
    if (bomb.state_ == SeaState::Collected) return;
    bomb.ignoreCamera_ = true;
    bomb.state_ = SeaState::Collected;
    ++bombCount_;
    bombs_.push_back(&bomb);
    updateVisual(Weapon::Bombs);
    sea_.sounds.playSound("bomb_collect");
    if (withParticle && bomb.display()) showParticle(*bomb.display());
}

void BombHandler::removeBomb(Bomb& bomb) {
    bomb.ignoreCamera_ = false;
    // Read before the state is overwritten. A launched bomb has already left the count: with three
    // picked up and one fired the count is 2, and removing the fired one leaves it at 2.
    const bool wasHeld = bomb.state_ == SeaState::Collected;
    bomb.state_ = SeaState::Untouched;
    if (const auto found = std::ranges::find(bombs_, &bomb); found != bombs_.end()) bombs_.erase(found);
    if (wasHeld) {
        --bombCount_;
        updateVisual(Weapon::Bombs);
    }
}

Bomb* BombHandler::useFireBomb() {
    // Null when nothing is held; the count and the hint are then left as they are.
    Bomb* bomb = takeLastHeld(bombs_);
    if (!bomb) return nullptr;
    bomb->state_ = SeaState::Launched;
    --bombCount_;
    updateVisual(Weapon::Bombs);
    // The hint ends with the first bomb launched, and the emptied member keeps later launches from
    // calling it again.
    if (const Callback stop = std::exchange(stopHint_, nullptr)) stop();
    return bomb;
}

std::vector<Bomb*> BombHandler::getAllUnusedBombs() const {
    return allHeld(bombs_);
}

void BombHandler::addHousehold(Household& household) {
    // Guards the count as for bombs, but a household is taken in without sound or stars.
    if (household.state_ == SeaState::Collected) return;
    household.state_ = SeaState::Collected;
    ++householdCount_;
    households_.push_back(&household);
    updateVisual(Weapon::Households);
}

void BombHandler::removeHousehold(Household& household) {
    // As with bombs, a household that was launched before has already been taken off the count.
    const bool wasHeld = household.state_ == SeaState::Collected;
    household.state_ = SeaState::Untouched;
    if (const auto found = std::ranges::find(households_, &household); found != households_.end()) {
        households_.erase(found);
    }
    if (wasHeld) {
        --householdCount_;
        updateVisual(Weapon::Households);
    }
}

Household* BombHandler::useFireHousehold() {
    Household* household = takeLastHeld(households_);
    if (!household) return nullptr;
    household->state_ = SeaState::Launched;
    --householdCount_;
    updateVisual(Weapon::Households);
    return household;
}

std::vector<Household*> BombHandler::getAllUnusedHouseholds() const {
    return allHeld(households_);
}

void BombHandler::setWeaponType(Weapon weapon) {
    weapon_ = weapon;
    householdIcon_->isVisible = weapon == Weapon::Households;
    // Derived from the other icon, so exactly one of the two is visible.
    bombIcon_->isVisible = !householdIcon_->isVisible;
    updateVisual(weapon);
}

void BombHandler::onHitObject(Bomb& bomb) {
    // The count stays as it is, since the launch has already lowered it.
    bomb.state_ = SeaState::HitObject;
}

void BombHandler::showParticle(DisplayObject& obj) {
    Group* parent = obj.parent();
    if (!parent) return;
    // The emitter joins the object's own group first, so that the object's position can be used
    // for it unchanged.
    common::reorderGroup({.group = parent, .objToInsert = stars_.ref(), .skipXY = true});
    stars_->setPosition(obj.position());
    // One emitter serves all pick-ups, so a second one within 600 ms takes the stars away from the
    // first.
    stars_->start();
    starsStop_ = sea_.runtime.timers().after(kStarsMs, [this] { stars_->stop(); });
}

}  // namespace romp
