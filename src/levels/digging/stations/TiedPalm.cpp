/*
 * Builds a leaning palm, a rock and the taut rope between them, all placed from the palm's foot,
 * and plays the moment the rope is cut. The two torn ends are there from the start but hidden;
 * `cutLoose` shows them in place of the whole rope and lets the ends, the palm and its shadow
 * swing to new rests.
 */
#include "levels/digging/stations/TiedPalm.h"

#include "toolkit/common/tweens.h"

namespace romp::digging {
namespace {

// With the palm's foot at (1000, 400), the rock stands at (239, 400) and the rope at (317, 68).
constexpr Point kRockFromPalm{-761, 0};
constexpr Point kRopeFromRock{78, -332};
constexpr double kSpringMs = 1300;

Ref<DisplayObject> addRopeEnd(const Props& props, Group& parent, std::string_view frame, Point at, Point anchor,
                              double rotation) {
    const auto end = props.picture(parent, frame, at);
    // The anchor is the point the piece turns about, so it sits near the end that stays tied.
    end->setAnchor(anchor.x, anchor.y);
    end->rotation = rotation;
    end->isVisible = false;
    return end;
}

}  // namespace

TiedPalm::TiedPalm(Beach& beach, Point foot) {
    Group& parent = *beach.backGroup;
    shadow_ = beach.props.create(parent, prop::shadow(foot.x - 100, foot.y + 60, 2.4, 1.4));
    rope_ = beach.props.standing(parent, "rope_straight", foot + kRockFromPalm + kRopeFromRock);
    rope_->rotation = 38;
    createPalm(beach.props, parent, foot);
    createRock(beach.props, parent, foot + kRockFromPalm);
}

void TiedPalm::createPalm(const Props& props, Group& parent, Point foot) {
    palm_ = parent.addGroup(foot);
    palm_->rotation = -17;
    props.standing(*palm_, "tree_body");
    const auto crown = props.standing(*palm_, "tree_top", {44, -970});
    crown->scale(1.42, 1);
    crown->rotation = 5;
    // A child of the palm's group, so it moves along when the palm springs up.
    upperEnd_ = addRopeEnd(props, *palm_, "rope_piece_top", {12, -900}, {0.8, 0.02}, 55);
    props.standing(*palm_, "knot_tree", {57, -865})->rotation = 9;
}

void TiedPalm::createRock(const Props& props, Group& parent, Point foot) {
    props.create(parent, prop::shadow(foot.x, foot.y + 30, 1.6, 1.4));
    const auto rock = parent.addGroup(foot);
    props.standing(*rock, "rock_5");
    lowerEnd_ = addRopeEnd(props, *rock, "rope_piece_bot", {71, -338}, {0.04, 0.95}, -10);
    props.standing(*rock, "rope_rock", {-74, 10})->rotation = 20;
}

void TiedPalm::cutLoose() {
    rope_->isVisible = false;
    upperEnd_->isVisible = lowerEnd_->isVisible = true;
    common::rotateObj(
        {.obj = lowerEnd_, .v1 = 80, .dur = 200, .ease = easing::inQuad, .transIndex = common::rotTransIndex});
    common::rotateObj(
        {.obj = upperEnd_, .v1 = 0, .dur = 3000, .ease = easing::outElastic, .transIndex = common::rotTransIndex});
    common::rotateObj(
        {.obj = palm_, .v1 = -10, .dur = kSpringMs, .ease = easing::outElastic, .transIndex = common::rotTransIndex});
    // Runs with the palm's own time and easing, so that the shadow keeps pace with the tree.
    common::moveXY({.obj = shadow_,
                    .x = shadow_->x + 80,
                    .dur = kSpringMs,
                    .ease = easing::outElastic,
                    .transIndex = common::moveXTransIndex});
}

}  // namespace romp::digging
