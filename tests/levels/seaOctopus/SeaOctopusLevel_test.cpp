#include <functional>

#include <gmock/gmock.h>

#include "app/App.h"
#include "levels/LevelGame.h"
#include "levels/worldChecks.h"
#include "platform/display/Display.h"
#include "platform/physics/Physics.h"
#include "playtest/Game.h"
#include "playtest/walkthroughs/seaOctopus.h"
#include "shell/GameData.h"
#include "shell/Navigation.h"

namespace romp::test {
namespace {

/// The whole game, started on the octopus sea. It fails its test if it has logged an error by the time it ends.
class OctopusGame : public LevelGame {
public:
    explicit OctopusGame(std::uint64_t seed = 1, PixelSize screen = {1024, 768})
        : LevelGame("a_seaOctopus", seed, screen) {}

    /// The x of the rock piece nearest the start of the course.
    std::optional<double> firstRockX() {
        std::optional<double> nearest;
        for (int kind = 1; kind <= 3; ++kind) {
            for (const Sighting& piece : player().find("rock" + std::to_string(kind) + "_p1"))
                nearest = std::min(nearest.value_or(piece.x), piece.x);
        }
        return nearest;
    }
};

using walkthrough::Helmsman;

TEST(SeaOctopusLevel, TheOctopusShakesTheBombsOffTheShipAndFiveThrowsBeatIt) {
    OctopusGame game(1, {1280, 720});
    Player& player = game.player();
    Helmsman helm(player);
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_moves.mp3"); }, 60'000)) << "no octopus came";
    EXPECT_GT(helm.heldBombs(), 0) << "the ship came with bombs";
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_hits_ship.mp3"); }, 8000));
    player.wait(500);
    EXPECT_EQ(helm.heldBombs(), 0) << "they went overboard";
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_over.mp3"); }, 60'000)) << "the throws did not beat it";
    EXPECT_FALSE(player.hears("ship_crash.mp3"));
    EXPECT_TRUE(helm.sailUntil([&] { return !helm.octopus(); }, 6000)) << "it goes";
    EXPECT_TRUE(helm.sailUntil([&] { return game.firstRockX() && *game.firstRockX() < 2500; }, 8000))
        << "and the course behind it comes on";
}

TEST(SeaOctopusLevel, AnOctopusThatReachesTheShipWrecksItAndIsFoughtAgainAfterTheRestart) {
    OctopusGame game(1, {1280, 720});
    Player& player = game.player();
    Helmsman helm(player);
    helm.fight = false;
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_moves.mp3"); }, 60'000)) << "no octopus came";
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("ship_crash.mp3"); }, 60'000)) << "it never struck";
    EXPECT_TRUE(helm.sailUntil([&] { return !player.hears("ship_crash.mp3") && !helm.octopus(); }, 6000));
    helm.fight = true;
    ASSERT_TRUE(helm.sailUntil([&] { return helm.octopus().has_value(); }, 20'000)) << "it comes back";
    ASSERT_TRUE(helm.sailUntil([&] { return player.hears("oct_over.mp3"); }, 60'000)) << "and is beaten this time";
}

TEST(SeaOctopusLevel, BombsSpentInVainAtTheWreckSailTheLastBombsAgainAndTheGemIsStillWon) {
    OctopusGame game(2, {1280, 720});
    Player& player = game.player();
    Helmsman helm(player);
    helm.fireAtWreck = false;
    const auto armedAtTheWreck = [&] { return helm.standsStill() && !helm.octopus() && helm.heldBombs() >= 9; };
    ASSERT_TRUE(helm.sailUntil(armedAtTheWreck, 420'000)) << "never came to the wreck with its bombs";
    // Fired as fast as the ship lets, they pile onto what the first has hit, and the sail stays up.
    while (helm.heldBombs() > 0) {
        player.tap(player.waitFor("ship_mid").centre());
        player.wait(150);
    }
    // Back behind the curtain to the checkpoint before the last bombs, which the ship sails through again.
    ASSERT_TRUE(helm.sailUntil([&] { return player.scene() == "game" && helm.heldBombs() > 0; }, 30'000))
        << "the ship is left at the wreck with nothing to fire";
    helm.fireAtWreck = true;
    ASSERT_TRUE(helm.sailUntil([&] { return player.scene() != "game"; }, 120'000)) << "the gem is not won";
    player.waitForScene("navMap");
    EXPECT_EQ(game.savedProgress().getUnlockedLevel(), 8);
}

TEST(SeaOctopusLevel, TheCourseScrollsPastTheShipUnderMountainsWithTheLevelsTreasuresOnTheSeaFloor) {
    for (const PixelSize screen : {PixelSize{1024, 768}, PixelSize{1920, 1080}, PixelSize{2520, 1080}}) {
        SCOPED_TRACE(screen.width);
        OctopusGame game(screen.width, screen);
        Player& player = game.player();
        EXPECT_EQ(player.find("treasure_1_coins").size(), 9u) << "one chest for each of the level's finds";
        EXPECT_GE(player.find("levels/seaOctopus/back_mountains_var1.jpg").size() +
                      player.find("levels/seaOctopus/back_mountains_var2.jpg").size(),
                  6u);
        player.wait(3000);
        const double shipX = player.waitFor("ship_mid").x;
        const std::optional<double> rockX = game.firstRockX();
        ASSERT_TRUE(rockX);
        player.wait(1000);
        EXPECT_NEAR(*rockX - *game.firstRockX(), 600, 30) << "the sea goes by at twenty units a frame";
        EXPECT_NEAR(player.waitFor("ship_mid").x, shipX, 40) << "while the ship keeps its place";
        EXPECT_TRUE(player.hears("oct_song.mp3"));
    }
}

TEST(SeaOctopusLevel, AShipThatRunsIntoARockBreaksUpAndSailsAgainFromTheStart) {
    OctopusGame game;
    Player& player = game.player();
    ASSERT_TRUE(player.waitUntil([&] { return player.hears("ship_crash.mp3"); }, 15'000)) << "no crash";
    player.wait(3000);
    const auto inBand = [&] {
        const double x = player.waitFor("ship_mid").x;
        return x >= 250 && x <= 600;
    };
    EXPECT_TRUE(player.waitUntil(inBand, 3000)) << "the ship is back whole at its place";
    const double x = player.waitFor("ship_mid").x;
    EXPECT_GT(*game.firstRockX(), x + 800) << "with the course set back to its start";
}

TEST(SeaOctopusLevel, LeavesNothingBehind) {
    OctopusGame game;
    Player& player = game.player();
    const auto atFirst = leaveAndCountWithTimers(game);
    for (const double ms : {100.0, 9000.0}) {
        comeBackTo(game, 7);
        player.wait(ms);
        EXPECT_EQ(leaveAndCountWithTimers(game), atFirst) << ms;
        EXPECT_FALSE(player.hears("oct_song.mp3"));
    }
}

TEST(SeaOctopusLevel, LeftByTheBackButtonAtAnyMomentOfAnEncounterOrAtTheWreckLeavesNothingBehind) {
    OctopusGame game;
    Runtime& runtime = game.runtime();
    Player& player = game.player();
    const auto leaveAndCount = [&] {
        // The arrow in the corner, twice, unless a win takes the game to the map first; then home, to count alike.
        const Point arrow = player.waitFor("backButton").centre();
        player.tap(arrow);
        player.wait(300);
        if (player.scene() == "game") player.tap(arrow);
        EXPECT_TRUE(player.waitUntil([&] { return player.scene() != "game"; }, 5000));
        player.waitUntil([&] { return !game.app().navigation().isChanging(); });
        game.app().navigation().backToHome();
        player.waitForScene("navHome");
        player.wait(3000);
        return std::array{runtime.display().objectCount(), runtime.physics().bodyCount(),
                          runtime.display().textureCount(), runtime.timers().count()};
    };
    const auto atFirst = leaveAndCount();

    struct Moment {
        const char* name;
        bool fight;
        std::function<bool(Helmsman&)> hasCome;
    };
    const auto inTheAir = [&] {
        for (const char* item : {"bucket", "barrel"}) {
            for (const Sighting& seen : player.find(item))
                if (seen.alpha > 0.5) return true;
        }
        return false;
    };
    const Moment moments[] = {
        {"as it shakes the ship", true, [&](Helmsman&) { return player.hears("oct_hits_ship.mp3"); }},
        {"with a bucket or barrel in the air", true, [&](Helmsman&) { return inTheAir(); }},
        {"as it floats off beaten", true, [&](Helmsman&) { return player.hears("oct_over.mp3"); }},
        {"as it wrecks the ship", false, [&](Helmsman&) { return player.hears("ship_crash.mp3"); }},
        {"firing at the wreck", true,
         [&](Helmsman& helm) { return helm.standsStill() && !helm.octopus() && !player.find("bomb").empty(); }},
        {"as the gem flies", true, [&](Helmsman&) { return game.app().hasWon("a_seaOctopus"); }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        game.app().gameData().setCurrentLevel(7);
        game.app().navigation().onLoading();
        player.waitForScene("game");
        Helmsman helm(player);
        helm.fight = moment.fight;
        ASSERT_TRUE(helm.sailUntil([&] { return moment.hasCome(helm); }, 420'000));
        EXPECT_EQ(leaveAndCount(), atFirst);
        EXPECT_FALSE(player.hears("oct_song.mp3"));
    }
}

}  // namespace
}  // namespace romp::test
