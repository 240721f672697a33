#pragma once

#include "platform/Native.h"
#include "shell/AdultCheck.h"
#include "shell/GameData.h"
#include "shell/Language.h"
#include "shell/Navigation.h"
#include "shell/Promotion.h"
#include "shell/ShellScene.h"
#include "shell/TreasureCaveWitness.h"
#include "shell/mapPlaces.h"
#include "support/ToolkitTest.h"

namespace romp::test {

inline const Device kAndroid{.platform = Platform::Android, .store = Store::Google, .osVersion = "12"};
inline const Device kIos{.platform = Platform::Ios, .store = Store::Apple, .osVersion = "17.1"};
inline constexpr double kTickMs = 1000.0 / 30;

/// Stands in for the scenes of the layers above the shell.
struct BlankScene : ShellScene, TreasureCaveWitness {
    using ShellScene::ShellScene;

    bool backFunction(bool) override { return handlesBack; }
    std::optional<TreasureCaveEntry> getEnteredTreasureCave() const override { return caveEntry; }

    bool handlesBack = false;
    std::optional<TreasureCaveEntry> caveEntry;
};

struct FakePromotion : Promotion {
    void loadMoreAppsIcon() override { ++loads, isShown = true; }
    void hideMoreAppsIcon() override { isShown = false; }
    void alphaMoreAppsIcon(double to) override { alpha = to; }
    void destroy() override { isDestroyed = true; }

    int loads = 0;
    bool isShown = false;
    double alpha = 1;
    bool isDestroyed = false;
};

struct FakeLock : AdultCheck {
    bool show(LockRequest opened) override;
    bool isOpen() const override { return request.has_value(); }
    void onExitTouched() override { close(false); }
    void close(bool passed);

    std::optional<LockRequest> request;
};

struct ShellOptions {
    Device device;
    BuildSwitches switches;
    int unlockedLevel = 1;
    std::string resources;  ///< By default the game's own.
};

/// The navigator with the real home, map and loading scenes and blank ones for the rest, on its splash.
struct ShellRig : ToolkitRig {
    explicit ShellRig(const ShellOptions& options = {});
    ~ShellRig();

    /// Each goes on from where the rig is, and returns when the scene has come in.
    void enterHome();
    void enterMap();
    void enterLoading();
    void enterGame();

    void waitFor(SceneId scene);
    bool isIn(SceneId scene) const { return player.scene() == sceneName(scene); }
    bool isBoundFor(SceneId scene) const { return navigation.getCurrLevelInd() == scene; }
    bool sees(std::string_view name) const { return !player.find(name).empty(); }
    /// Every object with that `myName`, or whose frame's name starts so, visible or not.
    std::vector<Ref<DisplayObject>> objects(std::string_view name) const;
    BlankScene& blankScene() const { return dynamic_cast<BlankScene&>(*navigation.currentScene()); }
    const Native::Record& native() const { return runtime.native().record(); }

    FakePromotion promotion;
    FakeLock lock;
    GameData gameData{runtime.files(), toolkit.settings, test::kMapPlaces};
    Language language{toolkit};
    Navigation navigation{toolkit, gameData};
};

}  // namespace romp::test
