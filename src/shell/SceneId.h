#pragma once

#include <array>
#include <string>

namespace romp {

/// The game's scenes, numbered by their place in the scene list.
enum class SceneId { Game = 1, Splash, Home, Parents, Map, Loading, MoreApps };

/// The name under which the scene manager knows a scene.
inline std::string sceneName(SceneId scene) {
    constexpr std::array sceneList{"game",       "misc.navSplash.navSplash", "navHome", "navParents", "navMap",
                                   "navLoading", "moreApps.code.navMoreApps"};
    return sceneList.at(static_cast<size_t>(scene) - 1);
}

}  // namespace romp
