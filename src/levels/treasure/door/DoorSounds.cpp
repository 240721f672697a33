/*
 * Fills the sound table that the door's classes share and plays the two kinds of sound that need
 * more than an id. The constructor asks for every file before it returns, so the play methods can
 * follow in any order. A note reports its end through a callback that runs at most once.
 */
#include "levels/treasure/door/DoorSounds.h"

#include <utility>

#include "levels/treasure/layout.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"

namespace romp::treasure {
namespace {

SoundInit echoed(std::string id, std::string fileName) {
    return {.id = std::move(id), .fileName = std::move(fileName)};
}

SoundInit single(std::string id, std::string fileName) {
    return {.id = std::move(id), .fileName = std::move(fileName), .noEcho = true};
}

}  // namespace

DoorSounds::DoorSounds(LevelContext& level) : SoundsTable(level.toolkit.sounds), gameData_(level.gameData) {
    SoundsInit own{echoed("back_effects", "back_effects.mp3"),
                   echoed("skull_rotate_s", "skull_short_rotate.mp3"),
                   echoed("skull_rotate_l", "skull_long_rotate.mp3"),
                   echoed("lock_shake", "lock_shake.mp3"),
                   echoed("lock_unlock", "lock_unlock.mp3"),
                   echoed("tap_error", "tap_error.mp3"),
                   echoed("lock_down", "lock_onground.mp3"),
                   echoed("gem_pick", "gem_pick.mp3"),
                   single("gate_opens", "gate_up.mp3"),
                   single("final_theme", "heroic_music.mp3")};
    // Gems count from one, so gem 3 loads note_3.mp3 under the id note_3, which noteOf also gives
    // to whoever plays it.
    for (int gem = 1; gem <= kGemCount; ++gem)
        own.push_back(echoed(noteOf(gem), noteOf(gem) + ".mp3"));
    loadSounds(kDoorDir + "mySounds/", own);
    loadSounds(common::soundsCommonDir,
               {single("won_obj_out", "won_object_pops.mp3"), single("chest_out", "chest_out.mp3"),
                single("chest_open", "chest_open.mp3"), single("lock_error", "error_locks_shake.mp3")});
}

// The music setting is read at the call, so a later change of it neither starts nor stops the loop
// here.
void DoorSounds::playAir() {
    if (gameData_.getMusicEnabled()) playSound("back_effects", {.loops = PlayParams::kForever});
}

void DoorSounds::playNote(int gem, Callback onEnd) {
    // A note that is cut short, or never starts for want of a sound device, ends at once: a gem that waited for it
    // would never become tappable, and the door could not be opened.
    const auto once = std::make_shared<Callback>(std::move(onEnd));
    // Both callbacks and the failed start share one stored onEnd. The exchange empties it before
    // the call, so a second ending cannot run it again.
    const auto end = [once] { call(std::exchange(*once, {})); };
    const ChannelInfo channel = playSound(noteOf(gem), {.onCompleteFunc = end, .onForceStopFunc = end});
    if (!channel) end();
}

}  // namespace romp::treasure
