#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <random>
#include <string_view>
#include <vector>

#include "levels/treasure/TreasureGame.h"
#include "levels/treasure/cave/GoldCave.h"
#include "levels/worldChecks.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/render/Bitmap.h"
#include "platform/files/Files.h"
#include "shell/GameData.h"
#include "support/SlowDisk.h"

namespace romp {
namespace {

using test::named;
using test::TreasureGame;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// On a 4:3 screen, before any pan.
constexpr Point kOnMiddlePile{700, 1450};
constexpr Point kOnFrontRock{600, 1500};     ///< which stands in front of the middle pile
constexpr Point kAboveMiddlePile{900, 700};  ///< inside the boxes round two areas, but in neither

/// Opens the door and waits in the gold cave, with the pool that it is to pay from.
void enterWithPool(TreasureGame& game, int pool) {
    game.app().gameData().setCoinsToGiveAtFinalCave(pool);
    game.reachOffering();
    game.placeAll();
    game.openLocks();
    game.enterGoldCave();
}

TEST(GoldCave, PaysFromThePoolUntilItIsEmptyAndThenOnlyClinks) {
    TreasureGame game;
    GameData& progress = game.app().gameData();
    enterWithPool(game, 60);
    const int before = progress.getCoinsEarned();
    game.player().tap(kOnMiddlePile);
    // The whole draw is paid, though the pool held less.
    EXPECT_THAT(progress.getCoinsEarned() - before, AllOf(Ge(80), Le(200)));
    EXPECT_EQ(game.savedProgress().getCoinsToGiveAtFinalCave(), 0);

    const int paid = progress.getCoinsEarned();
    game.player().wait(600);
    game.player().tap(kOnMiddlePile);
    EXPECT_TRUE(game.player().hears("touch_gold.mp3"));
    EXPECT_EQ(progress.getCoinsEarned(), paid);
    EXPECT_EQ(game.player().find("coinBurst").size(), 2);
}

TEST(GoldCave, HearsATapOnlyWhenHalfASecondHasPassedSinceTheLastThatPaid) {
    TreasureGame game;
    GameData& progress = game.app().gameData();
    enterWithPool(game, 20000);
    game.player().tap(kOnMiddlePile);
    for (const auto& [afterMs, pays] : {std::pair{400.0, false}, {600.0, true}}) {
        SCOPED_TRACE(afterMs);
        const int before = progress.getCoinsEarned();
        const auto bursts = game.player().find("coinBurst").size();
        game.player().wait(afterMs - 66);  // the tap itself takes two ticks
        game.player().tap(kOnMiddlePile);
        EXPECT_EQ(progress.getCoinsEarned() > before, pays);
        EXPECT_EQ(game.player().find("coinBurst").size() > bursts, pays);
    }
}

TEST(GoldCave, OnlyAPileItselfPaysAndTheRocksInFrontShieldIt) {
    const struct {
        const char* where;
        Point at;
        bool pays;
    } cases[] = {{"on the middle pile", kOnMiddlePile, true},
                 {"on the rock in front of it", kOnFrontRock, false},
                 {"above its slope, inside its box", kAboveMiddlePile, false}};
    TreasureGame game;
    GameData& progress = game.app().gameData();
    enterWithPool(game, 20000);
    for (const auto& [where, at, pays] : cases) {
        SCOPED_TRACE(where);
        game.player().wait(600);
        const int before = progress.getCoinsEarned();
        game.player().tap(at);
        EXPECT_EQ(progress.getCoinsEarned() > before, pays);
    }
}

/// Each save writes a new file in place of the old one.
ino_t progressFile(Game& game) {
    struct stat file {};
    const std::optional<std::string> path = game.runtime().files().path("progress.json", Folder::Documents);
    return path && ::stat(path->c_str(), &file) == 0 ? file.st_ino : 0;
}

TEST(GoldCave, SavesEachPayoutInOneWriteOfThePoolAndTheCoinsTogether) {
    TreasureGame game;
    const GameData& progress = game.app().gameData();
    enterWithPool(game, 20000);
    // What the next run would find: every coin that the counter rolls up to, and the pool without them.
    const auto expectSavedAsPlayed = [&] {
        const GameData saved = game.savedProgress();
        EXPECT_EQ(saved.getCoinsEarned(), progress.getCoinsEarned());
        EXPECT_EQ(saved.getCoinsToGiveAtFinalCave(), progress.getCoinsToGiveAtFinalCave());
    };

    int saves = 0;
    ino_t file = progressFile(game);
    const Subscription watch =
        game.player().ticked.connect([&] { saves += std::exchange(file, progressFile(game)) != file; });
    // Looked at between one tick and half a second after each payout, as drawn.
    std::minstd_rand draw(7);
    constexpr int kTaps = 12;
    for (int tap = 0; tap < kTaps; ++tap) {
        SCOPED_TRACE(tap);
        const int before = progress.getCoinsEarned();
        game.player().tap(kOnMiddlePile);
        ASSERT_GT(progress.getCoinsEarned(), before);
        const int ticks = std::uniform_int_distribution(0, 15)(draw);
        for (int tick = 0; tick < ticks; ++tick)
            game.player().tick();
        expectSavedAsPlayed();
        game.player().wait(550 - ticks * 1000.0 / 30);
    }
    // One write for each payout, the pool and the coins together.
    EXPECT_EQ(saves, kTaps);

    game.leave();
    expectSavedAsPlayed();
}

TEST(GoldCave, SavesWhatItHasPaidAtOnceWhenTheGameIsPutAside) {
    // A phone short of memory may end a game that is put aside without another word.
    TreasureGame game;
    const GameData& progress = game.app().gameData();
    enterWithPool(game, 20000);
    const int before = game.savedProgress().getCoinsEarned();
    game.player().tap(kOnMiddlePile);
    game.player().wait(600);
    game.player().tap(kOnMiddlePile);
    ASSERT_GE(progress.getCoinsEarned() - before, 160);
    game.player().closeWhileAside();

    const GameData saved = game.progressOnDisk();
    EXPECT_EQ(saved.getCoinsEarned(), progress.getCoinsEarned());
    EXPECT_EQ(saved.getCoinsToGiveAtFinalCave(), progress.getCoinsToGiveAtFinalCave());
}

TEST(GoldCave, ASlowDiskHoldsUpNoTickOfThePayoutsAndGetsTheNewestOfThemOnceFree) {
    TreasureGame game;
    const GameData& progress = game.app().gameData();
    enterWithPool(game, 20000);
    game.runtime().files().flush();
    const int before = progress.getCoinsEarned();
    int writes = 0;
    const Subscription counting = game.runtime().files().replaced.connect([&](std::string_view) { ++writes; });
    auto tickStart = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration slowest{};
    const Subscription starting = game.player().ticking.connect([&] { tickStart = std::chrono::steady_clock::now(); });
    const Subscription ending = game.player().ticked.connect(
        [&] { slowest = std::max(slowest, std::chrono::steady_clock::now() - tickStart); });

    const std::string folder =
        std::filesystem::path(*game.runtime().files().path("progress.json", Folder::Documents)).parent_path();
    test::SlowDisk disk(folder);
    for (int tap = 0; tap < 5; ++tap) {
        game.player().tap(kOnMiddlePile);
        game.player().wait(600);
    }
    ASSERT_GE(progress.getCoinsEarned() - before, 5 * 80);
    EXPECT_LT(slowest, std::chrono::milliseconds(500));
    EXPECT_EQ(game.progressOnDisk().getCoinsEarned(), before);

    disk.letGo();
    game.runtime().files().flush();
    const GameData saved = game.savedProgress();
    EXPECT_EQ(saved.getCoinsEarned(), progress.getCoinsEarned());
    EXPECT_EQ(saved.getCoinsToGiveAtFinalCave(), progress.getCoinsToGiveAtFinalCave());
    // The payout that the disk held, if the writer had begun it, and the newest.
    EXPECT_THAT(writes, AllOf(Ge(1), Le(2)));
}

/// The pixels that change when the object is hidden: where it shows.
std::vector<bool> whereShows(Display& display, DisplayObject& object) {
    const Bitmap with = display.capture();
    object.isVisible = false;
    const Bitmap without = display.capture();
    object.isVisible = true;
    std::vector<bool> shows(with.pixels().size());
    for (std::size_t index = 0; index < shows.size(); ++index)
        shows[index] = with.pixels()[index] != without.pixels()[index];
    return shows;
}

TEST(GoldCave, OpensOnTheWholeCrowdOnItsLedgeWithNoNearerRockAcrossIt) {
    // 4:3 at both art sizes, a wide screen whose back layer grows, and a screen more square than the content.
    for (const PixelSize screen : {PixelSize{1024, 768}, {2048, 1536}, {2400, 1080}, {1280, 1024}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        TreasureGame game(1, screen);
        enterWithPool(game, 20000);
        Display& display = game.runtime().display();
        DisplayObject* crowd = named(game.runtime().stage(), "crowd");
        ASSERT_TRUE(crowd);
        const std::vector<bool> amongAll = whereShows(display, *crowd);

        // The crowd's own layer alone, with the back wall behind it, as nothing nearer hid it.
        Group& back = *crowd->parent();
        std::vector<DisplayObject*> nearer;
        bool behind = true;
        for (const auto& layer : back.parent()->children()) {
            if (layer.get() == &back)
                behind = false;
            else if (!behind && layer->isVisible)
                nearer.push_back(layer.get());
        }
        ASSERT_EQ(nearer.size(), 3u);
        for (DisplayObject* layer : nearer)
            layer->isVisible = false;
        const std::vector<bool> alone = whereShows(display, *crowd);
        for (DisplayObject* layer : nearer)
            layer->isVisible = true;

        const auto whole = std::ranges::count(alone, true);
        std::ptrdiff_t hidden = 0;
        for (std::size_t index = 0; index < alone.size(); ++index)
            hidden += alone[index] && !amongAll[index];
        ASSERT_GT(whole, screen.width * screen.height / 50);
        // A glint of a nearer layer may cover a pixel or two; a stalactite across a face covers hundreds.
        EXPECT_LT(hidden, whole / 2000) << hidden << " of " << whole << " pixels hidden";
    }
}

TEST(TreasureLevel, IsPlayedThroughByTouchAndLeftWithItsWinAndCoinsSaved) {
    for (const auto& [seed, screen] : {std::pair{1, PixelSize{1024, 768}}, {2, PixelSize{1680, 720}}}) {
        SCOPED_TRACE(seed);
        TreasureGame game(seed, screen);
        const int before = game.app().gameData().getCoinsEarned();
        walkthrough::playTreasure(game.player());
        const GameData saved = game.savedProgress();
        EXPECT_TRUE(saved.getIsGameComplete());
        EXPECT_EQ(saved.getCoinsToGiveAtFinalCave(), 0);
        EXPECT_THAT(saved.getCoinsEarned() - before, AllOf(Ge(20000), Le(20200)));
        EXPECT_TRUE(saved.getIsLevelAccessed(8));
        EXPECT_TRUE(game.app().hasWon("a_treasure"));
    }
}

}  // namespace
}  // namespace romp
