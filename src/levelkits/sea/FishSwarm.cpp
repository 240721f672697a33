/*
 * Keeps a shoal moving by recycling a fixed set of fish. The constructor builds them hidden and
 * puts their indices in pool_; step then moves indices between pool_ and active_ through enter and
 * leave, so an index sits in exactly one of the two lists. fish_ does not change size after
 * construction, which keeps those indices valid. firstFill_ decides whether a batch is spread over
 * the screen or comes in from beyond its edges.
 */
#include "levelkits/sea/FishSwarm.h"

#include <algorithm>
#include <array>
#include <string>

#include "levelkits/sea/SeaContext.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "sheets/Sheet.h"
#include "toolkit/Screen.h"
#include "toolkit/common/loops.h"
#include "toolkit/common/random.h"
#include "toolkit/common/slots.h"

namespace romp {
namespace {

struct Anchors {
    Point body;
    Point tail;
};
// Where body and tail join, so that the tail beats about the fish's origin.
constexpr std::array<Anchors, 4> kAnchors{{
    {{0.97, 0.32}, {0.07, 0.5}},
    {{0.97, 0.57}, {0.07, 0.4}},
    {{0.97, 0.67}, {0.07, 0.5}},
    {{0.97, 0.6}, {0.07, 0.42}},
}};

constexpr double kEntryMargin = 200;
constexpr double kFarMargin = 500;
constexpr double kBelowSea = 130;
constexpr double kAboveBottom = 80;

constexpr int kRedrawEvery = 400;
constexpr int kPassEvery = 100;

}  // namespace

FishSwarm::FishSwarm(SeaContext& sea, FishSwarmParams params)
    : sea_(sea),
      insertTo_(params.insertTo),
      minMoveFish_(std::min(params.minMoveFish, params.totalFish)),
      maxMoveFish_(std::min(params.maxMoveFish.value_or(params.totalFish), params.totalFish)) {
    // Both limits are already capped at totalFish. With 10 fish, a minimum of 6 and a maximum of
    // 3, the swap gives a range of 3 to 6.
    if (maxMoveFish_ < minMoveFish_) {
        std::swap(minMoveFish_, maxMoveFish_);
        sea.log.report("WARNING: in LC.createAllFish minMoveFish is larger than maxMoveFish");
    }
    Random& random = sea.random;
    for (int num = 1; num <= params.totalFish; ++num) {
        const double size = random.between(4, 7) * 0.1;
        const int sign = num <= params.totalFish / 2 ? 1 : -1;
        // The first four fish take kinds 1 to 4 in turn, so a shoal of at least four has every
        // kind.
        const int kind = num <= 4 ? num : random.between(1, 4);
        const auto group = params.insertTo.addGroup();
        group->isVisible = false;
        // The tail joins the right end of the body's picture, so the picture faces left and a fish
        // with sign 1 has to be mirrored.
        group->xScale = -sign * size;
        group->yScale = size;
        const std::string frame = "fish_" + std::to_string(kind);
        const auto tail = params.sheet.createSingleObj(group, frame + "_tail");
        const auto body = params.sheet.createSingleObj(group, frame);
        const Anchors& anchors = kAnchors[kind - 1];
        body->setAnchor(anchors.body.x, anchors.body.y);
        tail->setAnchor(anchors.tail.x, anchors.tail.y);
        fish_.push_back({group, body, tail, sign, tail->xScale, random.between(140, 180), random.between(800, 1100)});
        pool_.push_back(fish_.size() - 1);
    }
    target_ = random.between(minMoveFish_, maxMoveFish_);
}

// Takes a position in active_, not a fish index. The erase moves later positions down, so the
// loops that call this run backwards.
void FishSwarm::leave(size_t active) {
    const size_t index = active_[active];
    Fish& fish = fish_[index];
    common::cancelAllTrans(fish.group);
    fish.group->isVisible = false;
    pool_.push_back(index);
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(active));
}

void FishSwarm::enter(Fish& fish, bool cameraMoving) {
    const Screen& screen = sea_.screen;
    Random& random = sea_.random;
    fish.group->isVisible = true;
    fish.group->y =
        random.between(static_cast<int>(sea_.seaBottomY + kBelowSea), static_cast<int>(screen.botEdge - kAboveBottom));
    fish.speed = random.between(4, 10);
    double onScreen = 0;
    if (firstFill_) {
        const double from = fish.sign > 0 ? screen.leftEdge + 400 : screen.leftEdge + 0.3 * screen.screenW;
        onScreen = random.between(static_cast<int>(from), static_cast<int>(screen.rightEdge + 350));
    } else if (fish.sign < 0 || cameraMoving) {
        // While the camera moves, right swimmers also start beyond the right edge, where the
        // scroll brings them into view.
        onScreen = screen.rightEdge + random.between(static_cast<int>(kEntryMargin), static_cast<int>(kFarMargin));
    } else {
        onScreen = screen.leftEdge - kEntryMargin;
    }
    // From screen to group coordinates: with the group at -300, a fish due at screen x 1200 gets x
    // 1500.
    fish.group->x = onScreen - insertTo_.x;
    common::scaleLoop({.obj = fish.tail,
                       .v1 = fish.tailScale,
                       .v2 = fish.tailScale * 0.7,
                       .dur = fish.tailScaleSpeed,
                       .transIndex = 1,
                       .parentLvl = 1,
                       .scaleAxis = common::Axis::X});
    common::rotateLoop(
        {.obj = fish.body, .v1 = 3, .v2 = -3, .dur = fish.bodyRotSpeed, .transIndex = 2, .parentLvl = 1});
}

void FishSwarm::step(int frameCount, bool cameraMoving) {
    const Screen& screen = sea_.screen;
    if (frameCount % kRedrawEvery == 0) target_ = sea_.random.between(minMoveFish_, maxMoveFish_);
    if (firstFill_ || frameCount % kPassEvery == 0) {
        // 650 units, more than the farthest entry at 500, so a fish is not sent back merely for
        // where it came in.
        const double reach = 1.3 * kFarMargin;
        for (size_t i = active_.size(); i-- > 0;) {
            const double x = screenX(fish_[active_[i]]);
            if (x < screen.leftEdge - reach || x > screen.rightEdge + reach) leave(i);
        }
        // A lower target hides no fish: with 8 swimming and a target of 6 this is -2, and the
        // shoal shrinks only as fish swim out of reach.
        const int wanted = target_ - swimming();
        if (wanted > 0 && !pool_.empty()) {
            common::shuffle(sea_.random, pool_);
            const size_t n = std::min<size_t>(wanted, pool_.size());
            // Counting down keeps the positions still to be taken valid after the erase.
            for (size_t taken = n; taken-- > 0;) {
                const size_t index = pool_[taken];
                enter(fish_[index], cameraMoving);
                active_.push_back(index);
                pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(taken));
                // Cleared only with the last fish of the batch, because enter reads the flag for
                // each one.
                if (taken == 0) firstFill_ = false;
            }
        }
    }
    for (const size_t index : active_)
        fish_[index].group->x += fish_[index].speed * fish_[index].sign;
}

void FishSwarm::reset() {
    for (size_t i = active_.size(); i-- > 0;)
        leave(i);
    firstFill_ = true;
}

}  // namespace romp
