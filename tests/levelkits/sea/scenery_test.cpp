/*
 * Builds the sea's surroundings on a test stage and checks how they look and move: water and
 * walls, sky, fish, fog, distant rocks and the ship's crew. The builders put their objects into a
 * layer, and the tests read positions, colours and pictures back. Fish and crew change over time,
 * so the swarm is stepped frame by frame and the crew is watched while the player lets time pass.
 * Random choices are judged by limits or by shares over many draws.
 */
#include <gmock/gmock.h>

#include <map>

#include "levelkits/sea/FishSwarm.h"
#include "levelkits/sea/SeaTest.h"
#include "levelkits/sea/ShipFigure.h"
#include "levelkits/sea/scenery.h"
#include "platform/display/Shapes.h"
#include "platform/physics/LiquidSystem.h"
#include "sheets/Sheet.h"
#include "toolkit/common/maths.h"

namespace romp {
namespace {

class SeaSceneryTest : public test::SeaTest {
protected:
    // The pointers do not own the fish, which are held by the layer, so the layer has to keep them
    // for as long as a test uses the list.
    std::vector<Group*> fishIn(const Group& layer) const {
        std::vector<Group*> fish;
        for (const auto& child : layer.children())
            fish.push_back(child->asGroup());
        return fish;
    }
    // A negative x scale mirrors the picture, which is how the fish that swim right are told from
    // the others.
    static bool swimsRight(const Group& fish) { return fish.xScale < 0; }

