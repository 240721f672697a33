/*
 * Runs the pieces of the level kit on a simulated device: where treasures hide, what the inventory
 * shows, how a hole masks a chest, and what a collection flight does when its kit or its handle is
 * gone. The tests act through a player who taps and waits, and the waits let tweens and timers
 * advance. They then read the result from the stage, the host's count or the log. The two kit
 * tests share a pattern: a bare host and a level group are made first, the kit is built on them,
 * and objects are collected into it.
 */
#include <set>

#include "game/BareHost.h"
#include "game/LevelContext.h"
#include "game/LevelDescription.h"
#include "game/kit/DigHole.h"
#include "game/kit/Inventory.h"
#include "game/kit/LevelKit.h"
#include "game/kit/treasures.h"
#include "platform/time/Timers.h"
#include "platform/time/Tweens.h"
#include "shell/mapPlaces.h"
#include "support/RuntimeTest.h"
#include "toolkit/Toolkit.h"

namespace romp {
namespace {

class KitTest : public test::RuntimeTest {
protected:
    KitTest() : RuntimeTest({.device = {.pixelWidth = 1024, .pixelHeight = 768}}) {}
    // This also runs after a test that provokes an error on purpose, so such a test has to clear
    // the log before its body ends.
    void TearDown() override { EXPECT_THAT(player.errors(), testing::IsEmpty()); }

