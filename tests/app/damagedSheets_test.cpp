#include <gmock/gmock.h>

#include "platform/files/Files.h"
#include "playtest/Game.h"
#include "playtest/walkthroughs/cave.h"
#include "playtest/walkthroughs/treasure.h"
#include "support/DamagedResources.h"

namespace romp {
namespace {

using testing::ElementsAre;

/// The game started in a level, on a 4:3 screen, from an install in which one sheet's data file is cut in half.
struct DamagedGame {
    DamagedGame(std::string_view level, const std::string& sheet)
        : path("sheets/" + sheet + ".json"),
          resources(path),
          game({.machine = {.device = {.pixelWidth = 1024, .pixelHeight = 768}, .resources = resources.path()},
                .app = {.startLevel = std::string(level)}}) {}

    std::optional<std::string> progress() { return game.runtime().files().read("progress.json", Folder::Documents); }

    /// Plays on until the map has come and settled: the child is taken there without a touch, and the level has said
    /// once what it could not read. A map that draws from the sheet too says so again.
    void expectTakenToTheMap(bool alsoOnTheMap = false) {
        game.player().waitForScene("navMap", 60000);
        game.player().wait(3000);
        EXPECT_EQ(game.runtime().scenes().currentName(), "navMap");
        const std::string line = "ERROR: cannot read the JSON file " + path;
        EXPECT_EQ(game.player().errors(), std::vector<std::string>(alsoOnTheMap ? 2 : 1, line));
    }

    std::string path;
    test::DamagedResources resources;
    Game game;
};

// Each sheet that a level reads as it starts: its own, those of the kit it stands on, and some of the cast's and the
// common ones.
constexpr struct {
    const char* level;
    const char* sheet;
    bool alsoOnTheMap = false;
} kReadAtTheStart[] = {
    {"a_fishing", "s_fishing_main_sprite"},
    {"a_fishing", "s_fishing_waves_sprite"},
    {"a_fishing", "s_fishing_kalami_sprite"},
    {"a_fishing", "s_flag_and_more"},
    {"a_digging", "s_digging_main_sprite"},
    {"a_digging", "s_digging_rocks_sprite"},
    {"a_digging", "s_crab_sprite"},
    {"a_natives", "s_natives"},  // which both the jungle and the chase draw from
    {"a_natives", "s_natives_chase"},
    {"a_natives", "s_plants"},
    {"a_natives", "s_char_native_front_sprite"},
    {"a_seaRocks", "s_sea_rocks_sprite"},
    {"a_seaRocks", "s_sea_rocks_structure_sprite"},
    {"a_seaRocks", "s_sea_chars_sprite"},
    {"a_seaRocks", "s_sea_shipAndMore_sprite", true},
    {"a_bridge", "s_bridge_bird_balloon_sprite"},
    {"a_bridge", "s_bridge_bridge_sprite"},
    {"a_bridge", "s_bridge_ropes_sprite"},
    {"a_bridge", "s_bridge_rocks"},
    {"a_bridge", "s_char_girl_sprite"},
    {"a_cave", "s_cave_elements_sprite"},
    {"a_seaOctopus", "s_sea_octopus_sprite"},
    {"a_seaOctopus", "s_sea_oct_dufusThrow_sprite"},
    {"a_seaOctopus", "s_sea_rocks_octopus_sprite"},
    {"a_treasure", "s_plants"},
    {"a_treasure", "s_digging_rocks_sprite"},
    {"a_treasure", "s_common_sprite"},
};

TEST(DamagedSheets, ALevelThatCannotReadASheetAtItsStartSaysSoOnceAndTakesTheChildBackToTheMap) {
    for (const auto& [level, sheet, alsoOnTheMap] : kReadAtTheStart) {
        SCOPED_TRACE(std::string(level) + " " + sheet);
        DamagedGame damaged(level, sheet);
        const auto before = damaged.progress();
        ASSERT_TRUE(before);
        damaged.expectTakenToTheMap(alsoOnTheMap);
        EXPECT_EQ(damaged.progress(), before);
    }
}

/// The sheets of a level's second part are read when the first is done, which may have saved the progress; nothing
/// is saved after them.
TEST(DamagedSheets, ALevelThatCannotReadTheSheetOfItsSecondPartEndsThereAndTakesTheChildBackToTheMap) {
    const struct {
        const char* level;
        const char* sheet;
        std::function<void(Player&)> playThePartBefore;
    } cases[] = {
        {"a_cave", "s_cave_rocks01_sprite", [](Player& player) { walkthrough::MazeClimber(player).climb(); }},
        {"a_cave", "s_cave_backWall2_sprite", [](Player& player) { walkthrough::MazeClimber(player).climb(); }},
        // whose rocks, drawn from nothing, once laid the row behind the run without end
        {"a_cave", "s_cave_rocks02_sprite", [](Player& player) { walkthrough::MazeClimber(player).climb(); }},
        {"a_treasure", "s_treasure_cheer_sprite", [](Player& player) {
             walkthrough::DoorOpener door(player);
             door.digUpGem();
             door.waitForOffer(1);
             door.placeAll();
             door.openLocks();
         }}};
    for (const auto& [level, sheet, playThePartBefore] : cases) {
        SCOPED_TRACE(sheet);
        DamagedGame damaged(level, sheet);
        damaged.game.player().waitForScene("game");
        std::optional<std::string> atTheFault;
        const Subscription watch = damaged.game.player().ticked.connect([&] {
            if (!atTheFault && !damaged.game.player().errors().empty()) atTheFault = damaged.progress();
        });
        playThePartBefore(damaged.game.player());
        damaged.expectTakenToTheMap();
        EXPECT_EQ(damaged.progress(), atTheFault);
    }
}

}  // namespace
}  // namespace romp
