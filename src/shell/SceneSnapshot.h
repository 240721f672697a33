#pragma once

#include "platform/display/Snapshot.h"

namespace romp {

struct Screen;

/// Flattens a scene's view into one picture for the length of a fade, so that its layers do not show through each
/// other. Destroying it puts the view's children back.
class SceneSnapshot {
public:
    /// A `live` picture is drawn afresh every frame; any other stays frozen.
    SceneSnapshot(Group& view, const Screen& screen, bool live);
    SceneSnapshot(const SceneSnapshot&) = delete;
    SceneSnapshot& operator=(const SceneSnapshot&) = delete;
    ~SceneSnapshot();

private:
    Group& view_;
    Ref<Snapshot> snapshot_;
    Subscription refresh_;
};

}  // namespace romp
