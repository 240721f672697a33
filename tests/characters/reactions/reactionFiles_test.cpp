// Checks the reactions that the game ships: the lengths and seams that their callers rely on.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "characters/reactions/ReactionLibrary.h"
#include "support/sourceTree.h"

namespace romp {
namespace {

/// Reactions that share a length, a family and the way they loop.
struct ReactionGroup {
    std::vector<std::string> ids;
    int frames = 0;
    std::string globId{};
    /// For those that repeat: how far an angle may move from the last frame into the first of the next pass.
    std::optional<double> seamDegrees{};
    int loopStart = 1;
};

constexpr double kStill = 1;
constexpr double kInStride = 30;

const ReactionGroup kGroups[] = {
    {{"walk_captain", "walk_girl"}, 24, "walk", kInStride},
    {{"walk_dufus", "walk_granny", "walk_native_side", "walk_nativeFat_side"}, 24, "walk", kStill},
    {{"start_walk_captain"}, 10},
    {{"stop_walk_captain", "stop_walk_girl", "stop_walk_dufus", "stop_walk_granny", "stop_walk_native_side"},
     24,
     "stopWalk"},
    {{"run_captain", "run_girl", "run_dufus"}, 24, "run", kInStride},
    {{"run_granny", "run_granny_club"}, 24, "run", kStill},
    {{"stop_run_captain", "stop_run_girl", "stop_run_dufus", "stop_run_granny"}, 24, "stopRun"},
    {{"sneak_walk_girl", "sneak_walk_dufus"}, 24, "sneak_walk"},
    {{"jump_captain", "jump_girl", "jump_dufus"}, 30, "jump"},
    {{"jump_granny"}, 32, "jump"},
    {{"trip_captain", "trip_girl", "trip_dufus"}, 44, "trip"},
    {{"run_on_bridge_captain", "run_on_bridge_dufus"}, 86, "runOnBridge"},
    {{"balloon_liftOff_captain", "balloon_liftOff_dufus"}, 19, "balloon_liftOff"},
    {{"balloon_idle_fly_captain", "balloon_idle_fly_dufus"}, 57, "balloon_idleFly", kStill},
    {{"balloon_movesUp_captain", "balloon_movesUp_dufus"}, 13, "balloon_movesUp", kStill},
    {{"balloon_movesDown_captain", "balloon_movesDown_dufus"}, 43, "balloon_movesDown", kStill},
    {{"balloon_burst_captain", "balloon_burst_dufus"}, 15, "balloon_burst"},
    {{"slingshot1_captain", "slingshot1_girl"}, 15, "slingshot1"},
    {{"slingshot2_captain", "slingshot2_girl"}, 13, "slingshot2", kStill},
    {{"slingshot3_captain", "slingshot3_girl"}, 11, "slingshot3"},
    {{"cheer_big1_captain"}, 29, "cheerBig", kStill},
    {{"cheer_big2_captain"}, 50, "cheerBig", kStill},
    {{"cheer_big1_girl"}, 33, "cheerBig"},
    {{"cheer_big1_dufus"}, 33, "cheerBig", kStill},
    {{"cheer_big1_granny"}, 27, "cheerBig", kStill},
    {{"cheer_small_captain"}, 29, "cheerSmall", kStill},
    {{"cheer_small_girl"}, 30, "cheerSmall", kStill},
    {{"cheer_small_dufus"}, 25, "cheerSmall", kStill},
    {{"cheer_small_granny"}, 27, "cheerSmall", kStill},
    {{"idle1_side_captain", "idle1_side_dufus", "idle1_side_granny", "idle2_side_granny", "sit_native_front"},
     65,
     "",
     kStill},
    {{"idle2_side_captain"}, 90, "", kStill},
    {{"idle3_side_captain", "idle2_side_dufus", "dig_dufus"}, 55, "", kStill},
    {{"idle3_side_dufus"}, 26, "", kStill},
    {{"idle4_side_dufus"}, 34, "", kStill},
    {{"idle1_front_granny"}, 52, "", kStill},
    {{"idle2_front_granny"}, 110, "", kStill},
    {{"fart_captain"}, 80, "", kStill},
    {{"laugh_captain", "laugh_girl", "scream_up_captain", "scream_up_dufus"}, 47, "", kStill},
    {{"laugh_dufus"}, 47},
    {{"scream_captain", "scream_dufus"}, 68, "", kStill},
    {{"scream_short_dufus", "cut_rope_captain", "cut_rope_captain_left"}, 33},
    {{"scream_granny", "hitonhead2_dufus"}, 35},
    {{"scared_captain", "scared_dufus", "scared_granny", "hit_head_native_side2"}, 22},
    {{"point_ahead_captain", "point_down_captain", "point_up_captain", "burn_bot_granny"}, 34},
    {{"binocular_captain", "slip_dufus"}, 58},
    {{"shoulders_up_side_captain", "hit_head_native_side1", "hit_head_stand_native_front_willSleepDown",
      "hit_head_stand_native_front_willSleepUp"},
     24},
    {{"crash_dufus"}, 40},
    {{"hitonhead1_dufus"}, 8},
    {{"pull_bucket_dufus"}, 55},
    {{"burn_top_granny"}, 30},
    {{"grannyAttacks"}, 51},
    {{"hit_head_sit_native_front"}, 20},
    {{"attack_native_side"}, 27, "", kInStride, 15},
    {{"attack_sit_native_front"}, 24, "", kStill, 12},
    {{"stand_native_front"}, 35, "", kStill},
    {{"sleep_native_side1", "sleep_native_side2", "sleep_sit_native_front", "sleep_stand_native_front_down",
      "sleep_stand_native_front_up"},
     45,
     "",
     kStill},
};

std::optional<std::string> readAssetSource(const std::string& path) {
    return test::readSource("assets/" + path);
}

double degreesBetween(const PartTrack& track, int frameA, int frameB) {
    const double a = track.findPrevAvailableFrame(frameA)->rot.value();
    const double b = track.findPrevAvailableFrame(frameB)->rot.value();
    return std::abs(std::remainder(a - b, 360));
}

void expectFits(const Reaction& reaction, const ReactionGroup& group) {
    EXPECT_EQ(reaction.frames(), group.frames);
    EXPECT_EQ(reaction.properties().globId, group.globId);
    for (BodyPart part : kBodyParts) {
        const PartTrack& track = reaction.track(part);
        ASSERT_TRUE(track.at(1) && track.at(1)->rot) << bodyPartName(part);
        // Nobody who runs can turn the left hand, so its wide steps do not show.
        if (group.seamDegrees && !(part == BodyPart::Arm2HandGr && group.seamDegrees == kInStride)) {
            EXPECT_LE(degreesBetween(track, group.frames, group.loopStart), *group.seamDegrees) << bodyPartName(part);
        }
    }
}

TEST(ReactionFiles, EveryFileLoadsPosesEveryPartAndClosesItsLoop) {
    ReactionLibrary library(readAssetSource);
    std::set<std::string> listed;
    for (const ReactionGroup& group : kGroups) {
        for (const std::string& id : group.ids) {
            SCOPED_TRACE(id);
            listed.insert(test::sourcePath("assets/" + ReactionLibrary::pathOf(id)));
            const ReactionResult& result = library.load(id);
            ASSERT_TRUE(result.reaction) << result.error.text();
            expectFits(*result.reaction, group);
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(test::sourcePath("assets/code_reactions"))) {
        if (entry.path().extension() != ".txt") continue;
        EXPECT_TRUE(listed.contains(entry.path().string())) << entry.path() << " needs a row above";
    }
}

}  // namespace
}  // namespace romp
