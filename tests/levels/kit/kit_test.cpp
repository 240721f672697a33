/*
 * Tests the pieces that levels share, such as the inventory, shadows, holes and ship sounds, on a
 * bare runtime without a level. The fixture supplies the toolkit and the common graphics; a test
 * puts its objects on the stage, lets time pass through the player and compares the properties
 * that result. Logged errors fail a test at its end unless it has cleared them.
 */
#include <set>

#include "levels/kit/DigHole.h"
#include "levels/kit/Highlight.h"
#include "levels/kit/Inventory.h"
#include "levels/kit/Shadow.h"
#include "levels/kit/ShipSounds.h"
#include "levels/kit/treasures.h"
#include "platform/time/Tweens.h"
#include "support/RuntimeTest.h"
#include "toolkit/Toolkit.h"

namespace romp {
namespace {

class KitTest : public test::RuntimeTest {
protected:
    KitTest() : RuntimeTest({.device = {.pixelWidth = 1024, .pixelHeight = 768}}) {}
    void TearDown() override { EXPECT_THAT(player.errors(), testing::IsEmpty()); }

    // Declared before the graphics, which are built from it: members are constructed in this order
    // and destroyed in reverse.
    Toolkit toolkit{runtime, {}};
    CommonGraphics graphics{toolkit};
};

TEST_F(KitTest, WhatIsStillToBeFoundHidesInOtherSlotsEachVisit) {
    std::set<int> everUsed;
    for (int visit = 0; visit < 20; ++visit) {
        // With 4 of 9 earned, 5 slots are open on a visit. If they are drawn evenly, a given slot
        // is missed 20 times running with a chance of (4/9)^20, about one in ten million, so nine
        // slots used is a sound demand.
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
    Inventory inventory(toolkit, graphics, &stage, "a_digging");
    // Each step builds on the one before. A coconut takes the slingshot's place; removing it with
    // the third field set to true brings the slingshot back, while removing the last one without
    // it leaves nothing shown.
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
            // The shown item is opaque together with its square; the other pictures stay on the
            // stage at alpha 0.
            const bool belongs =
                picture->pictureName() == shown || (picture->pictureName() == "square" && !shown.empty());
            EXPECT_EQ(picture->alpha, belongs ? 1 : 0) << picture->pictureName() << " with " << shown;
        }
    }
    // The inventory is empty now, so a coconut has nothing to stack on and is reported as an
    // error.
    inventory.updateInventory({Add, "coconut"});
    EXPECT_THAT(player.errors(),
                testing::ElementsAre("ERROR: in levels_common, inventory item coconut does not exist"));
    // TearDown would fail the test over the error it has just provoked.
    runtime.log().clearProblems();
}

TEST_F(KitTest, AShadowShrinksAndVanishesAsItsObjectRises) {
    const auto ball = stage.add<Circle>(300, 0, 50);
    ball->alpha = 0.5;
    Shadow shadow(
        {.shadow = graphics.createShadowGraphic(stage, {.w = 270, .alpha = 0.6}), .obj = ball, .groundY = 1000});
    // The ball's radius is 50, so at y = 950 - gap its lower edge hangs gap above the ground at
    // 1000. Its alpha of 0.5 times the shadow's 0.6 gives 0.3. At a gap of 200 the width is down
    // to 55 % of 270, 148.5, and it is no smaller at 400, where the shadow has faded out.
    for (const auto& [gap, width, alpha] : {std::tuple{0, 270.0, 0.3}, {200, 148.5, 0.3}, {400, 148.5, 0.0}}) {
        ball->y = 950 - gap;
        EXPECT_EQ(shadow.updateShadow(), gap);
        EXPECT_NEAR(shadow.graphic()->contentBounds().width(), width, 1e-6);
        EXPECT_NEAR(shadow.graphic()->alpha, alpha, 1e-6);
    }
}

TEST_F(KitTest, AHolesMaskStaysOnTheHoleWhileAChestRises) {
    DigHole hole(graphics, stage, {1000, 1000});
    const auto chest = graphics.getCommonGraphic(stage, "chest", {1000, 1400});
    hole.setHoleMask(*chest);
    EXPECT_FALSE(chest->mask());
    for (int i = 0; i < 5; ++i)
        hole.continue_(chest.get());
    EXPECT_EQ(hole.getCurState(), 4);

    hole.setUpdateHoleMaskTimer(*chest, DigHole::Axis::Y);
    runtime.tweens().to(*chest, {.y = 900});
    player.wait(200);
    // The mask's position is kept in the chest's own coordinates, so it has to be reworked as the
    // chest moves to stay at the same place in the content.
    EXPECT_LT(distance(chest->localToContent({chest->maskX, chest->maskY}), {715, 648}), 1e-6);
}

TEST_F(KitTest, AHighlightFadesInOnceAndAfreshAfterAHide) {
    Highlight stars(stage, {.sc = 2});
    stars.show();
    player.wait(300);
    // A second call during the fade must not start it again: the stars are full 300 + 200 ms after
    // the first.
    stars.show();
    player.wait(200);
    EXPECT_EQ(stars.emitter()->alpha, 1);
    stars.hide();
    player.wait(100);
    stars.show();
    // A hide resets this, so the next show begins from 0.
    EXPECT_EQ(stars.emitter()->alpha, 0);
    player.wait(500);
    EXPECT_EQ(stars.emitter()->alpha, 1);
}

TEST_F(KitTest, EachOfTheShipsCrewHasOneVoiceAndTheChorusEnds) {
    ShipSounds sounds(toolkit, "a_seaOctopus");
    sounds.playShipCharSoundGroup({.id = "captain_avast", .onCompleteFunc = note("cut off")});
    // Takes over the captain's channel. The first line is cut short and its callback is not run,
    // so the diary holds one entry.
    sounds.playShipCharSoundGroup({.id = "captain_anchor", .onCompleteFunc = note("spoken")});
    player.tick();
    EXPECT_THAT(player.sounds(), testing::ElementsAre("captain_weigh_anchor.mp3"));
    player.wait(5000);
    EXPECT_THAT(diary, testing::ElementsAre("spoken"));
    EXPECT_FALSE(sounds.mouthChannelData(ShipChar::Captain));

    sounds.playShipVictorySounds();
    // The repeat adds nothing: three sounds and three timers, not six.
    sounds.playShipVictorySounds();
    player.tick();
    EXPECT_EQ(player.sounds().size(), 3u);
    EXPECT_EQ(runtime.timers().count(), 3);
    player.wait(25'000);
    EXPECT_TRUE(player.sounds().empty());
}

}  // namespace
}  // namespace romp
