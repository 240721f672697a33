#pragma once

#include "platform/core/Ref.h"

namespace romp {

class Group;

enum class ScenePhase { Will, Did };

/// One screen of the game, owned by the scene manager. Its constructor is the create event and builds into the view
/// that the manager hands it; its destructor is the destroy event, after which the manager removes the view.
class Scene {
public:
    explicit Scene(Ref<Group> view) : view_(std::move(view)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    /// Before and after the effect that brings the scene in.
    virtual void show(ScenePhase) {}
    /// Before and after the effect that takes it out.
    virtual void hide(ScenePhase) {}

    Group& view() const { return *view_; }

private:
    Ref<Group> view_;
};

}  // namespace romp
