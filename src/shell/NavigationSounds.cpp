/*
 * Turns changes of scene into fades of two looping songs. Each song's `plays` flag decides whether
 * a request starts the sound, only shifts its volume, or does nothing.
 */
#include "shell/NavigationSounds.h"

#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"

namespace romp {
namespace {

constexpr double kFadeInMs = 500;
constexpr double kFadeMs = 400;

}  // namespace

// The table reads the ids and channels of `home_` and `map_`, so both must stay declared before
// `sounds_`.
NavigationSounds::NavigationSounds(Toolkit& toolkit)
    : manager_(toolkit.sounds),
      home_{"home_song", toolkit.getReservedChannel("homeMusic")},
      map_{"map_song", toolkit.getReservedChannel("mapMusic")},
      sounds_(manager_, common::navSndDir,
              {{.id = home_.id, .fileName = "splash_song.mp3", .reserveChannel = home_.channel},
               {.id = map_.id, .fileName = "map_song.mp3", .reserveChannel = map_.channel},
               {.id = "home_back", .fileName = "home_back.mp3"}}) {}

void NavigationSounds::startMapMusic() {
    if (!map_.plays) play(map_, 1);
}

void NavigationSounds::handleNavigationMusic(SceneId entering) {
    switch (entering) {
        case SceneId::Map:
        case SceneId::Loading: return stop(home_);
        case SceneId::Game: return stop(map_);
        case SceneId::Home: stop(map_); return play(home_, 1);
        // Volume 0 keeps the song running unheard, so a return to Home fades it up from where it
        // has got to instead of restarting it.
        case SceneId::Parents:
        case SceneId::MoreApps: return play(home_, 0);
        case SceneId::Splash: return;
    }
}

void NavigationSounds::play(Song& song, double volume) {
    if (song.plays) return sounds_.setVolume(song.id, volume, kFadeMs);
    song.plays = true;
    // Only a song started at full volume fades in; one started silent has nothing to fade.
    sounds_.playSound(song.id, {.loops = PlayParams::kForever,
                                .fadeIn = volume == 1 ? std::optional(kFadeInMs) : std::nullopt,
                                .volume = volume});
}

void NavigationSounds::stop(Song& song) {
    if (song.plays) manager_.stopSound(song.channel, kFadeMs);
    song.plays = false;
}

}  // namespace romp
