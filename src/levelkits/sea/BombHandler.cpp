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

constexpr int kPlaces = 2;
constexpr Point kOnes{-69, 9};
constexpr double kPlaceSpacing = 30;
constexpr double kStarsMs = 600;

Ref<Group> makeGroup(SeaContext& sea, Group& inventoryGr) {
    const Point inset = isNotched(sea.toolkit) ? Point{80, 30} : Point{20, 20};
    const auto group = inventoryGr.addGroup({sea.screen.rightEdge - inset.x - 62, sea.screen.botEdge - inset.y - 58});
    sea.graphics.getCommonGraphic(*group, "rectangle", {-43, 5});
    sea.graphics.getCommonGraphic(*group, "bomb", {0, 5});
    return group;
}

DigitCounter::Places makeDigits(const CommonGraphics& graphics, Group& group) {
    DigitCounter::Places places(kPlaces);
    for (int place = 0; place < kPlaces; ++place) {
        for (int digit = 0; digit <= 9; ++digit) {
            auto picture =
                graphics.getCommonGraphic(group, std::to_string(digit), kOnes - Point{kPlaceSpacing * place, 0});
            picture->fill = Color::grey(0);
            places[place].push_back(std::move(picture));
        }
    }
    return places;
}

}  // namespace

BombHandler::BombHandler(SeaContext& sea, Group& inventoryGr)
    : sea_(sea), group_(makeGroup(sea, inventoryGr)), digits_(makeDigits(sea.graphics, *group_)) {
    const auto stars = inventoryGr.add<Emitter>("js_stars.json");
    stars->setPosition({500, 1000});
    stars->stop();
    stars_ = Owned<Emitter>(stars);
    updateVisual();
}

BombHandler::~BombHandler() = default;

void BombHandler::addBomb(Bomb& bomb, bool withParticle) {
    if (bomb.state_ == SeaState::Collected) return;
    bomb.ignoreCamera_ = true;
    bomb.state_ = SeaState::Collected;
    ++bombCount_;
    bombs_.push_back(&bomb);
    updateVisual();
    sea_.sounds.playSound("bomb_collect");
    if (withParticle && bomb.display()) showParticle(*bomb.display());
}

void BombHandler::removeBomb(Bomb& bomb) {
    bomb.ignoreCamera_ = false;
    const bool wasHeld = bomb.state_ == SeaState::Collected;
    bomb.state_ = SeaState::Untouched;
    if (const auto found = std::ranges::find(bombs_, &bomb); found != bombs_.end()) bombs_.erase(found);
    if (wasHeld) {
        --bombCount_;
        updateVisual();
    }
}

Bomb* BombHandler::useFireBomb() {
    const auto held = std::ranges::find_if(bombs_.rbegin(), bombs_.rend(),
                                           [](const Bomb* bomb) { return bomb->state_ == SeaState::Collected; });
    if (held == bombs_.rend()) return nullptr;
    (*held)->state_ = SeaState::Launched;
    --bombCount_;
    updateVisual();
    if (const Callback stop = std::exchange(stopHint_, nullptr)) stop();
    return *held;
}

std::vector<Bomb*> BombHandler::getAllUnusedBombs() const {
    std::vector<Bomb*> held;
    std::ranges::copy_if(bombs_, std::back_inserter(held),
                         [](const Bomb* bomb) { return bomb->state_ == SeaState::Collected; });
    return held;
}

void BombHandler::onHitObject(Bomb& bomb) {
    bomb.state_ = SeaState::HitObject;
}

void BombHandler::showParticle(DisplayObject& obj) {
    Group* parent = obj.parent();
    if (!parent) return;
    common::reorderGroup({.group = parent, .objToInsert = stars_.ref(), .skipXY = true});
    stars_->setPosition(obj.position());
    stars_->start();
    starsStop_ = sea_.runtime.timers().after(kStarsMs, [this] { stars_->stop(); });
}

}  // namespace romp
