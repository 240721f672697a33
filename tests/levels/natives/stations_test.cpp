#include "levels/natives/JungleGame.h"
#include "levels/natives/layout.h"
#include "levels/worldChecks.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "playtest/walkthroughs/natives.h"

#include <set>
#include <tuple>

namespace romp {
namespace {

using test::JungleGame;
using walkthrough::Trailblazer;

/// The first and the last slingshot stations' centres along the jungle, from where the girl sets off.
constexpr double kFirstStationFromStart = -3600;
constexpr double kLastStationFromStart = kFirstStationFromStart - 4 * 5000;

TEST(SlingStations, WalkingPastAWakeGuardGetsThePiratesCaughtAndSentBackUntilTheyWinTheStation) {
    JungleGame game;
    Player& player = game.player();
    Trailblazer trailblazer(player);
    const double start = game.placeOf("girl");
    trailblazer.walkToSlingStation();
    ASSERT_TRUE(player.findOnScreen("p1_1"));

    // On past the seated guard.
    trailblazer.swipe(-300, 3000);
    player.wait(6000);
    const double screenW = player.screen().xMax - player.screen().xMin;
    EXPECT_NEAR(game.placeOf("girl") - start, kFirstStationFromStart + screenW, 100);
    EXPECT_NEAR(game.placeOf("dufus") - game.placeOf("girl"), 400, 100);
    EXPECT_TRUE(player.findOnScreen("girl"));

    // Back to the station, which takes taps again, and is won.
    trailblazer.walkToSlingStation();
    trailblazer.winSlingStation();
    EXPECT_TRUE(player.hears("native_sleeps.mp3"));
    trailblazer.swipe(-300, 3000);
    player.wait(3000);
    EXPECT_LT(game.placeOf("girl") - start, kFirstStationFromStart - 500);
}

TEST(SlingStations, AreAllWonByTouchesOnEveryScreen) {
    for (const auto& [seed, screen] : {std::pair{1, PixelSize{1024, 768}}, {2, PixelSize{1680, 720}}}) {
        SCOPED_TRACE(seed);
        JungleGame game(seed, screen);
        const double start = game.placeOf("girl");
        walkthrough::playSlingStations(game.player());
        // No native keeps the pirates from walking on.
        Trailblazer(game.player()).swipe(-300, 6000);
        game.player().wait(3000);
        EXPECT_LT(game.placeOf("girl") - start, kLastStationFromStart - 1000);
    }
}

}  // namespace
}  // namespace romp

namespace romp {
namespace {

/// The visible pictures that a test picks, such as the lumps thrown by a digger, each with the colour it is drawn in.
using Fills = std::set<std::tuple<std::string, double, double, double>>;

void collectFills(DisplayObject& object, const std::function<bool(std::string_view)>& picks, Fills& fills) {
    if (!object.isVisible) return;
    if (picks(object.pictureName())) {
        fills.emplace(object.pictureName(), object.fill.r, object.fill.g, object.fill.b);
    }
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children())
            collectFills(*child, picks, fills);
    }
}

TEST(DigStation, FourTapsThrowUpLoamAndDigOutTheChestWhoseStoneGemGoesIntoTheInventory) {
    test::JungleGame game(3, {1280, 720});
    Player& player = game.player();
    Fills thrown, hole;
    const Subscription watch = player.ticked.connect([&] {
        collectFills(
            game.runtime().stage(),
            [](std::string_view name) { return name.ends_with("sand_particle.png") || name.ends_with("_clod.png"); },
            thrown);
    });
    walkthrough::playUpToTheStatue(player);
    // The shovel throws up clods of loam in their own colours, which show against the floor, where the beach's sand
    // darkened to the loam's colour would sink into it; the hole is dug in that loam.
    EXPECT_THAT(thrown, testing::ElementsAre(testing::FieldsAre(natives::kLevelDir + "loam_clod.png", 1, 1, 1)));
    collectFills(
        game.runtime().stage(), [](std::string_view name) { return name.starts_with("hole_"); }, hole);
    ASSERT_EQ(hole.size(), 1u);
    EXPECT_THAT(*hole.begin(), testing::Not(testing::FieldsAre(testing::_, 1, 1, 1)));
    // The statue's song has taken over from the forest's.
    EXPECT_TRUE(player.hears("forest_song2.mp3")) << testing::PrintToString(player.sounds());
    EXPECT_FALSE(player.hears("forest_song.mp3"));
    EXPECT_TRUE(walkthrough::Trailblazer(player).holds("stonegem"));
}

}  // namespace
}  // namespace romp

