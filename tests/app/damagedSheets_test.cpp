#include <gmock/gmock.h>

#include <map>

#include "platform/files/Files.h"
#include "playtest/Game.h"
#include "playtest/walkthroughs/cave.h"
#include "playtest/walkthroughs/treasure.h"
#include "shell/map/mapLayout.h"
#include "support/DamagedResources.h"

namespace romp {
namespace {

using testing::ElementsAre;

using Damages = std::map<std::string, test::DamagedResources::Damage>;

/// The game started in a level, on a 4:3 screen (so with half-size art), from a damaged install: by default one in
/// which one sheet's data file is cut in half.
struct DamagedGame {
    DamagedGame(std::string_view level, const std::string& sheet)
        : DamagedGame(level, {{"sheets/" + sheet + ".json", test::DamagedResources::cutShort}},
                      "ERROR: cannot read the JSON file sheets/" + sheet + ".json") {}
    /// `line` is what the game is to say of the damage.
    DamagedGame(std::string_view level, const Damages& damages, std::string line)
        : line(std::move(line)),
          resources(damages),
          game({.machine = {.device = {.pixelWidth = 1024, .pixelHeight = 768}, .resources = resources.path()},
                .app = {.startLevel = std::string(level)}}) {}

    std::optional<std::string> progress() { return game.runtime().files().read("progress.json", Folder::Documents); }

    /// Plays on until the map has come and settled: the child is taken there without a touch, and the level has said
    /// once what it lacks. A map that draws from a damaged sheet too says so again.
    void expectTakenToTheMap(bool alsoOnTheMap = false) {
        game.player().waitForScene("navMap", 60000);
        game.player().wait(3000);
        EXPECT_EQ(game.runtime().scenes().currentName(), "navMap");
        EXPECT_EQ(game.player().errors(), std::vector<std::string>(alsoOnTheMap ? 2 : 1, line));
    }

