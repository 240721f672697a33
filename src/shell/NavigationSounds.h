#pragma once

#include "shell/SceneId.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {

class Toolkit;

/// The two songs that play between the levels, each on its reserved channel, and the back button's sound.
class NavigationSounds {
public:
    /// The music channels must already be reserved.
    explicit NavigationSounds(Toolkit& toolkit);

    void startMapMusic();
    /// Starts, stops or turns down the songs as the scene that is coming in wants them.
    void handleNavigationMusic(SceneId entering);
    void playBack() { sounds_.playSound("home_back"); }

private:
    struct Song {
        const char* id;
        int channel;
        bool plays = false;
    };

    void play(Song& song, double volume);
    void stop(Song& song);

    SoundManager& manager_;
    Song home_;
    Song map_;
    SoundsTable sounds_;
};

}  // namespace romp