namespace romp {
namespace {

TEST(StatueStation, ThePiecesBodiesAreOfTheirStoneNotOfTheirPicturesBoxes) {
    test::JungleGame game;
    const double metre = game.runtime().physics().scale();
    int pieces = 0;
    const std::function<void(DisplayObject&)> visit = [&](DisplayObject& object) {
        if (object.myName.starts_with("statue_") && object.body()) {
            SCOPED_TRACE(object.myName);
            ++pieces;
            // Of density 1, the body weighs its area.
            const double boxArea =
                object.width() * std::abs(object.xScale) * object.height() * std::abs(object.yScale) / (metre * metre);
            EXPECT_LT(object.body()->mass(), 0.9 * boxArea);
            EXPECT_GT(object.body()->mass(), 0.55 * boxArea);
        }
        if (Group* group = object.asGroup()) {
            for (const auto& child : group->children())
                visit(*child);
        }
    };
    visit(game.runtime().stage());
    EXPECT_EQ(pieces, 7);
}

TEST(StatueStation, TakesItsPiecesAndTheStoneGemAndOpensItsJawsOnTheYellowGemWhateverWasDroppedWrongFirst) {
    test::JungleGame game(4, {2048, 1536});
    Player& player = game.player();
    walkthrough::playUpToTheStatue(player);
    walkthrough::Trailblazer trailblazer(player);
    trailblazer.runLeftTo("statue_trace");

    // Each of these into another's place: none sticks, and all fall back into the box.
    const Sighting trace = *player.findOnScreen("statue_trace");
    const Point foot{trace.x, trace.y + trace.height / 2};
    const std::pair<const char*, Point> wrongDrops[] = {
        {"statue_headtop", {152, -230}}, {"statue_torso", {0, -940}}, {"statue_feetleft", {272, -375}}};
    for (const auto& [piece, place] : wrongDrops) {
        player.drag(player.findOnScreen(piece)->centre(), foot + place, 600);
        player.wait(3000);
        EXPECT_GT(distance(player.findOnScreen(piece)->centre(), foot + place), 150) << piece;
    }
    trailblazer.buildStatue();
    // The stone let go of beside the statue falls, and the dufus holds it out again.
    ASSERT_TRUE(player.waitUntil([&] { return player.findOnScreen("stoneGem").has_value(); }, 15'000));
    player.wait(1500);
    player.drag(player.findOnScreen("stoneGem")->centre(), foot + Point{-700, -300}, 600);
    player.wait(4000);
    EXPECT_FALSE(player.findOnScreen("gem_yellow").value_or(Sighting{.alpha = 0}).alpha == 1);
    trailblazer.offerStoneGem();
    EXPECT_FALSE(trailblazer.holds("stonegem"));
    EXPECT_EQ(game.app().gameData().getLevelProgress().earned, 6);
    // The jaws are open a second after the gem shows, and the alarm goes off a second after that.
    player.wait(3000);
    EXPECT_TRUE(player.hears("natives_chase.mp3"));
    // The natives of the stations have left their places for the chase.
    for (const char* native : {"p1_1", "p2_1", "p3_1", "p4_1", "p5_1", "p5_2"})
        EXPECT_THAT(player.find(native), testing::IsEmpty()) << native;
}

}  // namespace
}  // namespace romp

namespace romp {
namespace {

TEST(Stations, WalkingAwayFromEachAtEverLaterMomentsLeavesItToBeWonAndNothingBehind) {
    test::JungleGame game;
    Player& player = game.player();
    const auto atFirst = test::leaveAndCountWithTimers(game);
    test::comeBackTo(game, 4);
    player.wait(1000);
    Trailblazer trailblazer(player);
    const auto toSlingStation = [&] { trailblazer.walkToSlingStation(); };
    const auto winSlingStation = [&] { trailblazer.winSlingStation(); };
    const struct {
        const char* name;
        std::function<void()> reach;
        std::function<void()> play;
        int coconuts;  ///< that hang there
    } stations[] = {
        {"station 1", toSlingStation, winSlingStation, 1},
        {"station 2", toSlingStation, winSlingStation, 1},
        {"station 3", toSlingStation, winSlingStation, 1},
        {"station 4", toSlingStation, winSlingStation, 1},
        {"station 5", toSlingStation, winSlingStation, 2},
        {"the dig", [&] { trailblazer.runLeftTo(player.find("xmark").empty() ? "holeStates" : "xmark"); },
         [&] { trailblazer.digUpStoneGem(); }, 0},
        {"the statue", [&] { trailblazer.runLeftTo("statue_trace"); },
         [&] {
             trailblazer.buildStatue();
             trailblazer.offerStoneGem();
         },
         0},
    };
    const auto isAlarmOn = [&] { return player.hears("natives_chase.mp3"); };
    for (const auto& [name, reach, play, coconuts] : stations) {
        SCOPED_TRACE(name);
        reach();
        const int hangingOnceWon = trailblazer.coconutsHanging() - coconuts;
        // Each time the girl runs off a little later, as far as the framed station lets her, and comes back to it,
        // until it is won; a station whose coconuts came down as she ran off is won by then.
        int walkAways = 0;
        for (double ms = 400; test::playFor(game, ms, play) && !isAlarmOn(); ms *= 1.5) {
            trailblazer.swipe(300, 2500);
            player.wait(1500);
            ++walkAways;
            if (coconuts > 0 && trailblazer.coconutsHanging() <= hangingOnceWon) break;
            reach();
        }
        EXPECT_GE(walkAways, 3);
        if (coconuts > 0) {
            EXPECT_EQ(trailblazer.coconutsHanging(), hangingOnceWon);
        }
    }
    ASSERT_TRUE(player.waitUntil(isAlarmOn, 10'000));
    EXPECT_EQ(test::leaveAndCountWithTimers(game), atFirst);
}

/// Leaves for the home screen at moments when the stations have the most going on, and finds no more left than after
/// a visit that did nothing.
TEST(Stations, LeaveNothingBehindWhenTheyAreLeftInTheMiddleOfThings) {
    test::JungleGame game;
    Player& player = game.player();
    const auto leaveAndCount = [&] { return test::leaveAndCountWithTimers(game); };
    const auto comeBack = [&] {
        test::comeBackTo(game, 4);
        player.wait(1000);
    };
    const auto atFirst = leaveAndCount();

    comeBack();
    Trailblazer trailblazer(player);
    trailblazer.walkToSlingStation();
    trailblazer.raiseSlingshot(player.find("hangingCoconut").front().centre());
    trailblazer.shoot(150);
    player.wait(600);
    EXPECT_EQ(leaveAndCount(), atFirst) << "with a stone in flight";

    comeBack();
    trailblazer.walkToSlingStation();
    trailblazer.swipe(-300, 2500);
    EXPECT_EQ(leaveAndCount(), atFirst) << "during a catch";

    comeBack();
    walkthrough::playUpToTheChase(player);
    EXPECT_EQ(leaveAndCount(), atFirst) << "with the statue open";
}

}  // namespace
}  // namespace romp
