#pragma once

#include "game/View.h"

namespace romp {

/// The sea view's layers, from front to back; the last holds the far shore, mountains or rocks.
enum class SeaLayer { Beams = 1, SeaBottom, Objects, Fog, MidRocks, Back };

/// "Move" while the view scrolls on; "Stop" during a crash and at the course's end.
enum class SeaCameraState { Move, Stop };

/// The camera that scrolls the sea to the right at a steady speed. The object layer stays put: the level shifts the
/// course's objects by the scroll itself, so that the ship can sail among them.
class SeaCamera {
public:
    /// `damping` sets how softly the view follows its target.
    SeaCamera(Group& levelGr, double damping);

    Group& layer(SeaLayer layer) const { return view_.layer(static_cast<int>(layer)); }
    View& view() { return view_; }

    SeaCameraState state = SeaCameraState::Move;
    /// One frame: the view moves on while the state is "Move".
    void step();
    /// How far the front layer has scrolled since the start.
    double scrolled() const { return view_.getX(1) - origin_; }
    /// Sends the view there, gliding unless it is to `snap`.
    void camToPoint(double x, bool snap);
    /// Lowers the sea by that much, so that what rises above the screen's top edge stays in view: the layers near the
    /// ship go down the whole way, the far ones by their share of the scroll. The sky stays, and so does the sea
    /// bottom, whose treasures stand just above the bottom edge of the screen.
    void lift(double by);

private:
    View view_;
    Ref<CameraFocus> focus_;
    double target_ = 0;
    double origin_;
};

}  // namespace romp
