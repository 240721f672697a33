/*
 * Lays out a row of plants and puts coins on some of them. It first decides which slots hold
 * treasure, then picks and measures a picture for each slot, spreads the pictures between two
 * random ends, and only then adds the treasures, whose positions depend on the final plant
 * positions. slots, plants and widths share one index, from left to right.
 */
#include "levelkits/sea/SeaBottom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/kit/LevelKit.h"
#include "levelkits/sea/SeaContext.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "sheets/Sheet.h"
#include "toolkit/Screen.h"
#include "toolkit/common/RandomTable.h"
#include "toolkit/common/random.h"
#include "toolkit/common/tweens.h"
#include "toolkit/widgets/layout.h"

namespace romp {
namespace {

struct PlantKind {
    const char* frame;
    double lift;
    /// Where the coins sit on a plant that holds them.
    Point coins;
};

constexpr PlantKind kKinds[] = {
    {"treasure_1", 0, {8, -32}},
    {"treasure_2", 0, {8, -32}},
    {"treasure_3", 75, {-87, 38}},
};
constexpr const char* kPlainFrames[] = {"veg_1", "veg_2", "veg_3"};

// Matches by picture name. Frames outside the table get no lift and no coin offset; the fallback
// is static, so the returned reference stays valid.
const PlantKind& kindOf(std::string_view frame) {
    for (const PlantKind& kind : kKinds) {
        if (frame == kind.frame) return kind;
    }
    static constexpr PlantKind kWeed{"", 0, {}};
    return kWeed;
}

}  // namespace

std::vector<Ref<DisplayObject>> createSeaBottomObjects(SeaContext& sea, LevelKit& kit, const SeaBottomParams& params) {
    Random& random = sea.random;
    const int itemsNum = std::max(0, params.itemsNum);
    const double left = random.between(params.firstXRange.low, params.firstXRange.high);
    // Without a right end nothing can be laid out, so the result is empty, even when itemsNum is
    // 0.
    if (!params.lastXRange) {
        sea.log.report("ERROR: in LC.createSeaBottomObjects, itemsNum has value but lastXRange is nil.");
        return {};
    }
    const double right = random.between(params.lastXRange->low, params.lastXRange->high);
    const int wanted = params.numTreasures.value_or(kit.getTreasureExistenseTable().getTotalAvailable());
    // Five treasures wanted on three plants become three.
    const int treasures = std::clamp(wanted, 0, itemsNum);
    sea.log.note(std::to_string(treasures) + " plants will have treasures.");

    std::vector<char> slots(itemsNum, false);
    std::fill_n(slots.begin(), treasures, true);
    common::shuffle(random, slots);
    // Twice, a plain slot from further along goes to the front, which pushes treasures to the
    // right without changing their number. With 10 items the search starts at index 1 to 9; if it
    // finds no plain slot, nothing moves.
    for (int move = 0; move < 2 && itemsNum > 0; ++move) {
        const int from = random.between(static_cast<int>(std::ceil(itemsNum * 0.2)), itemsNum) - 1;
        const auto plain = std::find(slots.begin() + std::max(from, 0), slots.end(), false);
        if (plain != slots.end()) {
            slots.erase(plain);
            slots.insert(slots.begin(), false);
        }
    }

    RandomTable<std::string> treasureBag =
        common::createRandomTable(sea.runtime, std::vector<std::string>{"treasure_1", "treasure_2", "treasure_3"});
    std::vector<std::string> plainFrames;
    for (const char* frame : kPlainFrames)
        plainFrames.insert(plainFrames.end(), 3, frame);
    // Treasure pictures make up 3 of the 12 entries, so a plant that looks like a treasure plant
    // may hold nothing.
    for (const PlantKind& kind : kKinds)
        plainFrames.push_back(kind.frame);
    RandomTable<std::string> plainBag = common::createRandomTable(sea.runtime, std::move(plainFrames));

    std::vector<Ref<DisplayObject>> plants;
    std::vector<double> widths;
    for (const bool holdsTreasure : slots) {
        const std::string frame = holdsTreasure ? treasureBag.giveRandomValue() : plainBag.giveRandomValue();
        const auto plant = params.sheet.createSingleObj(params.insertTo, frame);
        plant->anchorY = 1;
        // The anchor is the picture's foot, which stands one unit below the screen edge unless
        // lifted: with the edge at 1000, treasure_3 gets y 926.
        plant->y = sea.screen.botEdge + 1 - kindOf(frame).lift;
        // Only plants without treasure are mirrored, since the coin offsets fit the unmirrored
        // picture. The negative scale is why the width below takes the absolute value.
        if (!holdsTreasure) plant->xScale = -plant->xScale;
        plants.push_back(plant);
        widths.push_back(plant->width() * std::abs(plant->xScale));
    }
    // From a sheet that cannot be read, which has been told and ends the visit, the plants have no width to spread.
    if (params.sheet.imgSheet()) {
        const std::vector<double> centres = common::distributeObjects(sea.runtime, {left, right, std::move(widths)});
        for (size_t i = 0; i < plants.size(); ++i)
            plants[i]->x = centres[i];
    }

    for (size_t i = 0; i < plants.size(); ++i) {
        if (!slots[i]) continue;
        const DisplayObject& plant = *plants[i];
        // A treasure_3 plant at (1000, 926) puts its coins at (913, 964).
        const Point at = plant.position() + kindOf(plant.pictureName()).coins;
        const auto coins = params.sheet.createSingleObj("treasure_1_coins");
        coins->anchorY = 1;
        coins->scale(0.9);
        // The touch callback needs the group that createTreasure has yet to return, so it gets a
        // holder that is filled in afterwards. The pointer inside is weak, so the callback does
        // not keep the group alive.
        auto treasureOf = std::make_shared<std::weak_ptr<Group>>();
        // Copied because the callback runs after params is gone.
        const Sheet sheet = params.sheet;
        const auto treasure = kit.createTreasure(
            params.insertTo, {.x = at.x,
                              .y = at.y,
                              .type = TreasureType::Chest,
                              .subType = TreasureSubType::Underwater,
                              .img = coins,
                              .customOnTouch = [coins, sheet, treasureOf] {
                                  common::gradualAlpha({.obj = coins, .v1 = 0, .dur = 80});
                                  const Ref<Group> group = treasureOf->lock();
                                  if (!group) return;
                                  const auto chest = sheet.createSingleObj(group, "treasure_chest", coins->position());
                                  chest->anchorY = 1;
                                  chest->scale(0.55);
                                  chest->alpha = 0;
                                  // Behind the coins, so that the chest appears from under them as
                                  // they fade.
                                  chest->toBack();
                                  common::gradualAlpha({.obj = chest, .v1 = 1, .dur = 130});
                              }});
        *treasureOf = treasure;
    }
    return plants;
}

}  // namespace romp
