/*
 * Tests the jungle up to the chase: how the pirates walk and run, what stands where, what the
 * forest sounds like, and that the level ends cleanly. Places are compared as differences, against
 * the floor picture or the girl, because the camera moves with the play. Two tests translate these
 * into the jungle's own scale by taking the girl's start as 35000 + 3600. Several tests repeat
 * their checks on screens of different shapes, with a new game for each.
 */
#include <map>

#include "levels/natives/JungleGame.h"
#include "levels/worldChecks.h"
#include "platform/display/Display.h"

namespace romp {
namespace {

using test::JungleGame;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

// Negative is to the left, the way the jungle is played.
constexpr double kRunSwipe = -300;

TEST(Jungle, TheLengthOfTheSwipePicksThePaceAndTheDufusKeepsUp) {
    // All on the stretch before the first station, which stops the pirates when they come near it.
    const struct {
        // How far the finger is held from where it went down; the sign gives the direction.
        double swipe;
        double ms;
        // Both bounds are exclusive and signed like the swipe: -1200 to -400 is a walk to the
        // left.
        double least;
        double most;
    } cases[] = {{-40, 3000, -100, 100},
                 {-150, 3000, -1200, -400},
                 {150, 3000, 400, 1200},
                 {-300, 1500, -2000, -700},
                 {-40, 3000, -100, 100}};

    JungleGame game;
    game.player().wait(2000);
    // The cases follow one another in the same game, so each is measured from where the last one
    // ended. A swipe of 40 must move the girl less than 100 either way, at the beginning and again
    // after a run. One of 300 goes at least 700 in half the time in which 150 goes at least 400.
    for (const auto& [swipe, ms, least, most] : cases) {
        SCOPED_TRACE(swipe);
        const double start = game.placeOf("girl");
        game.swipe(swipe, ms);
        // Lets the girl come to rest before her place is read.
        game.player().wait(2000);
        EXPECT_THAT(game.placeOf("girl") - start, AllOf(Gt(least), Lt(most)));
        EXPECT_LT(std::abs(game.placeOf("girl") - game.placeOf("dufus")), 700);
        EXPECT_TRUE(game.player().findOnScreen("girl"));
    }
}

TEST(Jungle, APouchLiesBeyondEachStationButTheFirstUnlessItWasFoundBefore) {
    constexpr double kGirlStart = 35000 + 3600;
    constexpr double kPouchX[] = {30000 + 2140, 25000 + 1670, 20000 + 2280, 15000 + 2830, 10000 + 2780, 5000 + 1905};
    for (const PixelSize screen : {PixelSize{1024, 768}, {1680, 720}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        JungleGame game(1, screen);
        std::vector<double> found;
        for (const Sighting& pouch : game.player().find("tres_pouch"))
            found.push_back(pouch.x - game.player().find("floor.jpg").at(0).x);
        // From right to left, the order in which kPouchX lists them.
        std::ranges::sort(found, std::greater());
        // The loop below indexes kPouchX by the pouches found, so a different count has to end the
        // test here.
        ASSERT_EQ(found.size(), std::size(kPouchX));
        const double girl = game.placeOf("girl");
        // The first pouch is expected at 32140 - 38600, or 6460 to the left of the girl, within
        // 60.
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i] - girl, kPouchX[i] - kGirlStart, 60) << i;

        // Records six treasures for level 4, the jungle. The level has to be left and loaded again
        // for its scenery to be built from that.
        game.app().gameData().setLevelProgress(6, 4);
        game.app().navigation().backToHome();
        game.player().waitForScene("navHome");
        game.app().navigation().onLoading();
        game.player().waitForScene("game");
        EXPECT_THAT(game.player().find("tres_pouch"), testing::IsEmpty());
    }
}

/// A picture of the scenery as drawn, back to front.
struct Drawn {
    std::string picture;
    Bounds box;
};

// Walks the display tree with a parent before its children and the children in order, so the list
// comes out in drawing order. A hidden or fully transparent group is left out with everything in
// it.
void collectScenery(DisplayObject& object, std::vector<Drawn>& drawn) {
    if (!object.isVisible || object.alpha <= 0) return;
    const std::string picture(object.pictureName());
    // Plants and mossy rocks come in several numbered pictures, hence the prefixes. The boxes are
    // in content coordinates, which makes pieces from different groups comparable.
    if (picture == "tree_top" || picture == "tres_pouch" || picture.starts_with("plant_") ||
        picture.starts_with("mossy_rock_"))
        drawn.push_back({picture, object.contentBounds()});
    if (Group* group = object.asGroup()) {
        for (const auto& child : group->children())
            collectScenery(*child, drawn);
    }
}

TEST(Jungle, PalmsRocksAndPlantsStandBeyondEachStationAndEachPouchAmongThePlants) {
    constexpr double kGirlStart = 35000 + 3600;
    constexpr double kStations[] = {35000, 30000, 25000, 20000, 15000, 10000, 5000};
    for (const PixelSize screen : {PixelSize{1024, 768}, {2400, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        JungleGame game(1, screen, compiledSwitches());
        std::vector<Drawn> drawn;
        collectScenery(game.runtime().stage(), drawn);
        const double girl = game.player().find("girl").at(0).x;
        // Turns a place on the stage into one on the jungle's scale. A piece 2000 left of the girl
        // lies at 36600, which is 1600 beyond the station at 35000.
        const auto along = [&](const Drawn& piece) { return piece.box.centre().x - girl + kGirlStart; };
        for (const double station : kStations) {
            SCOPED_TRACE(station);
            std::map<std::string, int> kinds;
            for (const Drawn& piece : drawn) {
                const double beyond = along(piece) - station;
                // The stations are 5000 apart and this strip is 2200 wide, so a piece counts for
                // one station at most.
                if (beyond < 1500 || beyond > 3700) continue;
                // The plant pictures are counted together as one kind, the rest by picture.
                ++kinds[piece.picture.starts_with("plant_") ? "plant" : piece.picture];
            }
            EXPECT_GE(kinds["tree_top"], 1);
            EXPECT_GE(kinds["mossy_rock_5"] + kinds["mossy_rock_6"], 1);
            EXPECT_GE(kinds["plant"], 3);
            // A kind that was not met reads as 0 from the map, which is what the first station
            // needs here.
            EXPECT_EQ(kinds["tres_pouch"], station == kStations[0] ? 0 : 1);
        }
        // Each pouch has a plant behind it and one in front that overlap it.
        int pouches = 0;
        // The index is the drawing order: a plant earlier in the list lies behind the pouch, a
        // later one in front of it.
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].picture != "tres_pouch") continue;
            ++pouches;
            const auto isPlantOverIt = [&](const Drawn& piece) {
                return piece.picture.starts_with("plant_") && piece.box.overlaps(drawn[i].box);
            };
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.begin() + i, isPlantOverIt)) << "behind pouch " << pouches;
            EXPECT_TRUE(std::any_of(drawn.begin() + i + 1, drawn.end(), isPlantOverIt)) << "before pouch " << pouches;
        }
        EXPECT_EQ(pouches, 6);
    }
}

