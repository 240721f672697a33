/*
 * Shows a map that unrolls sideways by widening a clipping container over a paper of fixed size.
 * Paper and rolls lie inside the container, while the hands lie outside it in `group_` and are not
 * cut off. `setWidth` is the one place that keeps container, hands and rolls together, both at the
 * start and on each step of `openMap`. The trembling moves `group_` as a whole, so it does not
 * disturb the unrolling.
 */
#include "levels/fishing/TreasureMap.h"

#include "levels/fishing/FishingContext.h"
#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/time/Tweens.h"
#include "toolkit/Screen.h"
#include "toolkit/common.h"

namespace romp::fishing {
namespace {

constexpr double kFinalY = 1310;
constexpr Size kRolledUp{600, 2500};
constexpr double kPaperScale = 1 / 0.7;
constexpr double kHandScale = 1.3;
constexpr double kUnrollMs = 500;

/// How far inside the paper's sides the hands stop.
constexpr double kLeftInset = 18;
constexpr double kRightInset = 12;
/// How far the rolled edges reach down over the paper's top.
constexpr double kEdgeOverlap = 52;
/// The empty share of "map_edge" beside the roll.
constexpr double kEdgeMargin = 0.01;
constexpr double kRollWidth = 100;

}  // namespace

TreasureMap::TreasureMap(FishingContext& context, Group& parent)
    : context_(context),
      group_(parent.addGroup({context.screen.halfW, kFinalY})),
      container_(group_->add<Container>(kRolledUp.width, kRolledUp.height)),
      paper_(context.mainSheet.createSingleObj(container_, "map_rear")) {
    const Sheet& sheet = context.mainSheet;
    paper_->scale(kPaperScale);

    // Taken after the paper is scaled, since the rolls must be as long as the paper is drawn.
    const double paperHeight = common::hs(paper_);
    const auto addGrip = [&](std::string_view frame, double handY, double handAnchorX, double edgeAnchorX) {
        Grip grip{sheet.createSingleObj(*group_, frame, {0, handY}), container_->addGroup({0, -paperHeight / 2})};
        grip.hand->anchorX = handAnchorX;
        grip.hand->scale(kHandScale);

        const auto shaft = grip.roll->add<Image>(resource("map_roll.png"), kRollWidth, paperHeight);
        const auto edge = sheet.createSingleObj(grip.roll, "map_edge", {0, kEdgeOverlap});
        edge->setAnchor(edgeAnchorX, 1);
        shaft->setAnchor(0, 0);
        // Lines the shaft up with the visible start of the edge. On the left 0.01 - 0.01 gives 0;
        // on the right an edge 200 wide gives (0.01 - 0.03) * 200 = -4, which the mirroring turns
        // into 4 outward.
        shaft->x = (kEdgeMargin - edgeAnchorX) * common::ws(edge);
        return grip;
    };
    left_ = addGrip("hand_left", -15, 0.292, 0.01);
    right_ = addGrip("hand_right", -30, 0.733, 0.03);
    right_.roll->scale(-1, 1);
    // Needs both grips, so it comes last.
    setWidth(kRolledUp.width);
}

// The trembling starts together with the unrolling, not after it; `onOpen` comes when the full
// width is reached. The container ends 10 wider than the paper, so that the paper's sides are not
// clipped.
void TreasureMap::openMap(Callback onOpen) {
    const double openWidth = common::ws(paper_) + 10;
    group_->runtime().tweens().to(
        *container_,
        {.time = kUnrollMs,
         .ease = easing::inOutSine,
         .onUpdate = [this, openWidth](double share) { setWidth(std::lerp(kRolledUp.width, openWidth, share)); },
         .onComplete = std::move(onOpen)});
    randomMove();
}

// Hands and rolls follow the container's sides until they near those of the paper. Rolled up, they
// are at -300 and 300; with a paper 2000 wide they stop at -982 and 988, although the container
// still grows to 2010.
void TreasureMap::setWidth(double width) {
    const double halfPaper = common::ws(paper_) / 2;
    container_->size.width = width;
    left_.hand->x = left_.roll->x = -std::min(width / 2, halfPaper - kLeftInset);
    right_.hand->x = right_.roll->x = std::min(width / 2, halfPaper - kRightInset);
}

// Calls itself again through the end of the vertical loop, with new random values for each round;
// the rotation has no callback. Heights are counted from `kFinalY` rather than from the present y,
// so the map never wanders off however many rounds there are.
void TreasureMap::randomMove() {
    Random& random = context_.random;
    common::moveYLoop({.obj = *group_,
                       .v1 = kFinalY - random.upTo(4),
                       .v2 = kFinalY + random.upTo(4),
                       .dur = random.between(400, 700),
                       .del = random.between(2, 500),
                       .transIndex = common::moveYTransIndex,
                       .times = random.upTo(3),
                       .func = [this] { randomMove(); }});
    const double degrees = random.upTo(3) * 0.1;
    common::rotateLoop({.obj = *group_,
                        .v1 = -degrees,
                        .v2 = degrees,
                        .dur = random.between(400, 700),
                        .del = random.between(2, 500),
                        .transIndex = common::rotTransIndex,
                        .times = random.upTo(5)});
}

}  // namespace romp::fishing
