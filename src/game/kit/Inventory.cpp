/*
 * Stacks the pictures of a level's items in one slot and shows one of them, or none, by fading
 * alphas. updateInventory works out which picture goes and which comes, with coconutStep turning
 * the general coconut id into one of four stages. shown_ keeps the name of the visible item
 * between calls, and the frame is shown only while that name is not empty.
 */
#include "game/kit/Inventory.h"

#include <array>

#include "graphics/CommonGraphics.h"
#include "shell/notch.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr Point kItemOffset{-85, -80};

/// What the slot shows with none, one, two and three coconuts.
constexpr std::array<std::string_view, 4> kCoconutStages{"slingshot", "coco1", "cocos2", "cocos3"};

/// The item that comes or goes and, when one goes, the item that it leaves behind.
struct Step {
    std::string_view item;
    std::string_view left;
};

Step coconutStep(std::string_view shown, const InventoryUpdate& update) {
    // An empty or unlisted name gives 4, which fits neither branch, so the plain id goes back to
    // the caller for the usual lookup.
    const size_t held = std::ranges::find(kCoconutStages, shown) - kCoconutStages.begin();
    if (update.type == InventoryChange::Add) {
        if (held + 1 < kCoconutStages.size()) return {kCoconutStages[held + 1]};
    } else if (held > 0 && held < kCoconutStages.size()) {
        // Taking one from cocos2 leaves coco1. Taking the last leaves the slingshot if
        // moreCoconuts is set, and otherwise an empty slot.
        return {kCoconutStages[held], held > 1 || update.moreCoconuts ? kCoconutStages[held - 1] : ""};
    }
    return {update.id};
}

void fadeTo(const Ref<DisplayObject>& object, double alpha) {
    common::gradualAlpha({.obj = object, .v1 = alpha, .dur = 120, .transIndex = 1});
}

}  // namespace

Inventory::Inventory(Toolkit& toolkit, const CommonGraphics& graphics, Group* inventoryGr,
                     std::span<const std::string_view> items)
    : toolkit_(toolkit),
      corner_(Point{toolkit.screen.rightEdge, toolkit.screen.botEdge} -
              (isNotched(toolkit) ? Point{80, 30} : Point{20, 20})) {
    // An unbuilt slot has no items, so updates stop at the failed lookup and never reach the null
    // border_.
    if (!inventoryGr || items.empty()) return;
    border_ = graphics.getCommonGraphic(*inventoryGr, "square", corner_);
    border_->setAnchor(1, 1);
    border_->alpha = 0;
    for (const std::string_view name : items) {
        const auto item = graphics.getCommonGraphic(*inventoryGr, name, corner_ + kItemOffset);
        item->alpha = 0;
        items_.emplace(name, item);
    }
}

void Inventory::updateInventory(const InventoryUpdate& update) {
    const bool isAdding = update.type == InventoryChange::Add;
    Step step{update.id};
    if (update.id == "coconut") {
        // Test builds may skip the stations before the coconuts.
        const bool isSkipping = shown_.empty() && toolkit_.settings.getTestMode();
        step = coconutStep(!isSkipping ? shown_ : isAdding ? kCoconutStages.front() : kCoconutStages.back(), update);
    }
    const auto item = items_.find(step.item);
    if (item == items_.end()) {
        return toolkit_.mOut("ERROR: in levels_common, inventory item " + std::string(step.item) + " does not exist");
    }

    if (!isAdding) fadeTo(item->second, 0);
    if (!shown_.empty()) fadeTo(items_.at(shown_), 0);
    shown_ = std::string(isAdding ? step.item : step.left);
    // A level with coconuts must list each stage it can fall back to, since at() throws for an
    // unknown name.
    if (!shown_.empty()) fadeTo(items_.at(shown_), 1);
    fadeTo(border_, shown_.empty() ? 0 : 1);
}

}  // namespace romp
