/*
 * Checks how sea plants are spread along the bottom, by comparing their centres with those that
 * the toolkit's own row distribution gives for the same widths. The comparison depends on the
 * runtime's random generator, which is saved before planting and rewound for the check. A second
 * stretch, too narrow for its plants, covers the even spacing used as a fallback.
 */
#include <gmock/gmock.h>

#include "game/BareHost.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "levelkits/sea/SeaBottom.h"
#include "levelkits/sea/SeaTest.h"
#include "platform/core/Random.h"
#include "sheets/Sheet.h"
#include "shell/GameData.h"
#include "shell/mapPlaces.h"
#include "toolkit/common/geometry.h"
#include "toolkit/widgets/layout.h"

namespace romp {
namespace {

class SeaBottomTest : public test::SeaTest {
protected:
    /// A stretch of plain plants, and their centres and widths from left to right.
    std::pair<std::vector<double>, std::vector<double>> plant(int plants, int from, int to) {
        std::vector<double> centres;
        std::vector<double> widths;
        // Both ranges have equal ends, which fixes where the row starts and stops, and without
        // treasures the result holds nothing but plants.
        for (const auto& plant : createSeaBottomObjects(sea, kit,
                                                        {.insertTo = *layer,
                                                        .sheet = mainSheet,
                                                        .itemsNum = plants,
                                                        .firstXRange = {from, from},
                                                        .lastXRange = SeaDistRanges::Range{to, to},
                                                        .numTreasures = 0})) {
            centres.push_back(plant->x);
            widths.push_back(common::ws(plant));
        }
        return {centres, widths};
    }

    Sheet mainSheet{runtime, "s_sea_shipAndMore_sprite"};
    Ref<Group> layer = stage.addGroup();
    const LevelDescription description{.place = test::kMapPlaces[2]};
    GameData gameData{runtime.files(), toolkit.settings, test::kMapPlaces};
    test::BareHost host{stage};
    Ref<Group> levelGr = stage.addGroup();
    LevelKit kit{toolkit, gameData, graphics, host, *levelGr, description};
};

TEST_F(SeaBottomTest, ThePlantsStandWhereTheToolkitsRowPutsThemAndEvenlyWhenTheyDoNotFit) {
    // A copy of the generator's state, not a reference, so that the planting below leaves it
    // untouched and it can be restored again and again.
    const Random before = runtime.random();
    const auto [centres, widths] = plant(12, 0, 9000);
    ASSERT_EQ(centres.size(), 12u);
    // However many draws the plants' kinds took first, the gaps are the row's next draws.
    bool found = false;
    // Each try rewinds the generator, throws away a number of draws and lays out the same widths
    // again. The right number reproduces the centres exactly, which is why they are compared
    // without a tolerance.
    for (int drawn = 0; drawn < 200 && !found; ++drawn) {
        runtime.random() = before;
        for (int i = 0; i < drawn; ++i)
            runtime.random().unit();
        found = common::distributeObjects(runtime, {0, 9000, widths}) == centres;
    }
    EXPECT_TRUE(found) << "no seeded row of the toolkit gives these centres";

    // Four plants, together wider than the 300 units between the ends, stand a fifth of the span apart.
    EXPECT_THAT(plant(4, 100, 400).first, testing::ElementsAre(160, 220, 280, 340));
    // One warning in the log also shows that the twelve plants fitted their 9000 units without
    // one.
    EXPECT_THAT(player.errors(), testing::ElementsAre("WARNING: in M.distributeObjects: the total width of objects is "
                                                      "larger than the given distance."));
    runtime.log().clearProblems();
}

}  // namespace
}  // namespace romp
