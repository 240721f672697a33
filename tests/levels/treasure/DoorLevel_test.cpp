#include "levels/treasure/TreasureGame.h"
#include "levels/treasure/door/tunes.h"
#include "shell/GameData.h"

namespace romp {
namespace {

using test::TreasureGame;
using testing::Contains;

/// A gem that is neither of these.
int otherThan(int a, int b = 0) {
    for (int gem = 1;; ++gem) {
        if (gem != a && gem != b) return gem;
    }
}

TEST(TreasureDoor, AGemGoesOnlyIntoItsOwnSocketAndComesBackWhenMissed) {
    TreasureGame game;
    game.reachOffering();
    const Point own = game.look(TreasureGame::socketOf(1)).centre();
    const struct {
        const char* where;
        Point drop;
        bool places;
    } cases[] = {{"on the orange socket", game.look(TreasureGame::socketOf(2)).centre(), false},
                 {"on the sand", {1000, 1300}, false},
                 {"just outside its square", own + Point{160, 0}, false},
                 {"in a corner of its square", own + Point{140, -140}, true}};
    for (const auto& [where, drop, places] : cases) {
        SCOPED_TRACE(where);
        game.carry(1, drop);
        game.player().wait(2500);
        const Sighting gem = game.look(TreasureGame::gemOf(1));
        if (places) {
            EXPECT_NEAR(gem.x, own.x, 1);
            EXPECT_NEAR(gem.y, own.y, 1);
            EXPECT_NO_THROW(game.waitForOffer(2));
        } else {
            // Back in the girl's hand.
            EXPECT_GT(distance(gem.centre(), own), 300);
            EXPECT_NO_THROW(game.waitForOffer(1));
        }
    }
}

TEST(TreasureDoor, ANoteThatEndsAfterAFailedCopyDoesNotSpoilTheNextCopy) {
    TreasureGame game;
    game.reachOffering();
    game.placeAll();
    const std::vector<int> tune = game.listen();
    // A wrong tap and, quickly after it, the right one: the first fails the copy before the second's pulse ends.
    game.player().tap(game.look(TreasureGame::gemOf(otherThan(tune[0]))).centre());
    game.player().wait(100);
    game.player().tap(game.look(TreasureGame::gemOf(tune[0])).centre());
    game.player().wait(600);

    EXPECT_EQ(game.listen(), tune);
    game.tapGems(tune);
    game.player().wait(2000);
    EXPECT_EQ(game.locksOnDoor(), 6);
}

TEST(TreasureDoor, ATapThatOverlapsTheLastNoteOfACopyIsNotJudgedAgainstTheNextStage) {
    TreasureGame game;
    game.reachOffering();
    game.placeAll();
    const std::vector<int> tune = game.listen();
    game.tapGems({tune.begin(), tune.end() - 1});
    game.player().tap(game.look(TreasureGame::gemOf(tune.back())).centre());
    game.player().wait(100);
    game.player().tap(game.look(TreasureGame::gemOf(otherThan(tune.back(), tune[0]))).centre());

    bool rattled = false;
    game.player().waitUntil(
        [&] {
            rattled |= game.player().hears("error_locks_shake.mp3");
            return false;
        },
        3000);
    EXPECT_FALSE(rattled);
    // One tune player only, playing a tune of the second stage.
    EXPECT_THAT(treasure::tuneTable()[1], Contains(game.listen()));
    EXPECT_EQ(game.locksOnDoor(), 6);
}

TEST(TreasureDoor, IsOpenedByAPlayerWhoCameInAfterTheTune) {
    // The door plays a tune once and then waits for its copy; a player who came in later hears it only after a wrong
    // note.
    for (const size_t notesCopied : {0, 1}) {
        SCOPED_TRACE(testing::Message() << notesCopied << " notes copied before");
        TreasureGame game;
        game.reachOffering();
        game.placeAll();
        const std::vector<int> tune = game.listen();
        game.tapGems({tune.begin(), tune.begin() + static_cast<long>(notesCopied)});
        EXPECT_NO_THROW(game.openLocks());
        EXPECT_EQ(game.locksOnDoor(), 0);
    }
}

TEST(TreasureDoor, OpensWithNoSoundAtAll) {
    TreasureGame game;
    game.mute();
    game.reachOffering();
    game.placeAll();
    game.openLocks();
    EXPECT_TRUE(game.player().waitUntil([&] { return game.savedProgress().getIsGameComplete(); }, 5000));
}

TEST(TreasureDoor, IsWonAsSoonAsTheDoorBeginsToRise) {
    TreasureGame game;
    game.reachOffering();
    game.placeAll();
    game.openLocks();
    const double skullAtRest = game.look("skull.png").y;
    ASSERT_TRUE(game.player().waitUntil([&] { return game.look("skull.png").y < skullAtRest - 10; }, 8000));
    EXPECT_TRUE(game.savedProgress().getIsGameComplete());
    game.leave();
    EXPECT_TRUE(game.savedProgress().getIsGameComplete());
}

}  // namespace
}  // namespace romp
