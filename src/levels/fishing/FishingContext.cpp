/*
 * Fills the state that the level's things share and gives them a few small helpers. The
 * constructor takes the screen and the random source from the level context, loads the sheets and
 * registers the sounds under the ids that the other classes play them by. The helpers then read
 * that state: the odds come from the shared random source, the timers from the runtime, and the
 * paths from the level's folder.
 */
#include "levels/fishing/FishingContext.h"

#include "game/HelpHand.h"
#include "platform/Runtime.h"
#include "platform/display/Mask.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"

namespace romp::fishing {
namespace {

/// On the rod, in the fishing view.
constexpr Point kHintStart{1450, 900};
/// The side of the white square in "mask_120.jpg".
constexpr double kMaskSquare = 95;

// The file names are relative to the "mySounds/" folder that the constructor passes along with
// this table.
SoundsInit fishingSounds() {
    return {
        {.id = "back_song", .fileName = "fishing_song.mp3", .noEcho = true, .isStream = true},
        {.id = "anchor_splashIn", .fileName = "anchor.mp3", .noEcho = true},
        {.id = "hook_splashIn", .fileName = "hook_in.mp3"},
        {.id = "hook_noCatch", .fileName = "hook_empty.mp3", .noEcho = true},
        {.id = "hook_splashOut", .fileName = "hook_out.mp3"},
        {.id = "bottle_splashOut", .fileName = "bottle_out.mp3", .noEcho = true},
        {.id = "fish_on_deck", .fileName = "fish_onboat.mp3", .noEcho = true},
        {.id = "map_unroll", .fileName = "map_unroll.mp3", .noEcho = true},
        {.id = "dufus_excited", .fileName = "excitement.mp3", .noEcho = true},
        {.id = "chain_down", .fileName = "chain_down.mp3", .noEcho = true},
        {.id = "girl_open_mouth", .fileName = "girl_opensmap.mp3", .noEcho = true},
        {.id = "pull_rope", .fileName = "pull_rope.mp3", .noEcho = true},
    };
}

}  // namespace

FishingContext::FishingContext(LevelContext& level)
    : level(level),
      screen(level.toolkit.screen),
      random(level.runtime.random()),
      mainSheet(level.runtime, "s_fishing_main_sprite"),
      wavesSheet(level.runtime, "s_fishing_waves_sprite"),
      rodSheet(level.runtime, "s_fishing_kalami_sprite"),
      propsSheet(level.runtime, "s_flag_and_more"),
      soundsTable(level.toolkit.sounds, resource("mySounds/"), fishingSounds()) {}

// Setting the state is what opens the rod for a cast; the hint only shows the gesture, an upward
// swipe.
void FishingContext::inviteCast(double hintIntervalMs, bool firstDelayAsNormal) {
    fishingState = FishingState::Fishing;
    castHint = level.helpHand.startHelp({.x = kHintStart.x,
                                         .y = kHintStart.y,
                                         .type = HelpType::Swipe,
                                         .subType = HelpDirection::Up,
                                         .firstDelayAsNormal = firstDelayAsNormal,
                                         .delay = hintIntervalMs,
                                         .group = level.levelGr.get()});
}

// Counts on upTo drawing from 1 up to and including the total: oneIn(4) then holds for a quarter
// of the draws.
bool FishingContext::oneIn(int total) const {
    return random.upTo(total) == 1;
}

Timer FishingContext::after(double delayMs, Callback callback) const {
    return level.runtime.timers().after(delayMs, std::move(callback));
}

std::string resource(std::string_view fileName) {
    return (common::levelsDir + "fishing/").append(fileName);
}

void clipTo(DisplayObject& object, Size size) {
    object.setMask(std::make_shared<Mask>(object.runtime(), resource("mask_120.jpg")));
    // The scale is measured against the white square, not the whole picture, so a width of 190
    // gives 190 / 95 = 2.
    object.maskScaleX = size.width / kMaskSquare;
    object.maskScaleY = size.height / kMaskSquare;
}

}  // namespace romp::fishing
