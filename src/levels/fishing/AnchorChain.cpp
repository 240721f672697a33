/*
 * Hangs a column of links with the anchor at its foot in a clipped container, and moves the pieces
 * together between a lowered and a raised place. `toggle` sets off the swing and the movement,
 * with the rattle and the splash timed as shares of that movement. The container itself just turns
 * about the hole in the hull, while the pieces slide inside it.
 */
#include "levels/fishing/AnchorChain.h"

#include "levels/fishing/FishingContext.h"
#include "platform/particles/Emitter.h"
#include "toolkit/common.h"

namespace romp::fishing {
namespace {

/// In the ship's coordinates.
constexpr Point kHawseHole{-715, -945};
constexpr Size kContainerSize{1000, 5000};
/// How far the chain shows above the point that it swings round.
constexpr double kHeadroom = 15;

constexpr int kLinkCount = 12;
constexpr double kLinkOverlap = 18;
constexpr double kAnchorBelowLastLink = 255;
constexpr double kUpOffset = 1450;

constexpr double kMoveDelayMs = 1500;
constexpr double kMoveMs = 3600;
// Comes at 1860 ms, a tenth into the movement; the splash follows at 2940 ms.
constexpr double kRattleMs = kMoveDelayMs + 0.1 * kMoveMs;
constexpr double kSplashMs = kMoveDelayMs + 0.4 * kMoveMs;
constexpr double kSplashBelowHole = 900;
constexpr double kSplashLifeMs = 8000;

}  // namespace

AnchorChain::AnchorChain(FishingContext& context, Group& ship, Callback onDown)
    : context_(context),
      onDown_(std::move(onDown)),
      container_(ship.add<Container>(kContainerSize.width, kContainerSize.height)) {
    container_->setPosition(kHawseHole);
    container_->anchorChildren = false;
    // 15 / 5000 = 0.003, which puts the turning point 15 below the container's top edge.
    container_->anchorY = kHeadroom / kContainerSize.height;

    for (int i = 0; i < kLinkCount; ++i) {
        const auto link = context.mainSheet.createSingleObj(*container_, "chain");
        const double height = common::hs(link);
        // The first link starts at the container's top edge and each further one overlaps the one
        // before by 18: with a height of 100, the centres lie at 35, 117 and so on.
        pieces_.push_back({link, -kHeadroom + height / 2 + i * (height - kLinkOverlap)});
    }
    const auto anchor = context.mainSheet.createSingleObj(*container_, "anchor");
    pieces_.push_back({anchor, pieces_.back().downY + kAnchorBelowLastLink});

    clipTo(*container_, {common::ws(anchor) * 1.2, 4500});
    container_->maskY = -500;
    toggle(Direction::Up, true);
}

void AnchorChain::toggle(Direction direction, bool instant) {
    const bool goesDown = direction == Direction::Down;
    isDown_ = isDown_ || goesDown;
    swing(direction);

    for (const Piece& piece : pieces_) {
        const double y = goesDown ? piece.downY : piece.downY - kUpOffset;
        if (instant) {
            piece.obj->y = y;
            continue;
        }
        // The pieces all take equally long, so the callback hangs on the last one alone, the
        // anchor, and only on the way down. An instant change never reaches it.
        common::moveXY({.obj = piece.obj,
                        .y = y,
                        .dur = kMoveMs,
                        .del = kMoveDelayMs,
                        .ease = easing::inOutQuart,
                        .transIndex = common::moveYTransIndex,
                        .func = goesDown && &piece == &pieces_.back() ? onDown_ : Callback{}});
    }
    if (instant) return;
    context_.soundsTable.playSound("chain_down", {.delay = kRattleMs});
    container_->after(kSplashMs, [this] { splash(); });
}

void AnchorChain::swing(Direction direction) {
    const bool isSlack = direction == Direction::Up;
    const double degrees = isSlack ? 2 : 0.5;
    common::rotateLoop({.obj = *container_,
                        .v1 = -degrees,
                        .v2 = degrees,
                        .dur = isSlack ? 1800 : 2200,
                        .del = isSlack ? 1500 : 0,
                        .transIndex = common::rotTransIndex});
}

void AnchorChain::splash() {
    Group& ship = *container_->parent();
    const auto spray = ship.add<Emitter>("js_anchor.json");
    // Goes into the ship just in front of the chain, and not into the container, which would clip
    // it and swing it about.
    ship.insert(ship.placeOf(*container_) + 1, spray);
    spray->setPosition(kHawseHole + Point{0, kSplashBelowHole});
    spray->scale(2);
    spray->after(kSplashLifeMs, [spray] { spray->removeSelf(); });
    context_.soundsTable.playSound("anchor_splashIn");
}

}  // namespace romp::fishing