    Sheet mainSheet{runtime, "s_sea_shipAndMore_sprite"};
    Sheet rocksSheet{runtime, "s_sea_rocks_sprite"};
    Sheet crewSheet{runtime, "s_sea_chars_sprite"};
    Ref<Group> layer = stage.addGroup();
};

TEST_F(SeaSceneryTest, TheWaterFillsTheScreensWidthBetweenWallsThatStandJustBeyondItsEdges) {
    // The borders come first because the water is built between them and takes them as its limits.
    const SeaLimits walls = createSeaBorders(sea, *layer, sea.filters.withShip);
    EXPECT_EQ(walls.left->x, screen.leftEdge - 50);
    EXPECT_EQ(walls.right->x, screen.rightEdge + 50);
    EXPECT_EQ(walls.bot->y, sea.seaBottomY + 50);
    const Sea water(sea, *layer, "levels/seaCommon/liquid_particle.png", walls);
    const Liquid& liquid = water.system().liquid();
    // The walls stand 50 beyond either edge, so the width from one to the other is the screen's
    // plus 100.
    EXPECT_EQ(liquid.settings().maxCount, Sea::maxCountFor(screen.screenW + 100));
    ASSERT_GT(liquid.count(), 0);
    // Starts inside out, so the first particle replaces all four sides. Without a particle it
    // would stay infinite, which is why the count is asserted before.
    Bounds block{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int i = 0; i < liquid.count(); ++i) {
        const Point at = liquid.position(i);
        block = block.united({at.x, at.y, at.x, at.y});
    }
    // Inside the screen's edges by no more than the space that a particle takes.
    const double inside = 2 * liquid.settings().particleRadius + 6;
    EXPECT_GE(block.xMin, screen.leftEdge);
    EXPECT_LT(block.xMin, screen.leftEdge + inside);
    EXPECT_LE(block.xMax, screen.rightEdge);
    EXPECT_GT(block.xMax, screen.rightEdge - inside);
}

TEST_F(SeaSceneryTest, TheSkysBandsLieOverItsPictureTheHighSkyAboveAndTheSeaBelow) {
    const auto sky = createSkyBack(sea, *layer, mainSheet);
    ASSERT_EQ(sky->numChildren(), 3);
    // Children are numbered from 1 and later ones are drawn over earlier ones, so the picture at 1
    // lies beneath both bands.
    const DisplayObject& picture = *sky->child(1);
    EXPECT_EQ(picture.pictureName(), "sky_back") << "the picture goes first, under the bands";
    const auto* above = dynamic_cast<const Rectangle*>(sky->child(2).get());
    const auto* below = dynamic_cast<const Rectangle*>(sky->child(3).get());
    // The casts give null for a child that is not a Rectangle, so this has to stop the test before
    // the bands are read.
    ASSERT_TRUE(above && below);
    EXPECT_LT(above->y, picture.y);
    EXPECT_EQ(above->fill, common::convertColorFrom255(47, 151, 221));
    EXPECT_GT(below->y, picture.y);
    EXPECT_EQ(below->fill, common::convertColorFrom255(67, 219, 204));
}

TEST_F(SeaSceneryTest, FishFillTheWaterAtOnceThenComeAndGoAtTheEdges) {
    FishSwarm swarm(sea, {.insertTo = *layer, .sheet = mainSheet, .minMoveFish = 10});
    const std::vector<Group*> fish = fishIn(*layer);
    ASSERT_EQ(fish.size(), 10u);
    EXPECT_EQ(std::ranges::count_if(fish, [](Group* f) { return swimsRight(*f); }), 5);
    // The first step must bring in all ten fish at once instead of letting them swim in one after
    // another from the edges.
    swarm.step(1, true);
    ASSERT_EQ(swarm.swimming(), 10);
    for (const Group* f : fish) {
        EXPECT_TRUE(f->isVisible);
        EXPECT_GE(f->y, sea.seaBottomY + 130);
        EXPECT_LE(f->y, screen.botEdge - 80);
        EXPECT_LE(f->x, screen.rightEdge + 350) << "spread over the screen on the first fill";
    }

    // Those that drift far beyond the right edge come back from the left while the camera stands.
    for (Group* f : fish) {
        // Moving the fish by hand replaces the time of a real crossing. 700 is twice the 350
        // beyond the edge that the first fill allows.
        if (swimsRight(*f)) f->x = screen.rightEdge + 700;
    }
    swarm.step(99, false);
    swarm.step(100, false);
    for (const Group* f : fish) {
        if (swimsRight(*f)) {
            EXPECT_LT(f->x, screen.leftEdge - 150);
        }
    }

    swarm.reset();
    EXPECT_EQ(swarm.swimming(), 0);
    EXPECT_TRUE(std::ranges::none_of(fish, [](Group* f) { return f->isVisible; }));
    // The frame number goes back from 100 to 7 here, so the new fill must not depend on the
    // numbers running on.
    swarm.step(7, true);
    EXPECT_EQ(swarm.swimming(), 10) << "a reset fills the screen again at the next step";
}

TEST_F(SeaSceneryTest, ASwarmOfOddSizeHasOneMoreFishSwimmingLeftAndKeepsWithinItsLimits) {
    // Limits given the wrong way round are reported and still bound the swarm: between 2 and 7
    // fish swim, 7 being all there are although 9 is asked for. Split by direction, seven fish
    // make three to the right and four to the left.
    FishSwarm swarm(sea, {.insertTo = *layer, .sheet = mainSheet, .totalFish = 7, .minMoveFish = 9, .maxMoveFish = 2});
    const std::vector<Group*> fish = fishIn(*layer);
    EXPECT_EQ(std::ranges::count_if(fish, [](Group* f) { return swimsRight(*f); }), 3);
    for (int frame = 1; frame <= 1200; ++frame) {
        // The limits are checked after each step, since a count that strays for a few frames could
        // be back in range at the end.
        swarm.step(frame, true);
        ASSERT_GE(swarm.swimming(), 2);
        ASSERT_LE(swarm.swimming(), 7);
    }
    EXPECT_THAT(player.errors(), testing::ElementsAre(testing::HasSubstr("minMoveFish is larger than maxMoveFish")));
    runtime.log().clearProblems();
}

TEST_F(SeaSceneryTest, FogAndHorizonRocksStopShortOfTheirEnd) {
    createFog(sea, *layer, mainSheet, 799);
    EXPECT_TRUE(layer->children().empty()) << "no fog bank starts before 800";
    // The distances are given as negative numbers, yet the banks follow one another to the right,
    // 2000 to 3000 apart.
    createFog(sea, *layer, mainSheet, 30'000, {-2000, -3000});
    const auto& banks = layer->children();
    // Even at the widest gap of 3000, about 30,000 / 3000 = 10 banks fit before the end.
    ASSERT_GE(banks.size(), 10u);
    for (size_t i = 1; i < banks.size(); ++i) {
        EXPECT_GE(banks[i]->x - banks[i - 1]->x, 2000);
        EXPECT_LE(banks[i]->x - banks[i - 1]->x, 3000);
    }
    EXPECT_LT(banks.back()->x, 30'000);

    // A group of its own keeps the rocks apart from the fog banks that already fill layer.
    const Ref<Group> back = stage.addGroup();
    createDecorativeRocks(sea, *back, rocksSheet, {.lastPieceX = 40'000, .depth = RockDepth::Back});
    ASSERT_GE(back->children().size(), 8u);
    for (const auto& rock : back->children()) {
        EXPECT_EQ(rock->alpha, 0.3);
        EXPECT_THAT(std::string(rock->pictureName()), testing::MatchesRegex("rock_back[123]"));
        EXPECT_EQ(rock->y, sea.seaBottomY + 70);
    }
}

struct Hop {
    double ratio;
    const char* captainSequence;
    // Height of the hop's top above the place where the captain stands.
    double captainRise;
};

TEST_F(SeaSceneryTest, TheCrewHopsAsHighAsTheShipJumpsAndIdlesOnlyOnDeck) {
    // The ratios lie just on either side of the two steps: 0.33 is still a low hop and 0.34 a
    // medium one, 0.66 is medium and 0.67 high.
    const Hop hops[] = {
        {0.33, "jumpLow", 20}, {0.34, "jumpMedium", 45}, {0.66, "jumpMedium", 45}, {0.67, "jumpHigh", 70}};
    ShipFigure ship(sea, *layer, mainSheet, crewSheet, {500, 700});
    ShipCrew& crew = ship.crew();
    Sprite& captain = crew.member(ShipChar::Captain);
    Sprite& granny = crew.member(ShipChar::Granny);
    const double rest = captain.y;
    for (const Hop& hop : hops) {
        SCOPED_TRACE(hop.ratio);
        crew.jump(60, hop.ratio);
        EXPECT_TRUE(crew.isJumping(ShipChar::Granny));
        double highest = rest;
        // y grows downwards, so the top of the hop is the smallest y seen. The condition doubles
        // as a probe: it samples the captain each time it is asked, until he has landed.
        waitFor([&] {
            highest = std::min(highest, captain.y);
            return !crew.isJumping(ShipChar::Captain);
        });
        EXPECT_NEAR(rest - highest, hop.captainRise, 1);
        EXPECT_EQ(captain.sequence(), hop.captainSequence);
        // He must land exactly where he started, or rest would no longer serve as the base for the
        // next hop.
        EXPECT_EQ(captain.y, rest);
        player.wait(1000);
    }

    granny.setSequence("neutral");
    crew.jump(60, 1);
    crew.randomAnim(ShipChar::Granny, 100);
    // The wait is longer than the 100 handed to randomAnim, so an idle that was not held back
    // would show by now.
    player.wait(150);
    EXPECT_EQ(granny.sequence(), "neutral") << "no idle in mid-air";
    // The reset comes before the hop has ended, so it has to put the captain back on the deck
    // itself instead of leaving that to the landing.
    crew.reset();
    EXPECT_FALSE(crew.isJumping(ShipChar::Captain));
    EXPECT_EQ(captain.y, rest);
    player.wait(7000);
    EXPECT_EQ(granny.sequence(), "animate") << "idling again after the reset";
    // One flag and ten pieces leave 14 - 11 = 3 for the crew: Captain, Granny and Dufus.
    EXPECT_EQ(ship.parts().size(), 14u) << "the flag, ten pieces of ship and the crew";
}

TEST_F(SeaSceneryTest, TheCaptainIdlesAsTheVoyageStandsAndLooksOnContentOnceTheGemIsWon) {
    using A = CaptainAnim;
    struct Case {
        const char* where;
        bool atFinalObject;
        bool gotGem;
        std::map<A, double> shares;
    };
    const Case cases[] = {
        {"on the course", false, false, {{A::Binocular, 0.4}, {A::Neutral, 0.4}, {A::Sword, 0.2}}},
        {"at the final object", true, false, {{A::Binocular, 0.4}, {A::Neutral, 0.2}, {A::Sword, 0.4}}},
        {"with the gem", true, true, {{A::Binocular, 0.25}, {A::Neutral, 0.75}}},
    };
    ShipFigure ship(sea, *layer, mainSheet, crewSheet, {500, 700});
    ShipCrew& crew = ship.crew();
    // Enough draws to tell the shares apart: the tolerance of 0.08 is 32 draws of 400, while 0.2
    // and 0.4 are 80 and 160 draws.
    constexpr int kIdles = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // The crew picks by the ship's progress, so it is set before the first draw of the case.
        ship.progress = {.atFinalObject = c.atFinalObject, .gotGem = c.gotGem};
        std::map<A, double> shares;
        for (int i = 0; i < kIdles; ++i) {
            crew.randomAnim(ShipChar::Captain);
            player.tick();
            player.tick();
            shares[crew.curAnim()] += 1.0 / kIdles;
        }
        // A pose outside the table adds a key, such as Sword once the gem is won. The loop below
        // looks up the listed poses alone and would miss it.
        ASSERT_EQ(shares.size(), c.shares.size());
        for (const auto& [anim, share] : c.shares)
            EXPECT_NEAR(shares[anim], share, 0.08) << static_cast<int>(anim);
    }
}

TEST_F(SeaSceneryTest, TheDufusStandsALittleBiggerOnTheOctopusSeaWhereHeThrowsAndIdlesOnlyWhenNotBusy) {
    struct Case {
        SeaLevel level;
        double dufusScale;
    };
    // The crew's scale is 1.2, doubled under half-size art.
    const double art = sea.halfSizeArt ? 2 : 1;
    // 1.26 is 1.2 * 1.05. With half-size art both double, to 2.4 and 2.52, and Granny keeps the
    // crew's scale on either sea.
    for (const Case c : {Case{SeaLevel::Rocks, 1.2}, Case{SeaLevel::Octopus, 1.26}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // Takes the sea floor and filters from the fixture's sea and sets the level anew, so a
        // change of scale comes from the level.
        SeaContext seaOfTheLevel{toolkit, graphics, shipSounds.soundsTable(), c.level, sea.seaBottomY, sea.filters};
        ShipFigure ship(seaOfTheLevel, *layer, mainSheet, crewSheet, {500, 700});
        Sprite& dufus = ship.crew().member(ShipChar::Dufus);
        EXPECT_DOUBLE_EQ(dufus.xScale, art * c.dufusScale);
        EXPECT_DOUBLE_EQ(dufus.yScale, art * c.dufusScale);
        EXPECT_DOUBLE_EQ(ship.crew().member(ShipChar::Granny).xScale, art * 1.2);

        // Gives the checks below a known pose, so that a switch to animate can be put down to the
        // idle.
        dufus.setSequence("neutral");
        ship.crew().setBusy(ShipChar::Dufus, true);
        ship.crew().randomAnim(ShipChar::Dufus, 100);
        player.wait(150);
        EXPECT_EQ(dufus.sequence(), "neutral") << "no idle while he is busy";
        ship.crew().setBusy(ShipChar::Dufus, false);
        // The idle is asked for again, so the test does not count on the request made while he was
        // busy being kept for later.
        ship.crew().randomAnim(ShipChar::Dufus, 100);
        player.wait(150);
        EXPECT_EQ(dufus.sequence(), "animate");
    }
}

}  // namespace
}  // namespace romp
