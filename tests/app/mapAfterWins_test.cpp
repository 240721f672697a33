/*
 * Checks the map after a win of each level, in three moments: as it comes in, after the flag has
 * settled, and in a fresh run. The wins are not played; the test writes the progress that they
 * would leave and then opens the map from the home screen. look reads the marks, flag and dots
 * from the display into a MapLook, and expected builds the one to compare it with. Both runs share
 * a documents folder, which carries the progress from one to the next.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "platform/files/TemporaryFolder.h"
#include "playtest/Game.h"
#include "shell/map/mapLayout.h"

namespace romp {
namespace {

using testing::ElementsAreArray;

/// What the map shows, as a player sees it: which marks are open, the mark that the flag stands at, and for each path
/// whether its dots are bright.
struct MapLook {
    std::vector<bool> openMarks;
    // Level number, counted from 1; 0 when no flag is on the screen.
    int flagAt = 0;
    std::vector<bool> brightPaths;

    // GoogleTest finds this by its name and argument type and uses it to print both looks when a
    // comparison fails.
    friend void PrintTo(const MapLook& look, std::ostream* out) {
        *out << "open " << testing::PrintToString(look.openMarks) << ", flag at " << look.flagAt << ", bright paths "
             << testing::PrintToString(look.brightPaths);
    }
    bool operator==(const MapLook&) const = default;
};

// Marks up to open are open and paths up to brightPaths are bright. Path n leads from mark n to n
// + 1, so there is one path fewer than marks: expected(2, 1, 0) has marks 1 and 2 open, the flag
// at 1 and no bright path.
MapLook expected(int open, int flagAt, int brightPaths) {
    MapLook look{.flagAt = flagAt};
    for (int level = 1; level <= GameData::getMaxLevel(); ++level) {
        look.openMarks.push_back(level <= open);
        if (level < GameData::getMaxLevel()) look.brightPaths.push_back(level <= brightPaths);
    }
    return look;
}

// Searches nested groups too, so the dots are found at whatever depth the map keeps them.
void collectDots(Group& group, std::vector<Ref<DisplayObject>>& found) {
    for (const auto& child : group.children()) {
        if (child->pictureName().starts_with("dot")) found.push_back(child);
        if (Group* inner = child->asGroup()) collectDots(*inner, found);
    }
}

// Allows a distance of just under 5 from the place, and one match among several sightings of the
// frame is enough.
bool isShownAt(const Player& player, const std::string& frame, Point place) {
    return std::ranges::any_of(player.find(frame), [&](const Sighting& s) { return distance(s.centre(), place) < 5; });
}

/// The mark nearest the foot of the flag's pole.
int flagAt(const Player& player) {
    const std::optional<Sighting> pole = player.findOnScreen("flag_pilar");
    if (!pole) return 0;
    const Point foot{pole->x, pole->y + pole->height / 2};
    int nearest = 0;
    for (int level = 1; level <= GameData::getMaxLevel(); ++level) {
        // The first level is taken without a comparison, so levelMark is not asked for mark 0. On
        // a tie the lower level stays.
        if (!nearest || distance(levelMark(level).place, foot) < distance(levelMark(nearest).place, foot))
            nearest = level;
    }
    return nearest;
}

MapLook look(Game& game) {
    const Player& player = game.player();
    MapLook look{.flagAt = flagAt(player)};
    for (int level = 1; level <= GameData::getMaxLevel(); ++level) {
        const LevelMark& mark = levelMark(level);
        const bool isOpen = isShownAt(player, mark.frame, mark.place);
        // A mark must show either its open frame or its faded one; both at once, or neither, fails
        // here.
        EXPECT_NE(isOpen, isShownAt(player, std::string(mark.frame) + "-fade", mark.place)) << "mark " << level;
        look.openMarks.push_back(isOpen);
    }
    std::vector<Ref<DisplayObject>> dots;
    collectDots(game.runtime().stage(), dots);
    for (int from = 1; from < GameData::getMaxLevel(); ++from) {
        const auto path = mapPath(from);
        const auto onPath = [&](const Ref<DisplayObject>& dot) {
            // Compares positions exactly, without the tolerance used for the marks: a dot belongs
            // to a path only if it sits on one of the points from mapPath.
            return std::ranges::find(path, dot->position()) != path.end();
        };
        // A dot counts as lit when it is drawn with the normal blend mode.
        const auto bright = std::ranges::count_if(
            dots, [&](const Ref<DisplayObject>& dot) { return onPath(dot) && dot->blendMode == BlendMode::Normal; });
        const auto all = std::ranges::count_if(dots, onPath);
        EXPECT_TRUE(bright == 0 || bright == all) << "path " << from << " is partly lit";
        // A path without dots has 0 lit of 0, so the check for all > 0 keeps it from passing as
        // bright.
        look.brightPaths.push_back(all > 0 && bright == all);
    }
    return look;
}

void pressPlayForMap(Player& player) {
    player.waitForScene("navHome");
    player.wait(600);
    player.tapOn("playButton");
    player.waitForScene("navMap");
}

struct Win {
    const char* levelId;
    /// The map as it comes in after the win, once the flag has come to rest, and in the next run of the game.
    MapLook cameIn;
    MapLook rested;
    MapLook nextRun;
};

TEST(MapAfterWins, ShowsWhatWasWonWhatIsOpenAndWhereTheFlagStands) {
    // A win of level n opens n + 1 at once, but the flag still stands at n and path n is dark as
    // the map comes in. Once at rest, the flag is at n + 1 and path n is bright. For a_digging,
    // level 2, that is (3, 2, 1), then (3, 3, 2).
    const Win wins[] = {
        {"a_fishing", expected(2, 1, 0), expected(2, 2, 1), expected(2, 2, 1)},
        {"a_digging", expected(3, 2, 1), expected(3, 3, 2), expected(3, 3, 2)},
        {"a_seaRocks", expected(4, 3, 2), expected(4, 4, 3), expected(4, 4, 3)},
        {"a_natives", expected(5, 4, 3), expected(5, 5, 4), expected(5, 5, 4)},
        {"a_bridge", expected(6, 5, 4), expected(6, 6, 5), expected(6, 6, 5)},
        {"a_cave", expected(7, 6, 5), expected(7, 7, 6), expected(7, 7, 6)},
        {"a_seaOctopus", expected(8, 7, 6), expected(8, 8, 7), expected(8, 8, 7)},
        // The gold cave opens nothing new: the flag stays where it is, in this run and the next.
        {"a_treasure", expected(8, 8, 7), expected(8, 8, 7), expected(8, 8, 7)},
    };
    for (const Win& win : wins) {
        SCOPED_TRACE(win.levelId);
        // Made anew for each win, so no progress carries over between cases, and declared before
        // both games so that it outlasts them.
        const TemporaryFolder documents;
        const GameOptions options{.machine = {.documents = documents.path()}};
        {
            Game game(options);
            GameData& progress = game.app().gameData();
            // Numbers come from GameData, so the ids in the table must be levels that it knows.
            const int won = *progress.getLevelNumber(win.levelId);
            // Each level before it was won and chosen in turn on the map, as the game does.
            for (int level = 1; level < won; ++level) {
                progress.stepUnlockedLevel(progress.getLevelFileName(level));
                // After the loop the current level is the one being won, which is where the flag
                // is expected as the map comes in. For the first level the loop does not run.
                progress.setCurrentLevel(level + 1);
            }
            // The last level has no next one to unlock, so its win is recorded as the completed
            // game instead.
            if (won == GameData::getMaxLevel()) {
                progress.setGameComplete(true);
            } else {
                progress.stepUnlockedLevel(win.levelId);
            }
            pressPlayForMap(game.player());
            // Has to be read before the wait below, while the flag has not yet moved on.
            EXPECT_EQ(look(game), win.cameIn);
            game.player().wait(3000);
            EXPECT_EQ(look(game), win.rested);
            EXPECT_THAT(game.player().errors(), testing::IsEmpty());
        }
        // The first game has ended with its block, so this one starts from what was saved in the
        // folder. Only the settled map is compared here.
        Game game(options);
        pressPlayForMap(game.player());
        game.player().wait(3000);
        EXPECT_EQ(look(game), win.nextRun);
    }
}

}  // namespace
}  // namespace romp
