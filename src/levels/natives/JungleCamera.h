#pragma once

#include "characters/Posture.h"
#include "game/LevelContext.h"
#include "game/View.h"
#include "toolkit/Screen.h"

namespace romp::natives {

/// The camera's layers, from front to back.
enum class Layer { BigTrees = 1, Action, Undergrowth, FarTrees, Sky };

/// Five layers of jungle, deeper the further back. The camera keeps still until the girl has walked past the middle
/// of the screen, and then follows her.
class JungleCamera {
public:
    explicit JungleCamera(LevelContext& level);

    Group& layer(Layer layer) const { return view_.layer(static_cast<int>(layer)); }
    View& view() { return view_; }
    /// How wide the row of tiles must be for a layer to cover the jungle at every place of the camera.
    double rowWidth(Layer layer) const;

    /// Shows the posture at once.
    void jumpTo(const Posture& posture);
    /// Takes a walker up once he has reached the middle of the screen in the direction that he faces, and answers
    /// whether it follows him now.
    bool catchUpWith(const Posture& walker);
    /// Glides over to frame the point of the action layer.
    void aimAt(double x);
    /// Until `stopShake`.
    void shake() { view_.shake({.loops = ShakeParams::kEndless}); }
    void stopShake() { view_.stopShake(); }

private:
    const Screen& screen_;
    View view_;
};

}  // namespace romp::natives
