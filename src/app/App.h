#pragma once

#include <map>
#include <set>
#include <string>

#include "game/GameScene.h"
#include "shell/GameData.h"
#include "shell/Language.h"
#include "shell/Navigation.h"
#include "toolkit/Toolkit.h"

namespace romp {

class MoreApps;
class ParentLock;
class Runtime;

struct AppOptions {
    /// Starts in the level with this id, with the levels before it won, instead of on the splash.
    std::string startLevel;
    BuildSwitches switches = compiledSwitches();
};

/// The whole game on one runtime, which must outlive it: wires the scenes and levels to their names and starts.
class App {
public:
    explicit App(Runtime& runtime, AppOptions options = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    Toolkit& toolkit() { return toolkit_; }
    GameData& gameData() { return gameData_; }
    Language& language() { return language_; }
    Navigation& navigation() { return navigation_; }
    MoreApps& moreApps() { return *moreApps_; }
    const LevelCatalogue& catalogue() const { return catalogue_; }

    /// Whether the player has won that level since this object was made.
    bool hasWon(const std::string& levelId) const { return wonLevels_.contains(levelId); }
    /// How many treasures the player has collected in that level since this object was made.
    int treasuresCollected(const std::string& levelId) const {
        const auto found = treasures_.find(levelId);
        return found == treasures_.end() ? 0 : found->second;
    }

private:
    /// Every level on the map, with its maker once it has code.
    static LevelCatalogue addLevels();
    void addScenes();

    Toolkit toolkit_;
    LevelCatalogue catalogue_;
    GameData gameData_;
    Language language_;
    Navigation navigation_;
    std::unique_ptr<ParentLock> lock_;
    std::unique_ptr<MoreApps> moreApps_;
    std::set<std::string> wonLevels_;
    std::map<std::string, int> treasures_;
};

}  // namespace romp
