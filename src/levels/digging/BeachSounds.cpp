/*
 * Loads the level's own sounds and some common ones in the constructor, then plays the song and
 * the puzzle tunes by id. Both heed the music setting, which is read at the moment of playing. The
 * tune in `lastPuzzleSound_` is the one that keeps a new tune from starting and that can be faded
 * out.
 */
#include "levels/digging/BeachSounds.h"

#include "levels/digging/layout.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"

namespace romp::digging {
namespace {

constexpr double kTuneFadeOutMs = 400;

// Without a file name the id supplies it, so "rope_cut" loads rope_cut.mp3.
SoundInit single(std::string id, std::string fileName = {}) {
    return {.id = id, .fileName = fileName.empty() ? id + ".mp3" : fileName, .noEcho = true};
}

}  // namespace

BeachSounds::BeachSounds(LevelContext& level)
    : SoundsTable(level.toolkit.sounds),
      gameData_(level.gameData),
      randTablePuzzleShort_(level.runtime, {"puzzle_short1", "puzzle_short2", "puzzle_short3"}),
      randTablePuzzleLong_(level.runtime, {"puzzle_long1", "puzzle_long2"}) {
    SoundsInit own{single("ambient_sounds", "beach_song.mp3"),
                   single("chest_unlock"),
                   single("barrel_lands", "barrel_hit.mp3"),
                   single("sword_handle_placed"),
                   single("rope_cut"),
                   single("rock_solved"),
                   {"crab_walk", "crab_walk.mp3"},
                   {"rock_rotate", "rock_rotate.mp3"},
                   {"coco_inHole", "coco_hole.mp3"}};
    // The ids come from the tables themselves, so a tune added to either is loaded too, provided
    // that its file is named after it.
    for (const RandomTable<>* tunes : {&randTablePuzzleShort_, &randTablePuzzleLong_}) {
        for (const std::string& id : tunes->myInit())
            own.push_back(single(id));
    }
    loadSounds(kLevelDir + "mySounds/", own);
    loadSounds(common::soundsCommonDir,
               {single("won_obj_out", "won_object_pops.mp3"), single("coco_ground"), single("chest_out"),
                single("chest_open"), single("lock_error", "error_locks_shake.mp3")});
}

void BeachSounds::playSong() {
    if (gameData_.getMusicEnabled()) playSound("ambient_sounds", {.loops = PlayParams::kForever});
}

void BeachSounds::playPuzzleSound(Tune tune) {
    // A tune asked for while another plays is dropped, not queued.
    if (!gameData_.getMusicEnabled() || isPuzzleSoundPlaying()) return;
    // The id is kept because `isPuzzleSoundPlaying` and `stopPuzzleSound` know the tune only by
    // it.
    lastPuzzleSound_ = (tune == Tune::Long ? randTablePuzzleLong_ : randTablePuzzleShort_).giveRandomValue();
    playSound(lastPuzzleSound_);
}

void BeachSounds::stopPuzzleSound() {
    if (isPuzzleSoundPlaying()) stopSound(lastPuzzleSound_, {.fadeOut = kTuneFadeOutMs});
}

}  // namespace romp::digging
