#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "app/App.h"
#include "levels/LevelGame.h"
#include "levels/seaChecks.h"
#include "levels/seaRocks/FinalStructure.h"
#include "levels/worldChecks.h"
#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/time/Clock.h"
#include "playtest/Game.h"
#include "playtest/driver/Monkey.h"
#include "playtest/walkthroughs/seaRocks.h"
#include "playtest/walkthroughs/walkthroughs.h"
#include "shell/GameData.h"
#include "shell/Navigation.h"

namespace romp::test {
namespace {

/// The whole game, started at sea among the rocks. It fails its test if it has logged an error by the time it ends.
class SeaRocksGame : public LevelGame {
public:
    explicit SeaRocksGame(std::uint64_t seed = 1, PixelSize screen = {1024, 768})
        : LevelGame("a_seaRocks", seed, screen) {}

    size_t fishSwimming() const {
        size_t count = 0;
        for (const char* kind : {"fish_1", "fish_2", "fish_3", "fish_4"})
            count += player_().find(kind).size();
        return count;
    }

private:
    Player& player_() const { return const_cast<SeaRocksGame*>(this)->player(); }
};

TEST(SeaRocksLevel, TheCourseScrollsPastTheShipWithTheLevelsTreasuresOnTheSeaFloor) {
    for (const PixelSize screen : {PixelSize{1024, 768}, PixelSize{1920, 1080}, PixelSize{2520, 1080}}) {
        SCOPED_TRACE(screen.width);
        SeaRocksGame game(screen.width, screen);
        Player& player = game.player();
        EXPECT_EQ(player.find("treasure_1_coins").size(), 9u) << "one chest for each of the level's finds";
        expectTheCourseScrollsPastTheShip(player);
        EXPECT_GE(game.fishSwimming(), 6u);
        EXPECT_LE(game.fishSwimming(), 10u);
    }
}

TEST(SeaRocksLevel, TouchingAChestOnTheSeaFloorOpensItAndCountsAFind) {
    // On some voyages a chest comes by before the first rock, which the widest screen shows soonest.
    for (std::uint64_t seed = 1;; ++seed) {
        ASSERT_LE(seed, 20u) << "no chest came by early on any voyage";
        SeaRocksGame game(seed, {2520, 1080});
        Player& player = game.player();
        if (!player.waitUntil([&] { return player.findOnScreen("treasure_1_coins").has_value(); }, 7000)) continue;
        player.wait(300);
        player.tap(player.findOnScreen("treasure_1_coins")->centre());
        player.wait(300);
        EXPECT_TRUE(player.findOnScreen("treasure_chest")) << "the coins give way to an open chest";
        EXPECT_EQ(game.app().gameData().getLevelProgress(3).earned, 1);
        player.wait(3000);
        EXPECT_EQ(player.find("treasure_1_coins").size(), 8u);
        return;
    }
}

TEST(SeaRocksLevel, AShipThatRunsIntoARockBreaksUpAndSailsAgainFromTheStart) {
    SeaRocksGame game;
    Player& player = game.player();
    const auto inBand = [&] {
        const double x = player.waitFor("ship_mid").x + 40;
        return x >= 250 && x <= 550;
    };
    ASSERT_TRUE(player.waitUntil([&] { return player.hears("ship_crash.mp3"); }, 15'000)) << "no crash";
    const char* const parts[] = {"sail_top", "ship_front", "ship_bot", "ship_rear", "ropes"};
    std::vector<Point> before;
    for (const char* part : parts)
        before.push_back(player.waitFor(part).centre());
    player.wait(1000);
    for (size_t i = 0; i < std::size(parts); ++i) {
        const std::vector<Sighting> flying = player.find(parts[i]);
        EXPECT_TRUE(flying.empty() || distance(flying[0].centre(), before[i]) > 150)
            << parts[i] << " flies off in the first second";
    }
    player.wait(3000);
    EXPECT_TRUE(inBand()) << "the ship is back whole at its place";
    EXPECT_GT(*firstRockX(player), player.waitFor("ship_mid").x + 800) << "with the course set back to its start";
    EXPECT_TRUE(player.waitUntil([&] { return !player.hears("ship_crash.mp3"); }, 5000));
    EXPECT_TRUE(player.waitUntil([&] { return player.hears("ship_crash.mp3"); }, 15'000)) << "and sailing on";
}

/// Sails with the pilot until the last rock is behind and only the last bombs lie ahead.
void sailToTheLastBombs(walkthrough::RockPilot& pilot) {
    const auto isLastStretch = [&] {
        const std::optional<Sighting> ship = pilot.ship();
        return ship && !pilot.rockAhead(ship->centre()) && pilot.seesBombAhead(ship->centre());
    };
    ASSERT_TRUE(pilot.sailUntil(isLastStretch, 5 * 60'000));
}

/// Waits for the curtain to take the ship back along the course, away from the structure.
bool sailsTheLastBombsAgain(Player& player, walkthrough::RockPilot& pilot) {
    if (!player.waitUntil([&] { return !player.findOnScreen("chest_top"); }, 10'000)) return false;
    // From the checkpoint just before them, which the first of them follows in clear water, not from the rocks
    // before that checkpoint.
    const Sighting hull = player.waitFor("ship_mid");
    std::optional<double> firstBomb;
    for (const Sighting& bomb : player.find("bomb")) {
        // Not the counter's picture low in the corner.
        if (bomb.x > hull.x && bomb.y < hull.y + 150) firstBomb = std::min(firstBomb.value_or(bomb.x), bomb.x);
    }
    EXPECT_LT(firstBomb.value_or(INFINITY) - hull.x, 1300) << "the first bomb lies just ahead";
    player.wait(1000);
    const std::optional<Sighting> ship = pilot.ship();
    return ship && pilot.seesBombAhead(ship->centre()) && pilot.bombsHeld() == 0;
}

TEST(SeaRocksLevel, AShipThatArrivesWithoutABombOrSpendsThemAllInVainSailsTheLastBombsAgainAndCanStillWin) {
    SeaRocksGame game(7);
    Player& player = game.player();
    walkthrough::RockPilot pilot(player);

    // Every bomb fired as soon as it is taken up flies into the structure before the ship is there.
    sailToTheLastBombs(pilot);
    ASSERT_TRUE(player.waitUntil(
        [&] {
            if (pilot.bombsHeld() > 0) player.tap(pilot.ship()->centre());
            return pilot.bombsHeld() == 0 && player.findOnScreen("chest_top");
        },
        60'000));
    EXPECT_EQ(pilot.bombsHeld(), 0);
    EXPECT_TRUE(sailsTheLastBombsAgain(player, pilot)) << "arrived without a bomb";

    // From the water every bomb meets the rock under the structure.
    ASSERT_TRUE(pilot.sailUntil([&] { return pilot.isAtStructure(); }, 60'000));
    ASSERT_GT(pilot.bombsHeld(), 0) << "armed with the last bombs this time";
    while (pilot.bombsHeld() > 0) {
        player.tap(pilot.ship()->centre());
        player.wait(150);
    }
    EXPECT_TRUE(sailsTheLastBombsAgain(player, pilot)) << "spent every bomb";
    EXPECT_EQ(player.scene(), "game");

    pilot.sailToTheGem();
    player.waitForScene("navMap");
    EXPECT_EQ(game.savedProgress().getUnlockedLevel(), 4);
}

/// Whether one of the crew member's cheering lines is playing.
bool cheers(const Player& player, std::string_view member) {
    return std::ranges::any_of(player.sounds(), [&](const std::string& sound) {
        return sound.starts_with(std::string(member) + "_victory") || sound.starts_with(std::string(member) + "_laugh");
    });
}

TEST(SeaRocksLevel, TheWinIsCheeredByTheCrewWithTheMapsSongAndTheMapComesOnceTheGemHasFlownAndSettled) {
    SeaRocksGame game;
    Player& player = game.player();
    walkthrough::RockPilot pilot(player);
    // Each moment as the tick that first shows it, whatever the pilot is busy with.
    std::optional<double> won, songGone, flown, left;
    bool cheered = false;
    const Subscription watch = game.runtime().enterFrame.connect([&] {
        const double now = player.nowMs();
        if (!won && player.hears("map_song.mp3")) {
            won = now;
            EXPECT_EQ(player.scene(), "game") << "the map's song starts with the win";
            cheered = cheers(player, "captain") && cheers(player, "dufus") && cheers(player, "granny");
        }
        if (!won) return;
        if (!songGone && !player.hears("sea_song.mp3")) songGone = now;
        if (!flown && player.find("gem_orange").empty()) flown = now;
        if (!left && player.scene() != "game") left = now;
    });
    ASSERT_TRUE(pilot.sailUntil([&] { return won.has_value(); }, 5 * 60'000)) << "never won";
    player.waitForScene("navMap");
    EXPECT_TRUE(cheered) << "the whole crew cheers";
    ASSERT_TRUE(songGone && flown && left);
    EXPECT_GT(*songGone - *won, 300) << "the level's song fades out";
    EXPECT_LE(*songGone - *won, 400 + kTickMs);
    EXPECT_GE(*left - *flown, 2500) << "the map comes 2.5 s after the gem's flight";
    EXPECT_LT(*left - *flown, 3500);
}

/// How wide the object's picture is drawn on the screen, however it is turned.
double drawnWidth(const DisplayObject& object) {
    const Bounds own = object.localBounds().value_or(Bounds{});
    return distance(object.localToContent({own.xMin, 0}), object.localToContent({own.xMax, 0}));
}

TEST(SeaRocksLevel, TheGemStandsInTheChestAndFliesToItsPlaceAtTheSizeOfEveryLevelsGem) {
    SeaRocksGame game;
    Player& player = game.player();
    walkthrough::RockPilot pilot(player);
    ASSERT_TRUE(pilot.sailUntil([&] { return pilot.isAtStructure(); }, 5 * 60'000));
    DisplayObject* inChest = pictureIn(game.runtime().stage(), "gem_orange");
    ASSERT_TRUE(inChest);
    EXPECT_NEAR(drawnWidth(*inChest), 190, 1) << "in the chest at its own size";
    // Its width at each tick from the win, which starts the map's song, until it has reached its place and is gone.
    const std::weak_ptr<DisplayObject> gem = inChest->shared_from_this();
    std::vector<std::pair<double, double>> widths;
    const Subscription watch = game.runtime().enterFrame.connect([&] {
        const Ref<DisplayObject> flying = gem.lock();
        if (player.hears("map_song.mp3") && flying && flying->parent() && flying->isVisible && flying->alpha > 0)
            widths.emplace_back(player.nowMs(), drawnWidth(*flying));
    });
    ASSERT_TRUE(pilot.sailUntil([&] { return player.scene() != "game"; }, 5 * 60'000)) << "never won";
    ASSERT_GT(widths.size(), 10u);
    const double middle = (widths.front().first + widths.back().first) / 2;
    const auto atMiddle = std::ranges::find_if(widths, [&](const auto& seen) { return seen.first >= middle; });
    // Shown off in the middle of the screen, swelling towards twice its size as the kit shows every level's gem; it
    // sets off for its place before the swell has quite come to rest.
    EXPECT_NEAR(atMiddle->second, 2 * 190, 40) << "at " << atMiddle->first - widths.front().first << " ms";
}

TEST(SeaRocksLevel, TheWholeLookoutShowsBeforeTheStoppedShipOnEveryScreen) {
    // 4:3 and 5:4 show no more than the content's width; the wide screens show more at either side.
    for (const PixelSize screen :
         {PixelSize{1024, 768}, PixelSize{1280, 1024}, PixelSize{1920, 1080}, PixelSize{2520, 1080}}) {
        SCOPED_TRACE(screen.width);
        SeaRocksGame game(1, screen);
        Player& player = game.player();
        walkthrough::RockPilot pilot(player);
        ASSERT_TRUE(pilot.sailUntil([&] { return pilot.isAtStructure(); }, 5 * 60'000));
        Bounds lookout{INFINITY, INFINITY, -INFINITY, -INFINITY};
        const auto take = [&](const std::string& name) {
            const std::vector<Sighting> pieces = player.find(name);
            EXPECT_FALSE(pieces.empty()) << name << " stands in the lookout";
            for (const Sighting& piece : pieces) {
                lookout = lookout.united({piece.x - piece.width / 2, piece.y - piece.height / 2,
                                          piece.x + piece.width / 2, piece.y + piece.height / 2});
            }
        };
        for (const seaRocks::StructurePiece& row : seaRocks::structureLayout())
            take(row.spriteId);
        take("chest_top");
        const Bounds visible = game.runtime().display().visibleArea();
        const Sighting ship = *pilot.ship();
        EXPECT_LE(lookout.xMax, visible.xMax) << "its right part lies beyond the screen";
        EXPECT_GE(lookout.xMin, ship.x + ship.width / 2) << "and the ship does not hide its left part";
    }
}

TEST(SeaRocksLevel, LeavesNothingBehind) {
    SeaRocksGame game;
    expectLeavesNothingBehind(game, 3, "sea_song.mp3");
}

TEST(SeaRocksLevel, LeftByTheBackButtonAtAnyMomentOfTheVoyageLeavesNothingBehind) {
    SeaRocksGame game;
    Player& player = game.player();
    // The pilot runs into a rock on purpose once, so that a crash and the curtain come too.
    const auto sailUntil = [&player](std::function<bool(walkthrough::RockPilot&)> hasCome) {
        return [&player, hasCome = std::move(hasCome)] {
            walkthrough::RockPilot pilot(player);
            pilot.wantsToCrash = true;
            return pilot.sailUntil([&] { return hasCome(pilot); }, 5 * 60'000);
        };
    };
    const LeavingMoment moments[] = {
        {"high in a jump", sailUntil([](walkthrough::RockPilot& pilot) {
             const std::optional<Sighting> ship = pilot.ship();
             return ship && pilot.isAirborne(ship->centre());
         })},
        {"breaking up on a rock", sailUntil([&](walkthrough::RockPilot&) { return player.hears("ship_crash.mp3"); })},
        {"behind the curtain", sailUntil([&](walkthrough::RockPilot& pilot) {
             return pilot.crashes() > 0 && !player.hears("ship_crash.mp3") && !pilot.ship();
         })},
        {"with bombs in the structure",
         sailUntil([&](walkthrough::RockPilot& pilot) { return pilot.attacks() > 0 && !player.find("ball").empty(); })},
        {"as the gem flies", sailUntil([&](walkthrough::RockPilot&) { return game.app().hasWon("a_seaRocks"); })},
    };
    expectLeftByTheArrowAtEachMomentLeavesNothingBehind(game, 3, "sea_song.mp3", moments);
}

TEST(SeaRocksLevel, CanStillBeWonAfterRandomTouching) {
    SeaRocksGame game(3);
    Player& player = game.player();
    Monkey(game.runtime(), player, 3).play(60'000);
    // The monkey may have left by the arrow in the corner; a child would come back.
    if (player.scene() != "game") {
        player.waitUntil([&] { return !game.app().navigation().isChanging(); });
        comeBackTo(game, 3);
    }
    walkthrough::RockPilot pilot(player);
    pilot.sailToTheGem();
    player.waitForScene("navMap");
    EXPECT_EQ(game.savedProgress().getUnlockedLevel(), 4);
}

/// The highest the flag's picture reaches on the screen, whichever of its frames shows.
std::optional<double> flagTop(const Player& player) {
    std::optional<double> top;
    for (int frame = 1; frame <= 16; ++frame) {
        char name[16];
        std::snprintf(name, sizeof name, "flag%04d", frame);
        for (const Sighting& flag : player.find(name))
            top = std::min(top.value_or(flag.y - flag.height / 2), flag.y - flag.height / 2);
    }
    return top;
}

TEST(SeaRocksLevel, TheSkyFillsTheTopOfEveryScreenAndTheFlagStaysInViewAtTheTopOfTheHighestJump) {
    for (const PixelSize screen :
         {PixelSize{1280, 1024}, PixelSize{2048, 1536}, PixelSize{1920, 1080}, PixelSize{2560, 1080}}) {
        SCOPED_TRACE(screen.width);
        SeaRocksGame game(1, screen);
        Player& player = game.player();
        walkthrough::RockPilot pilot(player);
        const Bitmap picture = game.runtime().display().capture();
        for (int y = 0; y < 4; ++y) {
            const Pixel pixel = picture.at(picture.width() / 2, y);
            EXPECT_LT(pixel.r, 120) << "sky blue, not white, at the top of the screen, row " << y;
            EXPECT_GT(pixel.b, 180) << "row " << y;
        }

        const double restY = pilot.ship()->y;
        pilot.jump(900);
        double highest = restY;
        double flagHighest = INFINITY;
        for (double until = player.nowMs() + 1500; player.nowMs() < until;) {
            player.tick();
            highest = std::min(highest, player.waitFor("ship_mid").y);
            flagHighest = std::min(flagHighest, flagTop(player).value_or(INFINITY));
        }
        EXPECT_GT(restY - highest, 400) << "the ship rose high above the screen's middle";
        EXPECT_GE(flagHighest, player.screen().yMin) << "the whole flag stayed on the screen";
        EXPECT_LT(flagHighest, player.screen().yMin + 60) << "and came near the top";
    }
}

TEST(SeaRocksLevel, AChestInThePlantsStaysInViewAtTheTopOfTheHighestJump) {
    for (std::uint64_t seed = 1;; ++seed) {
        ASSERT_LE(seed, 20u) << "no chest came by early on any voyage";
        SeaRocksGame game(seed, {2520, 1080});
        Player& player = game.player();
        walkthrough::RockPilot pilot(player);
        if (!player.waitUntil([&] { return player.findOnScreen("treasure_1_coins").has_value(); }, 7000)) continue;
        const double bottom = player.screen().yMax;
        pilot.jump(900);
        double lowest = -INFINITY;
        for (double until = player.nowMs() + 1500; player.nowMs() < until;) {
            player.tick();
            for (const Sighting& coins : player.find("treasure_1_coins")) {
                if (player.screen().contains(coins.centre())) lowest = std::max(lowest, coins.y + coins.height / 2);
            }
        }
        EXPECT_LE(lowest, bottom) << "the coins stay above the bottom of the screen";
        return;
    }
}

TEST(SeaRocksLevel, AtTheStructureAChildWhoOnlyFiresFromTheWaterIsShownOnceFromUnderTheShipHowToJump) {
    SeaRocksGame game;
    Player& player = game.player();
    walkthrough::RockPilot pilot(player);
    ASSERT_TRUE(pilot.sailUntil([&] { return pilot.isAtStructure(); }, 5 * 60'000));
    std::vector<std::pair<int, Sighting>> hands;
    // The ship's own place at each shot: the hull's picture lies below and behind it.
    std::vector<Point> ships;
    for (int shot = 1; shot <= 6; ++shot) {
        const Sighting hull = player.waitFor("ship_mid");
        ships.push_back(hull.centre() + Point{40, -112});
        player.tap(hull.centre());
        for (double until = player.nowMs() + 1500; player.nowMs() < until;) {
            player.tick();
            for (const Sighting& hand : player.find("help_hand.png"))
                hands.emplace_back(shot, hand);
        }
    }
    ASSERT_FALSE(hands.empty()) << "no hint";
    EXPECT_EQ(hands.front().first, 3) << "at the third shot";
    EXPECT_EQ(hands.back().first, 3) << "once";
    // The fingertip lies a little left of the picture's middle, near its top.
    const auto fingertip = [](const Sighting& hand) { return hand.centre() - Point{0.12 * 170, 0.4 * 248}; };
    const Point ship = ships[2];
    double lowest = -INFINITY;
    for (const auto& [shot, hand] : hands) {
        EXPECT_NEAR(fingertip(hand).x, ship.x, 20) << "straight up";
        lowest = std::max(lowest, fingertip(hand).y);
    }
    // First seen as it fades in, a little way up already.
    EXPECT_LE(lowest, ship.y + 200) << "from under the ship";
    EXPECT_GT(lowest, ship.y + 200 - 60);
}

/// Each seed lays out another course, with other rocks in the fixed rows: the lowest rocks, which a bomb fired from
/// high in a jump flies over, come by in other places.
class SeaRocksEverySeed : public testing::TestWithParam<int> {};

TEST_P(SeaRocksEverySeed, IsWonByTouchesAloneOnAFourByThreeScreen) {
    SeaRocksGame game(GetParam(), {2048, 1536});
    EXPECT_THAT(playWalkthrough(game, "a_seaRocks"), testing::IsEmpty());
    EXPECT_EQ(game.savedProgress().getUnlockedLevel(), 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeaRocksEverySeed, testing::Range(1, 21));

}  // namespace
}  // namespace romp::test
