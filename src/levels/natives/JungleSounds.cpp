/*
 * Loads the level's sounds and keeps a forest sound going that changes by itself. `startForest`
 * sets a timer, and `nextForestSound` fades the last sound out, brings a random one in and sets
 * the timer again, so the chain runs on without outside calls. One timer member holds whichever
 * turn is due next.
 */
#include "levels/natives/JungleSounds.h"

#include "levels/natives/layout.h"
#include "platform/Runtime.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"

namespace romp::natives {
namespace {

constexpr double kForestFirstMs = 500;
constexpr double kForestFadeMs = 3000;
// Even the shortest turn, 5000 ms, is longer than the 3000 ms fade, so a sound has come in fully
// before it is faded out.
constexpr int kForestShortestMs = 5000;
constexpr int kForestLongestMs = 10000;

// Without a file name the id names the file: `totem_open` loads totem_open.mp3.
SoundInit single(std::string id, std::string fileName = {}) {
    return {.id = id, .fileName = fileName.empty() ? id + ".mp3" : fileName, .noEcho = true};
}

SoundInit echoed(std::string id, std::string fileName = {}) {
    return {.id = id, .fileName = fileName.empty() ? id + ".mp3" : fileName};
}

}  // namespace

JungleSounds::JungleSounds(LevelContext& level)
    : SoundsTable(level.toolkit.sounds),
      runtime_(level.runtime),
      gameData_(level.gameData),
      randTableForestSounds_(level.runtime, {"forest_1", "forest_2", "forest_3", "forest_4", "forest_5"}) {
    SoundsInit own{single("back_song", "forest_song.mp3"),
                   single("statue_song", "forest_song2.mp3"),
                   echoed("totem_piece_pick"),
                   echoed("totem_piece_placed"),
                   single("gem_placed", "gem_inhole.mp3"),
                   single("totem_open"),
                   echoed("chase_song"),
                   echoed("natives_chase"),
                   echoed("granny_chase"),
                   echoed("beating_funny"),
                   echoed("flying_object1", "flying_object_1.mp3"),
                   echoed("flying_object2", "flying_object_2.mp3")};
    // The ids come from the random table itself, so whatever it can draw has been loaded.
    for (const std::string& id : randTableForestSounds_.myInit())
        own.push_back(single(id));
    loadSounds(kLevelDir + "mySounds/", own);
    loadSounds(common::soundsCommonDir,
               {single("chest_out"), single("chest_open"), single("gem_out", "won_object_pops.mp3")});
}

void JungleSounds::playSong() {
    if (gameData_.getMusicEnabled()) playSound("back_song", {.loops = PlayParams::kForever});
}

void JungleSounds::startForest() {
    forestTimer_ = runtime_.timers().after(kForestFirstMs, [this] { nextForestSound(); });
}

void JungleSounds::stopLastForestSound() {
    // Nothing has been drawn in the first 500 ms, so there may be no last sound.
    const auto& last = randTableForestSounds_.prevValue();
    if (last && isSoundPlaying(*last)) stopSound(*last);
}

void JungleSounds::nextForestSound() {
    // Must come before the draw below, after which `prevValue` names the new sound. On the first
    // turn there is nothing to fade.
    if (const auto& previous = randTableForestSounds_.prevValue()) stopSound(*previous, {.fadeOut = kForestFadeMs});
    playSound(randTableForestSounds_.giveRandomValue(), {.loops = PlayParams::kForever, .fadeIn = kForestFadeMs});
    forestTimer_ = runtime_.timers().after(runtime_.random().between(kForestShortestMs, kForestLongestMs),
                                           [this] { nextForestSound(); });
}

}  // namespace romp::natives
