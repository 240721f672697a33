#pragma once

#include <optional>

#include "platform/scenes/Scene.h"
#include "shell/SceneHider.h"

namespace romp {

class Navigation;

/// A scene of the navigator's list. It tells the navigator of each of its events before doing its own work.
class ShellScene : public Scene {
public:
    ShellScene(Navigation& navigation, Ref<Group> view) : Scene(std::move(view)), navigation_(navigation) {}

    void show(ScenePhase phase) final;
    void hide(ScenePhase phase) final;

    /// From its making until it starts to leave.
    bool isSceneActive() const { return isSceneActive_; }

    /// Asked before the navigator acts on a back press; true means that the scene has dealt with it.
    virtual bool backFunction(bool /*fromDevice*/) { return false; }
    /// Whether the promotion's corner icon may be built now, and whether it may show and take touches now.
    virtual bool getAllowCreateMoreAppsIcon() const { return true; }
    virtual bool getAllowMoreAppsIcon() const { return true; }

protected:
    virtual void onShow(ScenePhase) {}
    virtual void onHide(ScenePhase) {}

    Navigation& navigation() const { return navigation_; }
    /// Gives the scene a cover; null, with a warning, without an object.
    SceneHider* setSceneHider(SceneHiderParams params);

private:
    Navigation& navigation_;
    std::optional<SceneHider> topHider_;
    bool isSceneActive_ = true;
};

}  // namespace romp
