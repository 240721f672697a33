/*
 * Shows the catch in the corner of the inventory, first as a count out of kFishNeeded and then as
 * an outline for the bottle to fill. Both panels are built at once and share a group, the second
 * at alpha 0. The last fish needed starts a timed swap between them, and hide fades the group with
 * whatever it shows.
 */
#include "levels/fishing/FishCounter.h"

#include "game/kit/LevelKit.h"
#include "levels/fishing/FishingContext.h"
#include "toolkit/common/tweens.h"

namespace romp::fishing {
namespace {

constexpr Point kFromCorner{-132, -58};
constexpr Point kBottleBox{45, -25};
constexpr double kSwapDelayMs = 1000;
constexpr double kSwapFadeMs = 100;
constexpr double kHideMs = 300;

void fade(const Ref<Group>& panel, double alpha, double ms, Callback then = {}) {
    common::gradualAlpha({.obj = panel, .v1 = alpha, .dur = ms, .transIndex = common::alphaTransIndex, .func = then});
}

}  // namespace

FishCounter::FishCounter(FishingContext& context)
    : group_(context.level.scene.getInventoryGr()->addGroup(context.level.kit.inventory().corner() + kFromCorner)),
      fishPanel_(group_->addGroup()),
      bottlePanel_(group_->addGroup(kBottleBox)) {
    buildFishPanel(context.mainSheet);
    buildBottlePanel(context.mainSheet);
}

void FishCounter::buildFishPanel(const Sheet& sheet) {
    sheet.createSingleObj(fishPanel_, "rectangle")->scale(1.3, 1.1);
    sheet.createSingleObj(fishPanel_, "bucket_fish", {60, 0})->scale(0.94);

    const auto text = fishPanel_->addGroup({-85, 0});
    const auto write = [&](std::string_view glyph, Point at) {
        auto picture = sheet.createSingleObj(text, glyph, at);
        picture->fill = Color::grey(0);
        return picture;
    };
    DigitCounter::Places places(1);
    // The pictures are pushed in order, so that each stands at the index of its digit. There is a
    // single place, so kFishNeeded can be 9 at most.
    for (int digit = 0; digit <= kFishNeeded; ++digit) {
        places.front().push_back(write(std::to_string(digit), {}));
    }
    write("slash", {30, 2});
    write(std::to_string(kFishNeeded), {64, 0});
    digits_.emplace(std::move(places)).displayDigits(0);
}

void FishCounter::buildBottlePanel(const Sheet& sheet) {
    bottlePanel_->alpha = 0;
    sheet.createSingleObj(bottlePanel_, "square");
    bottleOutline_ = sheet.createSingleObj(bottlePanel_, "bottle_outline");
    bottle_ = sheet.createSingleObj(bottlePanel_, "bottle");
    bottle_->isVisible = false;
    bottle_->scale(0.4);
    bottle_->rotation = 30;
}

void FishCounter::addFish() {
    if (isFull()) return;
    digits_->incrementDigits({.targNumber = ++fishCount_});
    // Reached with a full count just once, since later calls return at the top, so the swap is not
    // started twice. The full count stays for 1000 ms, and the two fades take 200 ms more.
    if (isFull()) group_->after(kSwapDelayMs, [this] { swapPanels(); });
}

void FishCounter::swapPanels() {
    fade(fishPanel_, 0, kSwapFadeMs, [this] { fade(bottlePanel_, 1, kSwapFadeMs); });
}

void FishCounter::addBottle() {
    // Works through visibility, while the panel fades through alpha, so the bottle may be added
    // before, during or after the swap.
    bottleOutline_->isVisible = false;
    bottle_->isVisible = true;
}

void FishCounter::hide() {
    fade(group_.ref(), 0, kHideMs);
}

}  // namespace romp::fishing