TEST(Jungle, TheForestChangesItsSoundEveryFewSecondsAndNeverRepeatsTheLast) {
    JungleGame game;
    Player& player = game.player();
    const auto forest = [&] {
        std::vector<std::string> playing;
        for (const std::string& name : player.sounds()) {
            // The song shares the loops' prefix but is not one of them.
            if (name.starts_with("forest_") && !name.starts_with("forest_song")) playing.push_back(name);
        }
        return playing;
    };
    std::vector<std::string> started;
    std::vector<std::string> before;
    // The sounds are sampled twice a second for a minute.
    for (const double endMs = player.nowMs() + 60'000; player.nowMs() < endMs;) {
        player.wait(500);
        const auto playing = forest();
        // At most the one fading out and the one fading in.
        EXPECT_THAT(playing.size(), AllOf(Gt(0u), Lt(3u)));
        for (const std::string& name : playing) {
            // A loop counts as started when it was missing from the sample before, so one that
            // plays on is not counted again. Changes 5 s apart make 12 in a minute, and with the
            // loop already playing at the first sample 13, the most allowed below.
            if (std::ranges::find(before, name) == before.end()) started.push_back(name);
        }
        before = playing;
    }
    // One change every 5 to 10 s, each to another loop than the one before.
    EXPECT_THAT(started.size(), AllOf(Gt(5u), Lt(14u)));
    for (size_t i = 1; i < started.size(); ++i)
        EXPECT_NE(started[i], started[i - 1]);
    EXPECT_TRUE(player.hears("forest_song.mp3"));
}

TEST(Jungle, NeitherTheGirlNorTheViewLeavesTheJungle) {
    for (const PixelSize screen : {PixelSize{640, 480}, {640, 512}, {640, 360}, {840, 360}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        JungleGame game(1, screen);
        Display& display = game.runtime().display();
        // A few pixels may show through between the blades of grass where the ground meets the undergrowth.
        const auto expectNoGap = [&] { EXPECT_LT(test::backgroundGaps(display), 40); };
        expectNoGap();
        // Right from the start, then left for 50 s, then right again, so the view is checked after
        // moves in both directions.
        for (const double swipe : {400, -400, 400}) {
            game.swipe(swipe, swipe < 0 ? 50'000 : 3000);
            game.player().wait(3000);
            EXPECT_TRUE(game.player().findOnScreen("girl"));
            expectNoGap();
        }
    }
}

TEST(Jungle, LeavesNothingBehind) {
    JungleGame game;
    Player& player = game.player();
    // The first visit sets the measure for the later ones, which run in the same game.
    const auto atFirst = test::leaveAndCount(game);
    for (const double ms : {100.0, 4000.0, 15'000.0}) {
        SCOPED_TRACE(ms);
        game.app().gameData().setCurrentLevel(4);
        game.app().navigation().onLoading();
        player.waitForScene("game");
        // The finger goes down and stays there while the level is left, so the girl is leaving in
        // the middle of a run. It is lifted on the home screen, which also frees it for the next
        // round.
        player.down(JungleGame::kSwipeStart);
        player.slide(JungleGame::kSwipeStart, JungleGame::kSwipeStart + Point{kRunSwipe, 0}, 100);
        player.wait(ms);
        EXPECT_EQ(test::leaveAndCount(game), atFirst);
        player.up(JungleGame::kSwipeStart);
        // Neither the forest's sounds, its song included, nor the running may play on after the
        // level is gone.
        for (const std::string& name : player.sounds())
            EXPECT_FALSE(name.starts_with("forest_") || name.starts_with("run_")) << name;
    }
}

}  // namespace
}  // namespace romp
