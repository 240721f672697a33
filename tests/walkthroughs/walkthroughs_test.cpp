#include "playtest/walkthroughs/walkthroughs.h"

#include <gmock/gmock.h>

#include <utility>

#include "platform/Native.h"
#include "platform/display/Display.h"
#include "playtest/Game.h"
#include "playtest/playMonkey.h"
#include "playtest/walkthroughs/treasure.h"
#include "playtest/walkthroughs/wholeGame.h"

namespace romp {
namespace {

/// A screen, and the luck with which a level is played on it.
struct Sitting {
    const char* name;
    int width;
    int height;
    bool isHalfSize;
    std::uint64_t seed;

    friend void PrintTo(const Sitting& sitting, std::ostream* out) { *out << sitting.name; }
};

constexpr Sitting kSittings[] = {
    {"4to3", 2048, 1536, false, 1},  {"4to3_halfSize", 1024, 768, true, 2},
    {"16to9", 1920, 1080, false, 3}, {"16to9_halfSize", 1280, 720, true, 4},
    {"21to9", 2560, 1080, false, 5}, {"21to9_halfSize", 1680, 720, true, 6},
};

using EveryLevel = testing::TestWithParam<std::tuple<std::string, Sitting>>;

std::vector<std::string> levelIds() {
    std::vector<std::string> ids;
    for (const Walkthrough& walkthrough : walkthroughs()) {
        ids.emplace_back(walkthrough.levelId);
    }
    return ids;
}

TEST_P(EveryLevel, IsWonByTouchesAlone) {
    const auto& [levelId, sitting] = GetParam();
    Game game(
        {.machine = {.device = {.pixelWidth = sitting.width, .pixelHeight = sitting.height}, .seed = sitting.seed},
         .app = {.startLevel = levelId}});
    ASSERT_EQ(game.runtime().display().isHalfSize(), sitting.isHalfSize);
    ASSERT_THAT(playWalkthrough(game, levelId), testing::IsEmpty());

    EXPECT_EQ(game.player().scene(), "navMap");
    const GameData saved = game.savedProgress();
    const int level = *saved.getLevelNumber(levelId);
    // A player who looks well takes every find: none hangs out of reach.
    EXPECT_EQ(saved.getLevelProgress(level).earned, saved.getLevelProgress(level).total);
    if (level == GameData::getMaxLevel()) {
        EXPECT_TRUE(saved.getIsGameComplete());
    } else {
        EXPECT_EQ(saved.getUnlockedLevel(), level + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, EveryLevel,
                         testing::Combine(testing::ValuesIn(levelIds()), testing::ValuesIn(kSittings)),
                         [](auto& test) { return std::get<0>(test.param) + "_" + std::get<1>(test.param).name; });

/// A level at a seed with which its walkthrough once could not win: at the bridge's 47 no bird comes within the
/// balloon's reach on the second crossing.
struct OddSeed {
    const char* levelId;
    std::uint64_t seed;
    int width;
    int height;

    friend void PrintTo(const OddSeed& at, std::ostream* out) { *out << at.levelId << " " << at.seed; }
};

constexpr OddSeed kOddSeeds[] = {{"a_bridge", 47, 1024, 768}};

using AtAnOddSeed = testing::TestWithParam<OddSeed>;

TEST_P(AtAnOddSeed, IsWonByTouchesAlone) {
    const OddSeed& at = GetParam();
    Game game({.machine = {.device = {.pixelWidth = at.width, .pixelHeight = at.height}, .seed = at.seed},
               .app = {.startLevel = at.levelId}});
    ASSERT_THAT(playWalkthrough(game, at.levelId), testing::IsEmpty());
    const GameData saved = game.savedProgress();
    const int level = *saved.getLevelNumber(at.levelId);
    EXPECT_EQ(saved.getLevelProgress(level).earned, saved.getLevelProgress(level).total);
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, AtAnOddSeed, testing::ValuesIn(kOddSeeds), [](auto& test) {
    return std::string(test.param.levelId) + "_" + std::to_string(test.param.seed);
});

using WholeGame = testing::TestWithParam<Sitting>;

/// At one screen for each art size, both on a tablet, whose store has a review prompt.
TEST_P(WholeGame, IsPlayedFromANewGameToTheGoldCaveByTouchesAlone) {
    const Sitting& sitting = GetParam();
    Game game({.machine = {.device = {.platform = Platform::Ios,
                                      .store = Store::Apple,
                                      .osVersion = "16.0",
                                      .pixelWidth = sitting.width,
                                      .pixelHeight = sitting.height},
                           .seed = sitting.seed}});
    ASSERT_EQ(game.runtime().display().isHalfSize(), sitting.isHalfSize);
    std::vector<int> reviewsAfterEachWin;
    int reviews = 0;
    const auto countReviews = [&](std::string_view) {
        const int now = game.runtime().native().record().reviewRequests;
        reviewsAfterEachWin.push_back(now - std::exchange(reviews, now));
    };
    ASSERT_THAT(playWholeGame(game, {.onMap = countReviews}), testing::IsEmpty());

    EXPECT_EQ(game.player().scene(), "navMap");
    const GameData saved = game.savedProgress();
    for (int level = 1; level <= GameData::getMaxLevel(); ++level)
        EXPECT_EQ(saved.getLevelProgress(level).earned, saved.getLevelProgress(level).total) << "level " << level;
    // The first three levels ask for a review only in a game that is complete already, and the first visit to the gold
    // cave does not ask; the four in between ask when they were played well, as the walkthroughs play them.
    EXPECT_THAT(reviewsAfterEachWin, testing::ElementsAre(0, 0, 0, 1, 1, 1, 1, 0));

    // A visit to the gold cave of a game that is complete already asks, once.
    Player& player = game.player();
    player.tapOn("levelMark8");
    player.waitForScene("game", 60'000);
    walkthrough::playTreasure(player);
    countReviews("a_treasure");
    EXPECT_EQ(reviewsAfterEachWin.back(), 1);
    EXPECT_THAT(player.errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, WholeGame,
                         testing::Values(Sitting{"4to3", 2048, 1536, false, 7},
                                         Sitting{"4to3_halfSize", 1024, 768, true, 8}),
                         [](auto& test) { return std::string(test.param.name); });

/// A level thrown about from its start by the monkey, with a seed that leaves it unwon at the end.
struct RoughStart {
    const char* levelId;
    std::uint64_t seed;
    double minutes = 1;

    friend void PrintTo(const RoughStart& start, std::ostream* out) { *out << start.levelId << " " << start.seed; }
};

/// With the sea rocks' 7 the ship is in the air as the walkthrough takes over, and with the bridge's 5 the monkey has
/// just picked a pirate.
constexpr RoughStart kRoughStarts[] = {
    {"a_fishing", 8},        {"a_fishing", 11},       {"a_digging", 3}, {"a_digging", 10},    {"a_seaRocks", 2},
    {"a_seaRocks", 7},       {"a_seaRocks", 23},      {"a_natives", 3}, {"a_natives", 4},     {"a_bridge", 3},
    {"a_bridge", 5},         {"a_cave", 1},           {"a_cave", 3},    {"a_seaOctopus", 10}, {"a_seaOctopus", 21},
    {"a_treasure", 13, 0.5}, {"a_treasure", 17, 0.5},
};

using AfterTheMonkey = testing::TestWithParam<RoughStart>;

TEST_P(AfterTheMonkey, TheLevelIsStillWonByItsWalkthrough) {
    const RoughStart& start = GetParam();
    const MonkeyVerdict verdict =
        playMonkey({.machine = {.seed = start.seed}, .app = {.startLevel = start.levelId}}, start.minutes);
    EXPECT_THAT(verdict.failures, testing::IsEmpty());
    // Should a change to the level let the monkey win it or leave it with this seed, another seed will do.
    EXPECT_THAT(verdict.finishedLevels, testing::ElementsAre(start.levelId));
}

INSTANTIATE_TEST_SUITE_P(RoughHandling, AfterTheMonkey, testing::ValuesIn(kRoughStarts), [](auto& test) {
    return std::string(test.param.levelId) + "_" + std::to_string(test.param.seed);
});

/// A walkthrough broken into by the monkey part of the way through its level, at a moment when it once could not go on.
struct RoughBreak {
    const char* levelId;
    double walkthroughSeconds;
    double monkeySeconds;
    std::uint64_t seed;
    int width;
    int height;

    friend void PrintTo(const RoughBreak& at, std::ostream* out) {
        *out << at.levelId << " at " << at.walkthroughSeconds << " s, seed " << at.seed;
    }
};

/// The sea rocks taken up at the structure, after the last high rock, and near the end with no chest left in reach;
/// the jungle taken up with fewer slingshot stations left than five, in the chase, past the chase's last rock, with
/// the girl walked off the place from which her aims were found, with a station's walkers out of step after a
/// catch, and on a wide screen as the natives catch the pirates at the two walkers' station and as a catch there
/// sets them down behind the station before, where no coconut is in sight; the cave taken up in its
/// lava run; the treasure door taken up with a gem struck as every gem sits in its socket, as it opens, and in the gold
/// cave.
constexpr RoughBreak kRoughBreaks[] = {
    {"a_seaRocks", 145, 5, 17, 1024, 768},   {"a_seaRocks", 187.3, 7, 7, 1024, 768},
    {"a_natives", 500.6, 3, 1, 2048, 1536},  {"a_natives", 695.1, 3, 4, 1024, 768},
    {"a_natives", 91.1, 4, 23, 1024, 768},   {"a_natives", 714.8, 3, 36, 2048, 1536},
    {"a_natives", 222.6, 3, 48, 2048, 1536}, {"a_natives", 216, 4, 23, 2400, 1080},
    {"a_natives", 663, 6, 1, 2400, 1080},    {"a_cave", 217.2, 8, 3, 2048, 1536},
    {"a_treasure", 156, 3, 2, 2048, 1536},   {"a_treasure", 186, 3, 1, 1024, 768},
    {"a_treasure", 206, 8, 3, 2048, 1536},
};

using BrokenInto = testing::TestWithParam<RoughBreak>;

TEST_P(BrokenInto, TheLevelIsStillWonFromWhereTheMonkeyLeftIt) {
    const RoughBreak& at = GetParam();
    const MonkeyVerdict verdict = playInterrupted(
        {.machine = {.device = {.pixelWidth = at.width, .pixelHeight = at.height}, .seed = at.seed}}, at.levelId,
        {.walkthroughMs = at.walkthroughSeconds * 1000, .monkeyMs = at.monkeySeconds * 1000});
    EXPECT_THAT(verdict.failures, testing::IsEmpty());
    // Should a change to the level let the monkey leave it with this seed, another seed will do.
    EXPECT_THAT(verdict.finishedLevels, testing::ElementsAre(at.levelId));
}

INSTANTIATE_TEST_SUITE_P(RoughHandling, BrokenInto, testing::ValuesIn(kRoughBreaks), [](auto& test) {
    return std::string(test.param.levelId) + "_" + std::to_string(test.param.seed) + "_" +
           std::to_string(test.param.width) + "x" + std::to_string(test.param.height);
});

/// The gold cave thrown about by the monkey and looked over a second later, while what its last taps paid waits to be
/// saved. The level was won as the cave opened, so no walkthrough plays on.
TEST(RoughGoldCave, TheSavedGameHoldsWhatTheMonkeyWasPaid) {
    constexpr RoughBreak kBreaks[] = {{"a_treasure", 246, 5, 2, 2048, 1536}, {"a_treasure", 216, 3, 6, 1024, 768}};
    for (const RoughBreak& at : kBreaks) {
        SCOPED_TRACE(testing::PrintToString(at));
        const MonkeyVerdict verdict = playInterrupted(
            {.machine = {.device = {.pixelWidth = at.width, .pixelHeight = at.height}, .seed = at.seed}}, at.levelId,
            {.walkthroughMs = at.walkthroughSeconds * 1000, .monkeyMs = at.monkeySeconds * 1000});
        EXPECT_THAT(verdict.failures, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace romp
