/*
 * Wires one game together and starts it. The constructor builds the shared services, hooks up
 * callbacks that record wins and treasures, registers the levels and scenes, and then tells the
 * navigation where to begin. Levels and scenes are registered as factories, and the scene
 * factories draw on this object's members when they are called, so the scenes must go before the
 * members do.
 */
#include "app/App.h"

#include "levels/bridge/BridgeLevel.h"
#include "levels/bridge/description.h"
#include "levels/cave/CaveLevel.h"
#include "levels/cave/description.h"
#include "levels/digging/DiggingLevel.h"
#include "levels/digging/description.h"
#include "levels/fishing/FishingLevel.h"
#include "levels/fishing/description.h"
#include "levels/natives/NativesLevel.h"
#include "levels/natives/description.h"
#include "levels/seaOctopus/SeaOctopusLevel.h"
#include "levels/seaOctopus/description.h"
#include "levels/seaRocks/SeaRocksLevel.h"
#include "levels/seaRocks/description.h"
#include "levels/treasure/TreasureLevel.h"
#include "levels/treasure/description.h"
#include "misc/navSplash/SplashScene.h"
#include "misc/parentLock/ParentLock.h"
#include "moreApps/MoreApps.h"
#include "moreApps/scene/MoreAppsScene.h"
#include "platform/Native.h"
#include "platform/Runtime.h"
#include "platform/input/Input.h"
#include "platform/scenes/SceneManager.h"
#include "shell/home/HomeScene.h"
#include "shell/loading/LoadingScene.h"
#include "shell/map/MapScene.h"
#include "shell/parents/ParentsScene.h"

namespace romp {

// Members are built in the order of their declaration in the class, and this list depends on it:
// `gameData_` reads the places of a filled `catalogue_`, and `moreApps_` dereferences `lock_`.
// Moving a declaration can hand out an object that does not exist yet.
App::App(Runtime& runtime, AppOptions options)
    : toolkit_(runtime, options.switches),
      catalogue_(addLevels()),
      gameData_(runtime.files(), toolkit_.settings, catalogue_.places()),
      language_(toolkit_),
      navigation_(toolkit_, gameData_),
      lock_(std::make_unique<ParentLock>(toolkit_, language_)),
      moreApps_(std::make_unique<MoreApps>(ShellContext{toolkit_, gameData_, language_, navigation_}, *lock_)) {
    // The navigation is built before `moreApps_`, so it gets the pointer afterwards; ownership
    // stays here.
    navigation_.moreAppsFile = moreApps_.get();
    runtime.native().hideStatusBar();
    runtime.input().setMultitouch(true);
    language_.loadLanguage();
    catalogue_.onWon = [this](std::string_view id) { wonLevels_.emplace(id); };
    catalogue_.onCollected = [this](std::string_view id, const CollectEvent& event) {
        // A missing key starts at 0, so two treasure events in one level give 2; other kinds of
        // event count nothing.
        if (event.type == CollectType::Treasure) ++treasures_[std::string(id)];
    };
    addScenes();

    const auto startLevel = gameData_.getLevelNumber(options.startLevel);
    // An empty option is the ordinary start and goes unreported. An unknown id is logged, and the
    // start goes on without a level.
    if (!startLevel && !options.startLevel.empty())
        runtime.log().report("ERROR: there is no level " + options.startLevel);
    navigation_.start(startLevel);
}

App::~App() {
    // The scenes use what this object owns.
    toolkit_.runtime.scenes().removeAll();
}

// Runs from the constructor's initializer list, before the members after `catalogue_` exist; being
// static, it cannot touch them.
LevelCatalogue App::addLevels() {
    LevelCatalogue levels;
    levels.add(fishing::kDescription,
               [](LevelContext& level) { return std::make_unique<fishing::FishingLevel>(level); });
    levels.add(digging::kDescription, digging::makeDiggingLevel);
    levels.add(seaRocks::kDescription, seaRocks::makeSeaRocksLevel);
    levels.add(natives::kDescription, natives::makeNativesLevel);
    levels.add(bridge::kDescription, bridge::makeBridgeLevel);
    levels.add(cave::kDescription, cave::makeCaveLevel);
    levels.add(seaOctopus::kDescription, seaOctopus::makeSeaOctopusLevel);
    levels.add(treasure::kDescription, treasure::makeTreasureLevel);
    return levels;
}

void App::addScenes() {
    SceneManager& scenes = toolkit_.runtime.scenes();
    scenes.add(sceneName(SceneId::Game), [this](Ref<Group> view) {
        return std::make_unique<GameScene>(toolkit_, gameData_, navigation_, catalogue_, std::move(view));
    });
    scenes.add(sceneName(SceneId::Splash), [this](Ref<Group> view) {
        return std::make_unique<SplashScene>(toolkit_, navigation_, std::move(view));
    });

    // This local is gone by the time a factory runs, so the lambdas copy it; a capture by
    // reference would dangle.
    const ShellContext shell{toolkit_, gameData_, language_, navigation_};
    scenes.add(sceneName(SceneId::Home), [this, shell](Ref<Group> view) {
        return std::make_unique<HomeScene>(shell, lock_.get(), std::move(view));
    });
    scenes.add(sceneName(SceneId::Parents),
               [shell](Ref<Group> view) { return std::make_unique<ParentsScene>(shell, std::move(view)); });
    scenes.add(sceneName(SceneId::MoreApps), [this, shell](Ref<Group> view) {
        return std::make_unique<MoreAppsScene>(shell, *moreApps_, *lock_, std::move(view));
    });
    scenes.add(sceneName(SceneId::Map),
               [shell](Ref<Group> view) { return std::make_unique<MapScene>(shell, std::move(view)); });
    scenes.add(sceneName(SceneId::Loading),
               [shell](Ref<Group> view) { return std::make_unique<LoadingScene>(shell, std::move(view)); });
}

}  // namespace romp