    std::string line;
    test::DamagedResources resources;
    Game game;
};

/// Both art sets of a picture lost.
Damages lostPicture(const std::string& stem, const std::string& extension = ".png") {
    return {{stem + extension, test::DamagedResources::lost},
            {stem + "-x05" + extension, test::DamagedResources::lost}};
}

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

// What a level builds at its start with holes where pictures or frames are lacking: a black band across the jungle, a
// black disc for the door, no balloons, no captain, no octopus, a statue that cannot be built, a gem out of reach.
TEST(DamagedPictures, ALevelThatLacksAPictureOrAFrameAtItsStartSaysSoOnceAndTakesTheChildBackToTheMap) {
    using test::DamagedResources;
    const auto missing = [](const std::string& picture) {
        return "ERROR: the picture " + picture + " is missing or damaged";
    };
    const auto noFrame = [](const std::string& sheet, const std::string& frame) {
        return "ERROR: In " + sheet + " there is no sprite frame named\t" + frame;
    };
    const struct {
        const char* level;
        Damages damages;
        std::string line;
    } cases[] = {
        {"a_natives", lostPicture("levels/plants"), missing("levels/plants.png")},
        // cut short, as a broken download leaves it: found as the level is built, not first when it is drawn
        {"a_treasure",
         {{"levels/treasure/part1/round_door-x05.png", DamagedResources::cutShort}},
         missing("levels/treasure/part1/round_door-x05.png")},
        // which the door shows through its opening, and the gold cave behind it
        {"a_treasure",
         {{"levels/treasure/part2/back_left-x05.jpg", DamagedResources::cutShort}},
         missing("levels/treasure/part2/back_left-x05.jpg")},
        {"a_bridge", lostPicture("levels/bridge/bird-balloon"), missing("levels/bridge/bird-balloon.png")},
        {"a_digging", lostPicture("characters/captain/captain"), missing("characters/captain/captain.png")},
        {"a_seaOctopus",
         {{"levels/seaOctopus/octopus-x05.png", DamagedResources::cutShort}},
         missing("levels/seaOctopus/octopus-x05.png")},
        {"a_natives",
         {{"sheets/s_natives.json", DamagedResources::withoutFrame("statue_armleft")}},
         noFrame("s_natives", "statue_armleft")},
        {"a_seaRocks",
         {{"sheets/s_sea_rocks_structure_sprite.json", DamagedResources::withoutFrame("chest_top")}},
         noFrame("s_sea_rocks_structure_sprite", "chest_top")},
    };
    for (const auto& [level, damages, line] : cases) {
        SCOPED_TRACE(line);
        DamagedGame damaged(level, damages, line);
        const auto before = damaged.progress();
        ASSERT_TRUE(before);
        damaged.expectTakenToTheMap();
        EXPECT_EQ(damaged.progress(), before);
    }
}

/// The sheets and pictures of a level's second part are read when the first is done, which may have saved the
/// progress; nothing is saved after them.
TEST(DamagedSheets, ALevelThatLacksWhatItsSecondPartNeedsEndsThereAndTakesTheChildBackToTheMap) {
    const auto climbTheMaze = [](Player& player) { walkthrough::MazeClimber(player).climb(); };
    const auto openTheDoor = [](Player& player) {
        walkthrough::DoorOpener door(player);
        door.digUpGem();
        door.waitForOffer(1);
        door.placeAll();
        door.openLocks();
    };
    const std::string cutWall = "levels/treasure/part2/depth2_left-x05.png";
    const struct {
        const char* what;
        std::function<DamagedGame()> start;
        std::function<void(Player&)> playThePartBefore;
    } cases[] = {
        {"s_cave_rocks01_sprite", [] { return DamagedGame("a_cave", "s_cave_rocks01_sprite"); }, climbTheMaze},
        {"s_cave_backWall2_sprite", [] { return DamagedGame("a_cave", "s_cave_backWall2_sprite"); }, climbTheMaze},
        // whose rocks, drawn from nothing, once laid the row behind the run without end
        {"s_cave_rocks02_sprite", [] { return DamagedGame("a_cave", "s_cave_rocks02_sprite"); }, climbTheMaze},
        {"s_treasure_cheer_sprite", [] { return DamagedGame("a_treasure", "s_treasure_cheer_sprite"); }, openTheDoor},
        // a black wall in the gold cave, cut short
        {"the gold cave's wall",
         [&] {
             return DamagedGame("a_treasure", {{cutWall, test::DamagedResources::cutShort}},
                                "ERROR: the picture " + cutWall + " is missing or damaged");
         },
         openTheDoor}};
    for (const auto& [what, start, playThePartBefore] : cases) {
        SCOPED_TRACE(what);
        DamagedGame damaged = start();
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

// The map's marks, the loading board and the titles go on without what they lack, and say so once a run however often
// they are shown.
TEST(DamagedShell, TheScreensOnTheWayToALevelSayOnceARunWhatTheyLackAndStayUsable) {
    using test::DamagedResources;
    DamagedGame damaged("a_digging",
                        {{"sheets/s_map_sprite.json", DamagedResources::withoutFrame("x-3-5-7-8-fade")},
                         {"navigation/myImages/navMap/map-x05.png", DamagedResources::cutShort},
                         {"sheets/s_loading_sprite.json", DamagedResources::withoutFrame("board")},
                         {"sheets/s_titles_en_us.json", DamagedResources::cutShort}},
                        "");
    Player& player = damaged.game.player();
    for (int visit = 0; visit < 3; ++visit) {
        player.waitForScene("game");
        player.tapOn("backButton");
        player.tapOn("backButton");
        player.waitForScene("navMap");
        player.wait(1000);
        player.tap(levelMark(2).place);
        player.waitForScene("navLoading");
    }
    player.waitForScene("game");
    EXPECT_THAT(player.errors(), testing::UnorderedElementsAre(
                                     "ERROR: In s_map_sprite there is no sprite frame named\tx-3-5-7-8-fade",
                                     testing::HasSubstr("called from s_map_sprite"),
                                     "ERROR: the picture navigation/myImages/navMap/map-x05.png is missing or damaged",
                                     "ERROR: In s_loading_sprite there is no sprite frame named\tboard",
                                     testing::HasSubstr("called from s_loading_sprite"),
                                     "ERROR: cannot read the JSON file sheets/s_titles_en_us.json"));
}

}  // namespace
}  // namespace romp
