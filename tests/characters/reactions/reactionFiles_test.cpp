// Checks the reactions that the game ships: the lengths and seams that their callers rely on, and the frames between
// their key poses where one reaction hands over to another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <numeric>
#include <set>
#include <variant>

#include "characters/reactions/ReactionLibrary.h"
#include "support/sourceTree.h"

namespace romp {
namespace {

/// Reactions that share a length, a family and the way they loop.
struct ReactionGroup {
    // Ids as load takes them; pathOf turns them into file paths. Each .txt file in the folder has
    // to be named in some row.
    std::vector<std::string> ids;
    // The exact length, which is that of the longest track. It is also the frame from which the
    // seam is measured.
    int frames = 0;
    // Compared as it stands, so a row that leaves it empty demands that the reaction has no
    // globId. Rows of different lengths may share one, as those of "cheerBig" do.
    std::string globId{};
    /// For those that repeat: how far an angle may move from the last frame into the first of the next pass.
    std::optional<double> seamDegrees{};
    // The frame on which the next pass begins. It is above 1 where an opening is not repeated:
    // attack_native_side goes from frame 27 back to 15.
    int loopStart = 1;
};

// In degrees: the last frame and the first of the next pass are practically the same pose.
constexpr double kStill = 1;
// In degrees, for loops whose last frame is still a step away from the first. expectFits also
// compares a row's limit with this value to pass over the left hand, so a new limit for running
// needs a change there too.
constexpr double kInStride = 30;

// A row without a seam limit has its length and globId checked but not its loop. Reactions belong
// in one row only if they agree in all its values: cheer_big1_girl and cheer_big1_dufus both have
// 33 frames, but just the second has a seam to keep.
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
    // The library asks for paths below the assets folder, such as code_reactions/r_walk_girl.txt,
    // so the folder is put in front here.
    return test::readSource("assets/" + path);
}

/// One value of a part on a frame: its x, its y or its turn.
struct Channel {
    BodyPart part;
    // The turn is the default, so a bare {part} in the lists below means its rotation.
    std::optional<double> FrameRecord::*value = &FrameRecord::rot;
};

Channel yOf(BodyPart part) {
    return {part, &FrameRecord::y};
}

std::string channelName(const Channel& channel) {
    // A pointer to a member has no printable name, so it is compared with x and y, and what
    // remains is the turn.
    const char* name = channel.value == &FrameRecord::x ? ".x" : channel.value == &FrameRecord::y ? ".y" : ".rot";
    return std::string(bodyPartName(channel.part)) + name;
}

/// What a part shows on a frame: the value of that frame or of the latest earlier frame that has one.
std::optional<double> shown(const Reaction& reaction, const Channel& channel, int frame) {
    const PartTrack& track = reaction.track(channel.part);
    // A track that is shorter than the reaction holds its last pose, hence the min. Records that
    // lack this channel are passed over: with turns on frames 1 and 4 and just a y on 3, frame 3
    // shows the turn of 1, and frame 9 that of 4.
    for (int earlier = std::min(frame, track.lastFrame()); earlier >= 1; --earlier) {
        if (const FrameRecord* record = track.at(earlier); record && *record.*channel.value) {
            return *record.*channel.value;
        }
    }
    return std::nullopt;
}

/// How far apart two values are; turns the shorter way round.
double apart(const Channel& channel, double a, double b) {
    // From 170 to -170 the difference is 340, whose remainder by 360 is -20, so the two are 20
    // apart. An x or y is not periodic and keeps its plain difference.
    return channel.value == &FrameRecord::rot ? std::abs(std::remainder(a - b, 360)) : std::abs(a - b);
}

double degreesBetween(const Reaction& reaction, BodyPart part, int frameA, int frameB) {
    const Channel turn{part};
    // Both values must exist, as they are dereferenced unchecked. expectFits makes sure of a turn
    // on frame 1 before it calls this, and shown can then fall back on that one.
    return apart(turn, *shown(reaction, turn, frameA), *shown(reaction, turn, frameB));
}

void expectFits(const Reaction& reaction, const ReactionGroup& group) {
    EXPECT_EQ(reaction.frames(), group.frames);
    EXPECT_EQ(reaction.properties().globId, group.globId);
    for (BodyPart part : kBodyParts) {
        const PartTrack& track = reaction.track(part);
        // Every part needs a turn on the first frame, so that no pose from the reaction before
        // lingers. The ASSERT also leaves the function before the seam check could read a missing
        // value.
        ASSERT_TRUE(track.at(1) && track.at(1)->rot) << bodyPartName(part);
        // Nobody who runs can turn the left hand, so its wide steps do not show.
        if (group.seamDegrees && !(part == BodyPart::Arm2HandGr && group.seamDegrees == kInStride)) {
            // For attack_native_side this compares frame 27 with frame 15 and allows 30 degrees.
            // Parts with shorter tracks are measured by the pose they hold at the end.
            EXPECT_LE(degreesBetween(reaction, part, group.frames, group.loopStart), *group.seamDegrees)
                << bodyPartName(part);
        }
    }
}

TEST(ReactionFiles, EveryFileLoadsPosesEveryPartAndClosesItsLoop) {
    ReactionLibrary library(readAssetSource);
    std::set<std::string> listed;
    for (const ReactionGroup& group : kGroups) {
        for (const std::string& id : group.ids) {
            SCOPED_TRACE(id);
            // Recorded before loading and built from the same root as the folder scan below, so
            // that the two paths can be compared as strings.
            listed.insert(test::sourcePath("assets/" + ReactionLibrary::pathOf(id)));
            const ReactionResult& result = library.load(id);
            // A file that does not load ends the whole test here, while a failed expectation
            // inside expectFits lets the remaining rows run.
            ASSERT_TRUE(result.reaction) << result.error.text();
            expectFits(*result.reaction, group);
        }
    }
    // The table was checked against the files; this goes the other way and finds files that no row
    // names.
    for (const auto& entry : std::filesystem::directory_iterator(test::sourcePath("assets/code_reactions"))) {
        if (entry.path().extension() != ".txt") continue;
        EXPECT_TRUE(listed.contains(entry.path().string())) << entry.path() << " needs a row above";
    }
}

double turnOrValue(const Channel& channel, double value) {
    // Tweened turns may run past 180, as the shorter way from 170 to -170 does through 185. That
    // becomes -175 here, so that it can be held against limits written between -180 and 180.
    return channel.value == &FrameRecord::rot ? std::remainder(value, 360) : value;
}

std::vector<int> framesFrom(int first, int last) {
    // Both ends are included: framesFrom(4, 8) gives 4, 5, 6, 7, 8. A last below first - 1 would
    // turn into a huge size.
    std::vector<int> frames(static_cast<std::size_t>(last - first + 1));
    std::iota(frames.begin(), frames.end(), first);
    return frames;
}

std::vector<int> operator+(std::vector<int> frames, const std::vector<int>& more) {
    // Order and repeats are kept, because frames are paired with those of another reaction by
    // position. framesFrom(2, 13) and seven times 7 make 19 entries, which match framesFrom(1, 19)
    // one by one.
    frames.insert(frames.end(), more.begin(), more.end());
    return frames;
}

/// Each frame lies within `tolerance` of the other reaction's frame at the same place in `at` (by default the same
/// frame); with `keyedOnly` only on frames that both reactions key.
struct Against {
    // May name the promise's own reaction, which is how a loop or a return to frame 1 is stated.
    std::string_view id;
    // In degrees for a turn, in units of length for x and y. At 0 the values must be equal but for
    // rounding.
    double tolerance = 0;
    // Either empty or at least as long as the promise's frames: entry i belongs to frames[i], and
    // the index is not checked.
    std::vector<int> at{};
    // Leaves out the frames that merely hold or lack a value in one of the two, where the
    // reactions key different frames.
    bool keyedOnly = false;
};
/// Each frame lies from `low` to `high`; `reached` asks that the lowest and the highest are met.
struct Between {
    double low;
    double high;
    // The extremes are compared exactly, without the small allowance that the range itself gets.
    bool reached = false;
};
/// On the girl, whose rig stops a part at `limit`: the part goes beyond it on exactly the frames listed.
struct HeldAt {
    // The sign also gives the side: a positive limit is passed by larger turns, a negative one by
    // smaller. At -15 a turn of -16 is beyond it and one of -14 is not.
    double limit;
};

using Channels = std::vector<Channel>;

struct Promise {
    // Shown in the trace when the promise fails; nothing is derived from it.
    std::string_view says;
    std::string_view id;
    // For Against and Between these are the frames to check, and repeats are allowed, as where
    // frame 6 is held against two walk frames. For HeldAt they are the complete result and must
    // rise without repeats.
    std::vector<int> frames;
    std::variant<Against, Between, HeldAt> bound;
    Channels only{};  ///< empty: every channel the reaction has
    // Applied after `only`, so a channel named in both is left out.
    Channels except{};
};

using enum BodyPart;
// This and the lists after it must stay above kPromises, which copies them while it is
// initialised. Within one file such objects are initialised in the order of their definitions, so
// a list further down would still be empty.
const Channel kCharX{Char, &FrameRecord::x};
const Channels kLegs = {{Leg1Whole}, {Leg1BotGr}, {Leg1Foot}, {Leg2Whole}, {Leg2BotGr}, {Leg2Foot}};
const Channels kLeftLeg = {{Leg2Whole}, {Leg2BotGr}, {Leg2Foot}};
const Channels kArmsY = {yOf(Arm1Whole), yOf(Arm2Whole)};
const Channels kHands = {{Arm1HandGr}, {Arm2HandGr}};
// Made from kBodyParts, so a part added there is covered without a change here.
const Channels kTurns = [] {
    Channels turns;
    for (BodyPart part : kBodyParts)
        turns.push_back({part});
    return turns;
}();

// Takes the first list by value, so the shared constants that are joined in the table stay as they
// are.
Channels operator+(Channels channels, const Channels& more) {
    channels.insert(channels.end(), more.begin(), more.end());
    return channels;
}

// What the reactions' descriptions say of the frames between their key poses: where one reaction takes over from
// another, how far the tween into it may reach, and where the girl's rig stops her.
// clang-format off
const Promise kPromises[] = {
    // The dufus's walk and its stop.
    {"the stop starts on walk frames 1 and 3 and, from walk frame 24, on frame 1", "stop_walk_dufus", {1, 4, 1},
     Against{"walk_dufus", 0, {1, 3, 24}}, {}, {kCharX, yOf(HeadGr)}},
    {"stop frame 8 is walk frame 6", "stop_walk_dufus", {8}, Against{"walk_dufus", 0, {6}}, {},
     Channels{kCharX, yOf(HeadGr), yOf(BodyGr)} + kArmsY},
    {"but for the body and the shoulders, 1 apart", "stop_walk_dufus", {8}, Against{"walk_dufus", 1, {6}},
     Channels{yOf(BodyGr)} + kArmsY},
    {"stop frames 2 and 3 lie within 8 of walk frame 2", "stop_walk_dufus", {2, 3}, Against{"walk_dufus", 8, {2, 2}},
     {}, {kCharX}},
    {"frame 5 within 5 of walk frame 4", "stop_walk_dufus", {5}, Against{"walk_dufus", 5, {4}}, {}, {kCharX}},
    {"frame 6 within 9 of walk frames 4 and 5", "stop_walk_dufus", {6, 6}, Against{"walk_dufus", 9, {4, 5}}, {},
     {kCharX}},
    {"frame 7 within 4 of walk frame 5", "stop_walk_dufus", {7}, Against{"walk_dufus", 4, {5}}, {}, {kCharX}},
    {"a stop from walk frame 5 starts within 16", "stop_walk_dufus", {9}, Against{"walk_dufus", 16, {5}}, {}, {kCharX}},
    {"the walk's frame 24 repeats frame 1", "walk_dufus", {24}, Against{"walk_dufus", 0, {1}}},
    // The dufus's run and its stop.
    {"the run's frame 24 is frame 1 but for the legs and the left hand", "run_dufus", {24},
     Against{"run_dufus", 0, {1}}, {}, kLegs + Channels{{Arm2HandGr}}},
    {"the run's left arm swings from 33 to 36", "run_dufus", framesFrom(1, 24), Between{33, 36, true}, {{Arm2Whole}}},
    {"the stop's legs run on as the run's to frame 9", "stop_run_dufus", framesFrom(1, 9), Against{"run_dufus"}, kLegs},
    {"its figure bobs as the run's to frame 18", "stop_run_dufus", framesFrom(1, 18), Against{"run_dufus"},
     {yOf(Char)}},
    {"its body as the run's to frame 12", "stop_run_dufus", framesFrom(1, 12), Against{"run_dufus"}, {yOf(BodyGr)}},
    {"frames 1 to 3 are the run's but for the shoulders and the left hand", "stop_run_dufus", {1, 2, 3},
     Against{"run_dufus"}, {}, kArmsY + Channels{kCharX, {Arm2HandGr}}},
    {"whose left hand lies 1 apart", "stop_run_dufus", {1, 2, 3}, Against{"run_dufus", 1}, {{Arm2HandGr}}},
    {"a stop from run frame 4 starts within 6 but for the shoulders", "stop_run_dufus", {4}, Against{"run_dufus", 6},
     {}, kArmsY + Channels{kCharX}},
    {"from run frame 5 within 14", "stop_run_dufus", {5}, Against{"run_dufus", 14}, {}, kArmsY + Channels{kCharX}},
    {"a run from stop frames 4 to 8 starts with the hands within 22", "run_dufus", framesFrom(4, 8),
     Against{"stop_run_dufus", 22}, kHands},
    // The dufus's jump, slip and crash.
    {"the jump's first step is the run's within 1, but for the shoulders", "jump_dufus", {1, 2, 3},
     Against{"run_dufus", 1}, {}, kArmsY + Channels{kCharX}},
    {"its legs keep the run's stride to frame 12", "jump_dufus", framesFrom(4, 12), Against{"run_dufus", 1}, kLegs},
    {"the shoulders drop by at most 50 when it takes over from the run", "jump_dufus",
     framesFrom(2, 13) + std::vector<int>(7, 7), Against{"run_dufus", 50, framesFrom(1, 19)}, kArmsY},
    {"the jump ends on frame 1 but for the legs", "jump_dufus", {30}, Against{"jump_dufus", 0, {1}}, {},
     kLegs + Channels{kCharX}},
    {"whose legs end within 8 of the run's last frame", "jump_dufus", {30}, Against{"run_dufus", 8, {24}}, kLegs},
    {"the crash starts with the run's turns within 2", "crash_dufus", framesFrom(1, 6), Against{"run_dufus", 2},
     kTurns},
    {"the slip with the walk's within 2", "slip_dufus", {1, 2, 3}, Against{"walk_dufus", 2}, kTurns},
    // The captain's binocular and the laughs.
    {"putting the binocular away tweens at most 1.9 from any frame of the look", "binocular_captain",
     framesFrom(15, 40), Against{"binocular_captain", 1.9, std::vector<int>(26, 40)}},
    {"the look loops with a tween of at most 0.2", "binocular_captain", {40}, Against{"binocular_captain", 0.2, {15}}},
    {"the girl's laugh lies within 1 of the captain's", "laugh_girl", framesFrom(1, 47),
     Against{"laugh_captain", 1, {}, true}, {{BodyGr}, {HeadNeckGr}, {HeadGr}, {Arm2Whole}, {Arm2BotGr}, {Arm2HandGr}}},
    {"and bounces as his", "laugh_girl", framesFrom(1, 47), Against{"laugh_captain", 0, {}, true}, {yOf(BodyGr)}},
    // The captain's walk and stops.
    {"the captain's stop starts on the walk's frame 1", "stop_walk_captain", {1}, Against{"walk_captain"}},
    {"his walk's frame 24 repeats frame 1 above the legs and in the left foot", "walk_captain", {24},
     Against{"walk_captain", 0, {1}}, {}, {{Leg1Whole}, {Leg1BotGr}, {Leg1Foot}, {Leg2Whole}, {Leg2BotGr}}},
    {"his stops from walk frames 1 to 5 land within 34 of the walk's next pose", "stop_walk_captain", {3, 3, 4, 6, 9},
     Against{"walk_captain", 34, {2, 3, 4, 5, 6}}, {}, {kCharX}},
    {"and from run frames 1 to 7 within 34 of the run's", "stop_run_captain", {1, 3, 3, 4, 5, 8, 9},
     Against{"run_captain", 34, {2, 3, 4, 5, 6, 7, 8}}, {}, {kCharX}},
    {"his stop from a run follows its first six frames within 5", "stop_run_captain", framesFrom(1, 6),
     Against{"run_captain", 5}, {}, kLeftLeg + Channels{kCharX}},
    {"and within 17 in the left leg", "stop_run_captain", framesFrom(1, 6), Against{"run_captain", 17}, kLeftLeg},
    {"his stop from a walk ends within 1 of his idle", "stop_walk_captain", {24}, Against{"idle1_side_captain", 1, {1}},
     {}, {kCharX}},
    // The captain's fright and shrug, and where the girl's rig stops them.
    {"the scream up folds the left arm to -99 again", "scream_up_captain", {24}, Between{-99.5, -98.5}, {{Arm2Whole}}},
    {"the shrug holds the left forearm at 144 to 145", "shoulders_up_side_captain", framesFrom(11, 18),
     Between{144, 145}, {{Arm2BotGr}}},
    {"and the shoulders up from -36 to -32", "shoulders_up_side_captain", framesFrom(11, 18), Between{-36, -32},
     {yOf(BodyGr)}},
    {"scared: the girl's body is held at -15", "scared_captain", {7, 8, 9}, HeldAt{-15}, {{BodyGr}}},
    {"scared: her head at 10", "scared_captain", framesFrom(10, 16), HeldAt{10}, {{HeadGr}}},
    {"scream: her body at 15", "scream_captain", framesFrom(6, 11) + framesFrom(18, 22), HeldAt{15}, {{BodyGr}}},
    {"scream: her head at 10", "scream_captain", framesFrom(9, 14) + framesFrom(17, 21), HeldAt{10}, {{HeadGr}}},
    {"scream: her head at -10", "scream_captain", framesFrom(5, 6) + framesFrom(34, 66), HeldAt{-10}, {{HeadGr}}},
    {"scream up: her body at -15", "scream_up_captain", framesFrom(4, 20), HeldAt{-15}, {{BodyGr}}},
    {"scream up: her head at -10", "scream_up_captain", framesFrom(4, 27), HeldAt{-10}, {{HeadGr}}},
};
// clang-format on

Channels channelsOf(const Reaction& reaction, const Promise& promise) {
    Channels channels;
    for (BodyPart part : kBodyParts) {
        for (auto value : {&FrameRecord::x, &FrameRecord::y, &FrameRecord::rot}) {
            const Channel channel{part, value};
            // Part and value must both match, so leaving out the y of a shoulder keeps its turn in
            // the comparison.
            const auto is = [&](const Channel& other) { return other.part == part && other.value == value; };
            if (!promise.only.empty() && std::ranges::none_of(promise.only, is)) continue;
            // Asked on the last frame, shown looks back through the whole track, so an empty
            // answer means that the reaction never gives this channel a value. Such a channel is
            // dropped silently, even if `only` names it.
            if (std::ranges::any_of(promise.except, is) || !shown(reaction, channel, reaction.frames())) continue;
            channels.push_back(channel);
        }
    }
    return channels;
}

void expectKept(ReactionLibrary& library, const Promise& promise) {
    SCOPED_TRACE(std::string(promise.id) + ": " + std::string(promise.says));
    const std::shared_ptr<const Reaction> reaction = library.load(std::string(promise.id)).reaction;
    ASSERT_TRUE(reaction);
    const Channels channels = channelsOf(*reaction, promise);
    // Without this, a promise whose channels were all filtered out would pass without a single
    // comparison.
    ASSERT_FALSE(channels.empty());
    for (const Channel& channel : channels) {
        // The dereference relies on two rules: channelsOf keeps only channels that have a value,
        // and the library refuses a track that does not start on frame 1. So any frame from 1 on
        // shows something.
        const auto value = [&](int frame) { return *shown(*reaction, channel, frame); };
        if (const auto* against = std::get_if<Against>(&promise.bound)) {
            // When the promise names its own reaction, this loads the same id again and the frames
            // are compared within it.
            const std::shared_ptr<const Reaction> other = library.load(std::string(against->id)).reaction;
            ASSERT_TRUE(other);
            for (std::size_t i = 0; i < promise.frames.size(); ++i) {
                const int frame = promise.frames[i];
                // With `at` empty the two run side by side. Otherwise the position decides: the
                // dufus's stop on frames 1, 4, 1 meets walk frames 1, 3, 24.
                const int otherFrame = against->at.empty() ? frame : against->at[i];
                const auto keyed = [&](const Reaction& r, int f) {
                    const FrameRecord* record = r.track(channel.part).at(f);
                    // shown would hand back an earlier value here, so the record of this very
                    // frame is asked, and for this channel in particular.
                    return record && *record.*channel.value;
                };
                if (against->keyedOnly && !(keyed(*reaction, frame) && keyed(*other, otherFrame))) continue;
                const std::optional<double> theirs = shown(*other, channel, otherFrame);
                // The other reaction may have no such channel at all, and then there is nothing to
                // compare it with.
                if (!theirs) continue;
                // The 1e-9 absorbs the rounding of tweened values, without which a tolerance of 0
                // could fail on equal poses.
                EXPECT_LE(apart(channel, value(frame), *theirs), against->tolerance + 1e-9)
                    << channelName(channel) << " on frame " << frame << ": " << value(frame) << " against " << *theirs
                    << " on frame " << otherFrame << " of " << against->id;
            }
        } else if (const auto* between = std::get_if<Between>(&promise.bound)) {
            // Each starts at the far end of the number range, so that the first frame replaces
            // both.
            double lowest = std::numeric_limits<double>::max();
            double highest = std::numeric_limits<double>::lowest();
            for (int frame : promise.frames) {
                // Brought into -180 to 180 first, since the bounds are written that way: a tweened
                // 261 would count as -99.
                const double v = turnOrValue(channel, value(frame));
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
                EXPECT_TRUE(v >= between->low - 1e-9 && v <= between->high + 1e-9)
                    << channelName(channel) << " on frame " << frame << ": " << v;
            }
            if (between->reached) {
                // Staying inside is not enough here: the run's left arm must actually touch 33 and
                // 36. With several channels, each has to reach both ends by itself.
                EXPECT_EQ(std::pair(lowest, highest), std::pair(between->low, between->high)) << channelName(channel);
            }
        } else {
            const double limit = std::get<HeldAt>(promise.bound).limit;
            std::vector<int> held;
            // Walks through the whole reaction and not just the promised frames, so a frame that
            // newly passes the limit is found as well as one that no longer does.
            for (int frame = 1; frame <= reaction->frames(); ++frame) {
                const double v = turnOrValue(channel, value(frame));
                // A turn exactly on the limit does not count, as the rig takes nothing away from
                // it.
                if (limit > 0 ? v > limit : v < limit) held.push_back(frame);
            }
            EXPECT_EQ(held, promise.frames) << channelName(channel);
        }
    }
}

TEST(ReactionFiles, TheFramesBetweenKeyPosesKeepWhatTheirHandOversAndTweensPromise) {
    // One library serves all the promises, so reactions named in several rows come from the same
    // place. A promise that cannot be checked ends its own expectKept, and the loop goes on with
    // the next.
    ReactionLibrary library(readAssetSource);
    for (const Promise& promise : kPromises)
        expectKept(library, promise);
}

}  // namespace
}  // namespace romp
