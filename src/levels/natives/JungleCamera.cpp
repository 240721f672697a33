/*
 * Sets up a five-layer view over the jungle and decides when it jumps, glides or starts to follow
 * a walker. One table of depths feeds both the parallax and the row widths, so the width of the
 * tiles and the camera's right limit agree.
 */
#include "levels/natives/JungleCamera.h"

#include "levels/natives/layout.h"
#include "toolkit/Toolkit.h"

namespace romp::natives {
namespace {

constexpr double kDamping = 20;

struct Depth {
    double parallax;
    double extraWidth;  ///< beyond the jungle's share of the layer and the screen's width
};

// In the order of `Layer`, which counts from 1 while the table counts from 0.
constexpr Depth kDepths[] = {{2, 0}, {1, 2000}, {0.85, 2200}, {0.3, 2000}, {0.15, 2000}};
/// The camera stops this far short of the action layer's right end.
constexpr double kRightMargin = 600;

}  // namespace

JungleCamera::JungleCamera(LevelContext& level) : screen_(level.toolkit.screen), view_(*level.levelGr, 5) {
    view_.setParallax({{kDepths[0].parallax, 1},
                       {kDepths[1].parallax, 1},
                       {kDepths[2].parallax, 1},
                       {kDepths[3].parallax, 1},
                       {kDepths[4].parallax, 1}});
    view_.damping = kDamping;
    // The screen's width cancels out here, which leaves a right limit of kLength + 2000 - 600, or
    // kLength + 1400.
    view_.setBounds({0, rowWidth(Layer::Action) - screen_.screenW - kRightMargin, 0, 0});
    view_.track();
}

double JungleCamera::rowWidth(Layer layer) const {
    const Depth& depth = kDepths[static_cast<int>(layer) - 1];
    return kLength * depth.parallax + screen_.screenW + depth.extraWidth;
}

void JungleCamera::jumpTo(const Posture& posture) {
    // Snapping is switched on for this one focus and off again, so that later ones glide.
    view_.snapWhenFocused = true;
    view_.setFocus(posture.group);
    view_.snapWhenFocused = false;
}

bool JungleCamera::catchUpWith(const Posture& walker) {
    if (view_.getFocus() && view_.getFocus()->obj == walker.group) return true;
    // With `sign` at -1, a walker 200 right of the middle gives -200 and is not followed yet; 10
    // left of it gives 10, and he is.
    if ((walker.group->localToContent().x - screen_.halfW) * walker.sign < 0) return false;
    view_.setFocus(walker.group);
    return true;
}

void JungleCamera::aimAt(double x) {
    view_.snapWhenFocused = false;
    view_.toPoint(x, 0);
}

}  // namespace romp::natives
