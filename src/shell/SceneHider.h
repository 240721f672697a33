#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace romp {

class DisplayObject;

struct SceneHiderParams {
    /// A child of the scene's view.
    Ref<DisplayObject> obj;
    double fadeDur = 150;
    /// The scene calls `showAll` itself.
    bool customShowTrigger = false;
    /// The cover lifts when the scene is in, instead of when it starts to come.
    bool showOnDid = false;
    std::string name;
    Callback onStartShowCustom;
};

/// A cover that hides a scene while it comes and goes, and swallows touches until it has lifted.
class SceneHider {
public:
    explicit SceneHider(SceneHiderParams params);

    /// Whether the navigator lifts the cover at that end of the change.
    bool liftsByItself(bool sceneIsIn) const { return !params_.customShowTrigger && params_.showOnDid == sceneIsIn; }
    void showAll() const;
    /// Fades the cover in, hides all its siblings, and then calls back.
    void hideAll(Callback after = {}) const;

private:
    SceneHiderParams params_;
};

}  // namespace romp
