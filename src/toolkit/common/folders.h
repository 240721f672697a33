#pragma once

#include <string>
#include <string_view>

/// Folders of the resources. Each ends with "/", so a path is `common::navImgDir + "arrow.png"`.
namespace romp::common {

inline const std::string levelsDir = "levels/";
inline const std::string charactersDir = "characters/";
inline const std::string navImgDir = "navigation/myImages/";
inline const std::string navSndDir = "navigation/mySounds/";
inline const std::string soundsCommonDir = "zSounds/";
inline const std::string cImgDir = "zImages/";

/// The path with every "/" replaced by ".", as in the names of scenes.
inline std::string getDotDir(std::string_view dir) {
    std::string dotted(dir);
    for (char& letter : dotted) {
        if (letter == '/') letter = '.';
    }
    return dotted;
}

}  // namespace romp::common

/// Folders of the splash, the parental lock and the video player.
namespace romp::commonGame {

inline const std::string miscDir = "misc/";
inline const std::string miscDirDot = "misc.";
inline const std::string miscImgDir = miscDir + "miscImages/";

}  // namespace romp::commonGame