    Toolkit toolkit{runtime, {}};
    CommonGraphics graphics{toolkit};
};

TEST_F(KitTest, WhatIsStillToBeFoundHidesInOtherSlotsEachVisit) {
    // The slots of twenty visits are gathered in one set. If five of nine slots are drawn evenly,
    // a given slot misses all twenty visits with a chance of (4/9)^20, about one in eleven
    // million, so a size below 9 points to a choice that does not vary.
    std::set<int> everUsed;
    for (int visit = 0; visit < 20; ++visit) {
        const TreasureMatrix matrix(runtime, {.earned = 4, .total = 9});
        EXPECT_EQ(matrix.getTotalAvailable(), 5);
        for (int slot = 1; slot <= 9; ++slot) {
            if (matrix.allow(slot)) everUsed.insert(slot);
        }
    }
    EXPECT_EQ(everUsed.size(), 9u);
    EXPECT_EQ(TreasureMatrix(runtime, {9, 9}).getTotalAvailable(), 0);
}

TEST_F(KitTest, CoconutsStackInTheSlingshotsPlace) {
    using enum InventoryChange;
    constexpr std::string_view kBeachItems[] = {"key", "handle", "sword", "slingshot", "coco1", "cocos2", "cocos3"};
    Inventory inventory(toolkit, graphics, &stage, kBeachItems);
    // The steps are one running story, not separate cases. Three added coconuts go from coco1 to
    // cocos3, and three plain removals go back down to nothing. The slingshot returns after a
    // removal only in the step that passes true.
    const std::pair<InventoryUpdate, std::string> steps[] = {
        {{Add, "key"}, "key"},          {{Add, "slingshot"}, "slingshot"},
        {{Add, "coconut"}, "coco1"},    {{Remove, "coconut", true}, "slingshot"},
        {{Add, "coconut"}, "coco1"},    {{Add, "coconut"}, "cocos2"},
        {{Add, "coconut"}, "cocos3"},   {{Remove, "coconut"}, "cocos2"},
        {{Remove, "coconut"}, "coco1"}, {{Remove, "coconut"}, ""}};
    for (const auto& [update, shown] : steps) {
        inventory.updateInventory(update);
        player.wait(200);
        for (const auto& picture : stage.children()) {
            // The square is the backdrop of whatever item is shown, so it has to vanish together
            // with the last one.
            const bool belongs =
                picture->pictureName() == shown || (picture->pictureName() == "square" && !shown.empty());
            EXPECT_EQ(picture->alpha, belongs ? 1 : 0) << picture->pictureName() << " with " << shown;
        }
    }
    // The last removal left the place empty, without even the slingshot, and a coconut added now
    // is reported as an unknown item.
    inventory.updateInventory({Add, "coconut"});
    EXPECT_THAT(player.errors(),
                testing::ElementsAre("ERROR: in levels_common, inventory item coconut does not exist"));
    runtime.log().clearProblems();
}

TEST_F(KitTest, AHolesMaskStaysOnTheHoleWhileAChestRises) {
    DigHole hole(graphics, stage, {1000, 1000});
    const auto chest = graphics.getCommonGraphic(stage, "chest", {1000, 1400});
    hole.setHoleMask(*chest);
    // Setting the hole's mask does not put a mask on the chest yet.
    EXPECT_FALSE(chest->mask());
    for (int i = 0; i < 5; ++i)
        hole.continue_(chest.get());
    EXPECT_EQ(hole.getCurState(), 4);

    hole.setUpdateHoleMaskTimer(*chest, DigHole::Axis::Y);
    runtime.tweens().to(*chest, {.y = 900});
    player.wait(200);
    // The mask's offset is in the chest's own coordinates, so a rising chest would carry the mask
    // along unless the offset is shifted the other way. Converting it to content coordinates shows
    // whether it stayed on the hole.
    EXPECT_LT(distance(chest->localToContent({chest->maskX, chest->maskY}), {715, 648}), 1e-6);
}

TEST_F(KitTest, AKitThatGoesBeforeTheLevelsTreeLeavesNoCallbackInIt) {
    constexpr std::string_view kItems[] = {"key"};
    const LevelDescription description{.place = test::kMapPlaces[1], .items = kItems};
    GameData gameData(runtime.files(), toolkit.settings, test::kMapPlaces);
    test::BareHost host(stage);
    const Ref<Group> levelGr = stage.addGroup();
    // Tweens and timers are counted together, so that work left behind by either shows up as a
    // difference from the start.
    const auto counts = [&] { return std::pair(runtime.tweens().count(), runtime.timers().count()); };
    const auto before = counts();

    auto kit = std::make_unique<LevelKit>(toolkit, gameData, graphics, host, *levelGr, description);
    kit->createTreasure(*levelGr, {.x = 500, .y = 500});
    const auto key = graphics.getCommonGraphic(*levelGr, "key", {1000, 500});
    player.tap({500, 500});
    kit->collectObject({.obj = key, .invName = "key"});
    player.wait(300);
    ASSERT_EQ(host.collected, 2);
    ASSERT_NE(counts(), before) << "both are still in flight";

    // Both flights would end in the kit. The pouch is the kit's and goes with it; the key is the level's and flies on.
    kit.reset();
    EXPECT_THAT(player.find("tres_pouch"), testing::IsEmpty());
    // Long enough for the key's flight to end with the kit already destroyed; a callback still
    // aimed at the kit would run here.
    player.wait(6000);
    EXPECT_EQ(counts(), before);
    EXPECT_FALSE(key->isRemoved());
    levelGr->removeSelf();
}

TEST_F(KitTest, AHeldCollectionCallsBackOnlyWhileItsHandleLives) {
    constexpr std::string_view kItems[] = {"key"};
    const LevelDescription description{.place = test::kMapPlaces[1], .items = kItems};
    GameData gameData(runtime.files(), toolkit.settings, test::kMapPlaces);
    test::BareHost host(stage);
    const Ref<Group> levelGr = stage.addGroup();
    LevelKit kit(toolkit, gameData, graphics, host, *levelGr, description);
    std::vector<std::string> heard;

    const Cue kept = kit.collect({.obj = graphics.getCommonGraphic(*levelGr, "key", {300, 500}),
                                  .invName = "key",
                                  .onComplete = [&heard] { heard.push_back("key"); }});
    Cue dropped = kit.collect({.obj = graphics.getCommonGraphic(*levelGr, "key", {700, 500}),
                               .invName = "key",
                               .onComplete = [&heard] { heard.push_back("rope"); }});
    player.wait(300);
    // Emptying the handle in mid-flight drops the callback but not the collection: the host still
    // counts two, while the second entry is never heard.
    dropped = {};
    player.wait(6000);
    EXPECT_EQ(host.collected, 2);
    EXPECT_THAT(heard, testing::ElementsAre("key"));
    levelGr->removeSelf();
}

}  // namespace
}  // namespace romp
