/*
 * Checks the fixture table from physicsData in three ways: against written-out values for five
 * bodies, against its own scaling, and against the pictures of the structure's sprites. Shapes are
 * flat lists of x and y in turn, measured from the middle of the picture. The last test takes its
 * names from structureLayout, so a piece added there needs an outline in the table as well.
 */
#include "levels/seaRocks/seaRocksPhysics.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "../../levelkits/sea/SeaTest.h"
#include "levels/seaRocks/FinalStructure.h"
#include "sheets/Sheet.h"

namespace romp::seaRocks {
namespace {

// What one body should have: firstShape is compared with its first fixture only, while the density
// must hold for each of them.
struct Outline {
    const char* name;
    size_t fixtures;
    double density;
    std::vector<double> firstShape;
};

class FixtureTableTest : public testing::TestWithParam<Outline> {};

TEST_P(FixtureTableTest, EachNamedBodyHasItsFixturesOfOneMaterialAndTheCommonFilter) {
    const Outline& outline = GetParam();
    const FixtureSet set = physicsData();
    const std::span<const StructureFixture> fixtures = set.get(outline.name);
    // Has to stop the test on a mismatch, because the next check reads the first fixture.
    ASSERT_EQ(fixtures.size(), outline.fixtures);
    EXPECT_EQ(fixtures[0].shape, outline.firstShape);
    for (size_t i = 0; i < fixtures.size(); ++i) {
        SCOPED_TRACE(i);
        const StructureFixture& fixture = fixtures[i];
        EXPECT_EQ(fixture.density, outline.density);
        EXPECT_EQ(fixture.friction, 1);
        EXPECT_EQ(fixture.bounce, 0.5);
        EXPECT_EQ(fixture.filter.categoryBits, 1);
        EXPECT_EQ(fixture.filter.maskBits, 65535);
        EXPECT_EQ(fixture.filter.groupIndex, 0);
        // Fixtures are numbered from 1 here, though the span is indexed from 0.
        EXPECT_EQ(set.getFixtureId(outline.name, i + 1), "");
        // Two numbers make a vertex: the barrel's first shape has 12 numbers and so 6 vertices.
        const size_t vertices = fixture.shape.size() / 2;
        EXPECT_TRUE(vertices >= 3 && vertices <= 6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, FixtureTableTest,
    testing::Values(Outline{"b1_pillar_bot", 1, 5, {11, 80.5, -19, 80.5, -19, -83.5, 12, -84.5}},
                    Outline{"barrel", 2, 2, {-24, 34.5, -32, 22.5, 17, -36.5, 29, -24.5, 29, 18.5, 17, 34.5}},
                    Outline{"bucket", 1, 1, {17.5, -16.5, 13.5, 15.5, -13.5, 16.5, -18.5, -16.5}},
                    Outline{"c1_column", 3, 5, {7.5, -114, 9.5, -100, 7.5, -69, -17.5, -84, -22.5, -112}},
                    Outline{"c2_column", 2, 5, {-4.5, 112, -12.5, -112, 11.5, 21, 16.5, 105}}),
    [](const auto& info) { return info.param.name; });

TEST(FixtureSet, EachCallScalesAFreshSetOfItsOwn) {
    EXPECT_EQ(physicsData().data.size(), physicsData(1).data.size());
    const FixtureSet doubled = physicsData(2);
    // Each coordinate doubles: the first corner, -24 and 34.5, becomes -48 and 69.
    EXPECT_EQ(doubled.get("barrel")[0].shape,
              (std::vector<double>{-48, 69, -64, 45, 34, -73, 58, -49, 58, 37, 34, 69}));
    EXPECT_EQ(doubled.get("barrel")[0].density, 2) << "only the outline grows";
    const FixtureSet again = physicsData(1);
    EXPECT_EQ(again.get("barrel")[0].shape, physicsData().get("barrel")[0].shape);
    // Comparing two fresh sets would not show a scale that had stuck to both; the written-out -24
    // does.
    EXPECT_EQ(again.get("barrel")[0].shape[0], -24);
    EXPECT_EQ(again.get("c2_column")[1].fixture().polygon,
              (std::vector<Point>{{11.5, 3}, {11.5, 21}, {-12.5, -112}, {2.5, -111}}))
        << "as the physics world builds it";
}

/// The structure's sheet, to measure its sprites.
class StructureOutlines : public test::SeaTest {
protected:
    Sheet sheet{runtime, "s_sea_rocks_structure_sprite"};
    Ref<Group> group = stage.addGroup();
};

TEST_F(StructureOutlines, EveryPieceOfTheLookoutHasAnOutlineThatFollowsItsPicture) {
    const FixtureSet set = physicsData();
    // A set, so that a sprite used by several rows is measured once.
    std::set<std::string> sprites;
    for (const StructurePiece& row : structureLayout())
        sprites.insert(row.spriteId);
    for (const std::string& sprite : sprites) {
        SCOPED_TRACE(sprite);
        const std::span<const StructureFixture> fixtures = set.get(sprite);
        // Without fixtures the box below would stay inside out, and the four checks against the
        // picture's edges would pass on it.
        ASSERT_FALSE(fixtures.empty());
        const Ref<DisplayObject> picture = sheet.createSingleObj(group, sprite);
        const double halfW = picture->width() * picture->xScale / 2;
        const double halfH = picture->height() * picture->yScale / 2;
        // Starts inside out, so that the first vertex united with it sets all four sides.
        Bounds outline{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const StructureFixture& fixture : fixtures) {
            for (size_t i = 0; i + 1 < fixture.shape.size(); i += 2)
                outline =
                    outline.united({fixture.shape[i], fixture.shape[i + 1], fixture.shape[i], fixture.shape[i + 1]});
        }
        EXPECT_GE(outline.xMin, -halfW) << "within the picture";
        EXPECT_LE(outline.xMax, halfW);
        EXPECT_GE(outline.yMin, -halfH);
        EXPECT_LE(outline.yMax, halfH);
        // The outline's full width is held against half the picture's: for a picture 100 wide,
        // halfW is 50 and the outline must be wider than 70.
        EXPECT_GT(outline.width(), 1.4 * halfW) << "and filling most of it";
        EXPECT_GT(outline.height(), 1.4 * halfH);
    }
}

}  // namespace
}  // namespace romp::seaRocks
