/*
 * Holds the fixed tables behind the choice of reactions: the ids that belong to each character
 * type, and the weighted idles that each type draws from. `mayPlay` looks an id up in the first
 * set, with the captain's list as common stock, while `defaultIdle` takes the first entry of an
 * idle table. The tables are constants that last as long as the program, so the spans and views
 * handed out stay valid.
 */
#include "characters/animation/registry.h"

#include <algorithm>

namespace romp {
namespace {

// clang-format off
constexpr std::string_view kCaptainIds[] = {
    "idle1_side_captain", "idle2_side_captain", "idle3_side_captain", "fart_captain", "walk_captain", "run_captain",
    "stop_run_captain", "scared_captain", "shoulders_up_side_captain", "start_walk_captain", "stop_walk_captain",
    "cut_rope_captain", "cut_rope_captain_left", "jump_captain", "trip_captain", "slingshot1_captain",
    "slingshot2_captain", "slingshot3_captain", "binocular_captain", "laugh_captain", "point_ahead_captain",
    "point_down_captain", "point_up_captain", "scream_captain", "scream_up_captain", "run_on_bridge_captain",
    "balloon_liftOff_captain", "balloon_idle_fly_captain", "balloon_movesDown_captain", "balloon_movesUp_captain",
    "balloon_burst_captain", "cheer_big1_captain", "cheer_big2_captain", "cheer_small_captain",
};
constexpr std::string_view kDufusIds[] = {
    "idle1_side_dufus", "idle2_side_dufus", "idle3_side_dufus", "idle4_side_dufus", "run_dufus", "stop_run_dufus",
    "stop_walk_dufus", "walk_dufus", "crash_dufus", "dig_dufus", "trip_dufus", "jump_dufus", "pull_bucket_dufus",
    "slip_dufus", "hitonhead1_dufus", "hitonhead2_dufus", "run_on_bridge_dufus", "balloon_liftOff_dufus",
    "balloon_idle_fly_dufus", "balloon_movesDown_dufus", "balloon_movesUp_dufus", "balloon_burst_dufus",
    "scream_dufus", "scream_short_dufus", "scream_up_dufus", "scared_dufus", "cheer_big1_dufus", "cheer_small_dufus",
    "laugh_dufus", "sneak_walk_dufus",
};
// No idles stand here: the girl borrows the captain's, which `mayPlay` admits for her.
constexpr std::string_view kGirlIds[] = {
    "walk_girl", "run_girl", "stop_run_girl", "stop_walk_girl", "trip_girl", "jump_girl", "slingshot1_girl",
    "slingshot2_girl", "slingshot3_girl", "cheer_big1_girl", "cheer_small_girl", "laugh_girl", "sneak_walk_girl",
};
// Ids follow no strict pattern, as `grannyAttacks` shows, so an id belongs to a type by being
// listed and not by its ending.
constexpr std::string_view kGrannyIds[] = {
    "walk_granny", "run_granny", "run_granny_club", "jump_granny", "stop_run_granny", "stop_walk_granny",
    "idle1_side_granny", "idle2_side_granny", "burn_bot_granny", "burn_top_granny", "idle1_front_granny",
    "idle2_front_granny", "cheer_big1_granny", "cheer_small_granny", "scared_granny", "scream_granny",
    "grannyAttacks",
};
constexpr std::string_view kNativeSideIds[] = {
    "walk_native_side", "walk_nativeFat_side", "attack_native_side", "hit_head_native_side1", "hit_head_native_side2",
    "sleep_native_side1", "sleep_native_side2", "stop_walk_native_side",
};
constexpr std::string_view kNativeFrontIds[] = {
    "sit_native_front", "hit_head_stand_native_front_willSleepDown", "hit_head_stand_native_front_willSleepUp",
    "hit_head_sit_native_front", "stand_native_front", "attack_sit_native_front", "sleep_sit_native_front",
    "sleep_stand_native_front_down", "sleep_stand_native_front_up",
};
// clang-format on

constexpr IdleAnim kCaptainIdles[] = {
    {"idle1_side_captain", 12}, {"idle2_side_captain", 3}, {kScratchIdle, 3}, {kFartIdle, 1}};
// The first entry is also what `defaultIdle` returns, so reordering a table changes the
// substitute. A weight counts against the sum: here the first idle has 6 chances in 9.
constexpr IdleAnim kDufusIdles[] = {
    {"idle1_side_dufus", 6}, {"idle2_side_dufus", 1}, {"idle3_side_dufus", 1}, {"idle4_side_dufus", 1}};
constexpr IdleAnim kGirlIdles[] = {{"idle1_side_captain", 6}, {kScratchIdle, 1}};
constexpr IdleAnim kGrannyIdles[] = {{"idle1_side_granny", 1}, {"idle2_side_granny", 1}};
constexpr IdleAnim kGrannyFrontIdles[] = {{"idle1_front_granny", 3}, {"idle2_front_granny", 1}};
// The captain's table without the fart idle, so the weights add up to 18.
constexpr IdleAnim kNativeIdles[] = {{"idle1_side_captain", 12}, {"idle2_side_captain", 3}, {kScratchIdle, 3}};

// Compares whole ids, upper and lower case included: `balloon_liftoff_captain` would not be found.
bool isListed(CharacterType type, std::string_view id) {
    const auto ids = reactionIdsOf(type);
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// Without a `default` the compiler can warn when a new type has no case. A value outside the enum
// falls through to an empty span, in which `isListed` finds nothing.
std::span<const std::string_view> reactionIdsOf(CharacterType type) {
    switch (type) {
        case CharacterType::Captain: return kCaptainIds;
        case CharacterType::Dufus: return kDufusIds;
        case CharacterType::Girl: return kGirlIds;
        case CharacterType::Granny: return kGrannyIds;
        case CharacterType::NativeSide: return kNativeSideIds;
        case CharacterType::NativeFront: return kNativeFrontIds;
    }
    return {};
}

// For the girl, `run_girl` is found in her own list and `dig_captain` in neither, while
// `scream_captain` passes through the second lookup.
bool mayPlay(CharacterType type, std::string_view id) {
    return isListed(type, id) || isListed(CharacterType::Captain, id);
}

std::span<const IdleAnim> idleTable(CharacterType type, Side side) {
    // The side is decided before the type: a front posture other than the granny's gets an empty
    // table, which leaves `drawIdle` only the custom idles. The empty span is spelled out because
    // a bare `{}` cannot stand in a conditional expression.
    if (side == Side::Front) return type == CharacterType::Granny ? kGrannyFrontIdles : std::span<const IdleAnim>();
    switch (type) {
        case CharacterType::Captain: return kCaptainIdles;
        case CharacterType::Dufus: return kDufusIdles;
        case CharacterType::Girl: return kGirlIdles;
        case CharacterType::Granny: return kGrannyIdles;
        // Serves both native types, and would silently serve a type added later too.
        default: return kNativeIdles;
    }
}

std::string_view defaultIdle(CharacterType type) {
    // `front()` needs a table that is not empty, and with `Side::Right` each type has one. A front
    // native thus gets `idle1_side_captain`, although its front table is empty.
    return idleTable(type, Side::Right).front().id;
}

}  // namespace romp
