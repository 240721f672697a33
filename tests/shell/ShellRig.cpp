/*
 * Builds a shell whose home, map and loading scenes are real and walks it from scene to scene for
 * the tests. The constructor registers the scenes, prepares the game data and starts the
 * navigation; the enter methods then give the command that fits the current scene and wait until
 * the new one has come in.
 */
#include "shell/ShellRig.h"

#include <utility>

#include "shell/home/HomeScene.h"
#include "shell/loading/LoadingScene.h"
#include "shell/map/MapScene.h"

namespace romp::test {
namespace {

void collect(Group& group, std::string_view name, std::vector<Ref<DisplayObject>>& found) {
    for (const auto& child : group.children()) {
        // A group is listed before its contents. An empty name would match everything, since every
        // picture name starts with it.
        if (child->myName == name || child->pictureName().starts_with(name)) found.push_back(child);
        if (Group* inner = child->asGroup()) collect(*inner, name, found);
    }
}

}  // namespace

bool FakeLock::show(LockRequest opened) {
    if (isOpen()) return false;
    request = std::move(opened);
    return true;
}

void FakeLock::close(bool passed) {
    // The request is taken out before its callback runs, so isOpen() is already false there and
    // the callback may open the lock again. Closing a lock that is not open throws from value().
    std::exchange(request, std::nullopt).value().returnFunc(passed);
}

ShellRig::ShellRig(const ShellOptions& options)
    : ToolkitRig({.device = options.device, .resources = options.resources}, options.switches) {
    SceneManager& scenes = runtime.scenes();
    for (const SceneId id : {SceneId::Game, SceneId::Splash, SceneId::Parents, SceneId::MoreApps})
        scenes.add(sceneName(id), [this](Ref<Group> view) { return std::make_unique<BlankScene>(navigation, view); });
    const ShellContext shell{toolkit, gameData, language, navigation};
    scenes.add(sceneName(SceneId::Home),
               [this, shell](Ref<Group> view) { return std::make_unique<HomeScene>(shell, &lock, view); });
    scenes.add(sceneName(SceneId::Map), [shell](Ref<Group> view) { return std::make_unique<MapScene>(shell, view); });
    scenes.add(sceneName(SceneId::Loading),
               [shell](Ref<Group> view) { return std::make_unique<LoadingScene>(shell, view); });

    navigation.moreAppsFile = &promotion;
    language.loadLanguage();
    // Set before the start, so that the first scenes already find this level.
    gameData.setUnlockedLevel(options.unlockedLevel);
    navigation.start();
    waitFor(SceneId::Splash);
}

ShellRig::~ShellRig() {
    // The scenes refer to the lock and the navigation, which are destroyed after this body, so
    // they have to go first. Errors raised by their removal are caught by the check below.
    runtime.scenes().removeAll();
    EXPECT_EQ(player.errors(), std::vector<std::string>{});
}

void ShellRig::waitFor(SceneId scene) {
    player.waitForScene(sceneName(scene));
}

void ShellRig::enterHome() {
    isIn(SceneId::Splash) ? navigation.splashVideoEnded() : navigation.backToHome();
    waitFor(SceneId::Home);
}

void ShellRig::enterMap() {
    if (isIn(SceneId::Splash)) enterHome();
    navigation.onGoToMap();
    waitFor(SceneId::Map);
}

void ShellRig::enterLoading() {
    if (isIn(SceneId::Splash)) enterHome();
    navigation.onLoading();
    waitFor(SceneId::Loading);
}

void ShellRig::enterGame() {
    // No command is needed from here on, as the loading scene goes to the game by itself.
    enterLoading();
    waitFor(SceneId::Game);
}

std::vector<Ref<DisplayObject>> ShellRig::objects(std::string_view name) const {
    std::vector<Ref<DisplayObject>> found;
    collect(runtime.stage(), name, found);
    return found;
}

}  // namespace romp::test
