/*
 * Fishes through FishingGame with taps on the rod and checks which gestures cast, when a catch
 * counts, when the bottle comes, and how fish swim and land on the dufus. Positions come from
 * find, which lists the sightings of a name or picture in the current tick, so motion is judged by
 * comparing lists from before and after a tick. The longer tests play for minutes of game time
 * under several seeds, casting whenever a fish passes the line.
 */
#include <set>

#include "levels/fishing/FishingGame.h"

namespace romp {
namespace {

using test::FishingGame;
using namespace walkthrough;

/// On the screen, in the fishing view.
constexpr double kWavesY = 1018;

TEST(Angling, OnlyATapOrAnUpwardSwipeOnTheRodCasts) {
    struct Gesture {
        // Doubles as the message when a case fails. A move of zero makes the drag a tap.
        const char* name;
        Point from;
        Point move;
        bool casts;
    };
    constexpr Gesture kGestures[] = {
        {"tap", kOnTheRod, {0, 0}, true},
        {"swipe up", kOnTheRod, {0, -60}, true},
        {"swipe down", kOnTheRod, {0, 300}, false},
        {"swipe sideways", kOnTheRod, {-300, 0}, false},
        {"swipe up beside the rod", {400, 900}, {0, -300}, false},
    };
    FishingGame game;
    Player& player = game.player();
    for (const Gesture& gesture : kGestures) {
        // One game serves all the gestures, so this also lets the rod come to rest after a cast
        // before the next one is tried.
        player.wait(FishingGame::kIntroMs);
        player.drag(gesture.from, gesture.from + gesture.move, 100);
        EXPECT_EQ(player.waitUntil([&] { return !game.rodIsAtRest(); }, 200), gesture.casts) << gesture.name;
    }
}

TEST(Angling, AnEmptyCastCountsNothingAndLeavesTheHintRunning) {
    FishingGame game;
    Player& player = game.player();
    game.waitTill(FishingGame::kIntroMs + 100);
    // Waits for a gap in the shoal, since a fish near the line would be hooked and the cast would
    // not be empty.
    ASSERT_TRUE(player.waitUntil([&] {
        return std::ranges::none_of(player.find("fish"), [](const Sighting& s) { return s.x > 1000 && s.x < 1950; });
    }));
    player.tap(kOnTheRod);
    EXPECT_TRUE(player.hears("hook_empty.mp3"));
    player.waitFor("help_hand.png", 9000);
    EXPECT_EQ(game.fishCount(), 0);
    EXPECT_TRUE(game.rodIsAtRest());
}

TEST(Angling, AFishIsCountedInFlightAndFurtherTouchesWait) {
    FishingGame game;
    Player& player = game.player();
    game.waitTill(FishingGame::kIntroMs + 100);
    game.castAtFish();
    player.wait(400);
    EXPECT_TRUE(player.hears("hook_out.mp3"));
    // The fish is on the hook by now but must not be counted yet; the count has to rise during the
    // taps below.
    EXPECT_EQ(game.fishCount(), 0);

    for (int i = 0; i < 20; ++i) {
        player.tap(kOnTheRod);
        // The rod is busy throughout, and the single fish counted afterwards shows that none of
        // the twenty taps was saved up for a later cast.
        EXPECT_FALSE(game.rodIsAtRest());
    }
    EXPECT_EQ(game.fishCount(), 1);
    // The hand has to stay away for 11.5 s after the catch and then come within the next 3, so the
    // catch starts the wait afresh.
    EXPECT_FALSE(player.waitUntil([&] { return game.sees("help_hand.png"); }, 11'500));
    player.waitFor("help_hand.png", 3000);
}

TEST(Angling, TheBottleComesAfterEightFishAndKeepsComingBack) {
    FishingGame game(2);
    Player& player = game.player();
    // A set keeps each count once and in order, so the comparison below finds a number that was
    // skipped as well as one too many.
    std::set<int> counts;
    {
        // The block ends this watch with the filling of the bucket; afterwards the bottle is
        // supposed to show.
        const Subscription watch = player.ticked.connect([&] {
            if (!game.sees("slash")) return;
            counts.insert(game.fishCount());
            EXPECT_FALSE(game.sees("bottle"));
        });
        fillTheBucket(player);
    }
    EXPECT_THAT(counts, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_TRUE(game.sees("bottle_outline"));

    for (int pass = 0; pass < 3; ++pass) {
        // Each pass must begin at the right edge; waiting until the bottle is gone keeps one pass
        // from being counted twice.
        EXPECT_GT(player.waitFor("bottle").x, 1900);
        ASSERT_TRUE(player.waitUntil([&] { return !game.sees("bottle"); }));
    }
    catchTheBottle(player);
}

TEST(Angling, FishSwimHeadFirstAndLevelInTheirBands) {
    FishingGame game(3);
    Player& player = game.player();
    game.waitTill(30'000);
    int swimmers = 0;
    for (int look = 0; look < 60; ++look) {
        player.wait(1000);
        const auto before = player.find("fish");
        const auto tails = player.find("fish_1_tail_tint.png");
        const auto bodies = player.find("fish_1_tint.png");
        player.tick();
        const auto after = player.find("fish");
        // The lists are compared index by index, which needs the same eleven fish in both.
        ASSERT_EQ(after.size(), 11u);
        for (size_t i = 0; i < after.size(); ++i) {
            const double step = after[i].x - before[i].x;
            // Leaves out fish that hardly move, whose direction says little, and jumps of more
            // than 50 in a tick, which are not swimming.
            if (std::abs(step) < 3 || std::abs(step) > 50) continue;
            EXPECT_NEAR(after[i].y, before[i].y, 0.1);
            EXPECT_EQ(after[i].y < 1310, i < 5) << "the first five swim within reach";
            // The first fish is always of the first type.
            if (i > 0) continue;
            // Swimming to the right must go with a body to the right of its tail, and the reverse.
            EXPECT_EQ(step > 0, bodies[0].x > tails[0].x);
            ++swimmers;
        }
    }
    // If no step had passed the filter, the checks above would never have run.
    EXPECT_GT(swimmers, 0);
}

/// One tick of a player who casts at each fish that passes the line, but not while the bottle comes near; answers
/// whether a fish is hitting the dufus.
bool castsAtEachFish(Player& player) {
    const auto bottle = player.findOnScreen("bottle");
    const bool isBottleNear = bottle && bottle->x > 1100;
    // Either branch moves the game on, so a caller's loop on the clock comes to an end.
    seesFishAtLine(player) && !isBottleNear ? player.tap(kOnTheRod) : player.tick();
    return player.hears("dufus_fish.mp3");
}

TEST(Angling, NoFishStaysOnTheDufusHoweverFastTheyCome) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        FishingGame game(seed);
        Player& player = game.player();
        int hits = 0;
        while (player.nowMs() < 6 * 60'000) {
            // Adds one for each tick on which the sound is heard, so a single hit may count
            // several times; it only matters that there was one.
            hits += castsAtEachFish(player);
        }
        ASSERT_GT(hits, 0);

        // Fish still in the air or on his head get this long to fall back into the sea.
        player.wait(15'000);
        const auto fish = player.find("fish");
        EXPECT_EQ(fish.size(), 11u);
        // y grows downwards, so a greater y than that of the waves means under water.
        EXPECT_THAT(fish, testing::Each(testing::Field(&Sighting::y, testing::Gt(kWavesY))));
        for (const char* pirate : {"dufus", "captain"}) {
            const double x = player.find(pirate).front().x;
            EXPECT_TRUE(player.waitUntil([&] { return std::abs(player.find(pirate).front().x - x) > 150; }))
                << pirate << " has stopped pacing";
        }
    }
}

TEST(Angling, EachFishThatLandsOnTheDufusComesToRestOnTheCrownOfHisBandana) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        FishingGame game(seed);
        Player& player = game.player();
        int hits = 0;
        bool wasHit = false;
        int ticksSinceHit = -1;
        // A hit that is still being followed keeps the loop going after the third, and the clock
        // ends it if too few come.
        while ((hits < 3 || ticksSinceHit >= 0) && player.nowMs() < 4 * 60'000) {
            const bool isHit = castsAtEachFish(player);
            if (isHit && !wasHit) {
                ++hits;
                // Only the first tick of a hit starts the count. It is raised in the same pass, so
                // the fish is looked at on the fifth tick after this one.
                ticksSinceHit = 0;
            }
            wasHit = isHit;
            // The fish has landed as he is hit, and has long settled after six ticks.
            if (ticksSinceHit < 0 || ++ticksSinceHit < 6) continue;
            ticksSinceHit = -1;

            const double dufusX = player.find("dufus").front().x;
            // More than one bandana may be in the picture; the one nearest to the dufus is taken
            // as his.
            const Sighting bandana = std::ranges::min(player.find("bandana"), {},
                                                      [&](const Sighting& seen) { return std::abs(seen.x - dufusX); });
            const double top = bandana.y - bandana.height / 2;
            // Its belly on the crown: its lower edge sinks into the cloth, but not far, wherever he stood.
            const bool sits = std::ranges::any_of(player.find("fish"), [&](const Sighting& fish) {
                // Measured in heights of the bandana from its top: with a top at 500 and a height
                // of 50, a fish whose lower edge is at 525 has sunk 0.5.
                const double sunk = (fish.y + fish.height / 2 - top) / bandana.height;
                return std::abs(fish.x - bandana.x) < bandana.width / 2 && sunk > 0.3 && sunk < 0.8;
            });
            EXPECT_TRUE(sits) << "hit " << hits;
        }
        // Fails if the time ran out before the third hit, just as the next line does if the last
        // one was never looked at.
        EXPECT_EQ(hits, 3);
        EXPECT_EQ(ticksSinceHit, -1);
    }
}

}  // namespace
}  // namespace romp
