#pragma once

namespace romp {

class GameData;
class Language;
class Navigation;
class Toolkit;

/// What the shell's screens work with. All of it outlives every scene.
struct ShellContext {
    Toolkit& toolkit;
    GameData& gameData;
    Language& language;
    Navigation& navigation;
};

}  // namespace romp
