/*
 * Draws a fish from four pictures and keeps it crossing until it is hooked. A tinted body and tail
 * show under water and a plain pair out of it, all in one group whose horizontal sign is the
 * direction. swim starts a crossing, and runs again when that crossing ends because the camera has
 * zoomed. hook stops the movements and leaves the fish to its catcher, after which leaveWater
 * swaps the pictures.
 */
#include "levels/fishing/Fish.h"

#include "levels/fishing/Camera.h"
#include "levels/fishing/FishingContext.h"
#include "levels/fishing/crossing.h"
#include "levels/fishing/layout.h"
#include "platform/display/Image.h"
#include "toolkit/Screen.h"
#include "toolkit/common.h"

namespace romp::fishing {
namespace {

// Positions count from the mouth, but tailOffset counts from the body's middle: the first fish has
// its tail at (100 + 144, 18 - 23) = (244, -5).
struct Build {
    std::string_view name;
    Point bodyAt;
    Size body;
    Size tail;
    Point tailOffset;
};

/// In the order of `FishType`.
constexpr Build kBuilds[] = {
    {"fish_1", {100, 18}, {292, 165}, {98, 93}, {144, -23}},
    {"fish_2", {105, -20}, {293, 165}, {89, 114}, {140, 23}},
    {"fish_3", {90, -20}, {243, 218}, {89, 85}, {124, 40}},
    {"fish_4", {160, -10}, {388, 115}, {66, 67}, {185, 15}},
};

struct Band {
    double top;
    double bottom;
};

constexpr Band kShallowBand{kFrontWaveY + 120, kFrontWaveY + 300};
// Begins 140 below the end of the shallow band, which keeps the two kinds of fish on separate
// levels.
constexpr Band kDeepBand{kFrontWaveY + 440, kFrontWaveY + 600};

/// Below the middle of the body's picture, as a share of its height; the rest is fin.
constexpr double kBellyDepth = 0.3;
constexpr double kWobble = 9;
constexpr double kScaleOutOfWater = 0.7;

const Build& buildOf(FishType type) {
    // Indexes by the enum's value without a check, so a new type needs its row in kBuilds at the
    // same place.
    return kBuilds[static_cast<int>(type)];
}

Ref<Image> addPart(Group& fish, const Build& build, std::string_view suffix, Size size, Point at) {
    auto part = fish.add<Image>(resource(build.name).append(suffix), size.width, size.height);
    part->setPosition(at);
    part->wobble = kWobble;
    return part;
}

Ref<Image> addBody(Group& fish, const Build& build, std::string_view suffix) {
    return addPart(fish, build, suffix, build.body, build.bodyAt);
}

Ref<Image> addTail(Group& fish, const Build& build, std::string_view suffix) {
    auto tail = addPart(fish, build, suffix, build.tail, build.bodyAt + build.tailOffset);
    // Close to the edge where it meets the body, so that the beat in swim squeezes the far end and
    // hardly moves the joint.
    tail->anchorX = 0.07;
    return tail;
}

}  // namespace

Fish::Fish(FishingContext& context, const Camera& camera, Group& water, const FishParams& params)
    : type(params.type),
      group(water.addGroup()),
      context_(context),
      camera_(camera),
      isCatchable_(params.isCatchable),
      initScale_(context.random.between(6, 8) * 0.1),
      normalTail_(addTail(*group, buildOf(type), "_tail.png")),
      normalBody_(addBody(*group, buildOf(type), ".png")),
      tintedBody_(addBody(*group, buildOf(type), "_tint.png")),
      tintedTail_(addTail(*group, buildOf(type), "_tail_tint.png")) {
    group->myName = "fish";
    group->scale(initScale_);
    normalTail_->alpha = normalBody_->alpha = 0;
    swim(params.atStart);
}

Point Fish::belly() const {
    // For the first fish this is (100, 18 + 0.3 * 165) = (100, 67.5).
    return normalBody_->position() + Point{0, kBellyDepth * normalBody_->height()};
}

void Fish::swim(bool atStart) {
    Random& random = context_.random;
    common::scaleLoop({.obj = tintedTail_,
                       .v1 = 1,
                       .v2 = 0.7,
                       .dur = random.between(140, 180),
                       .transIndex = common::scTransIndex,
                       .scaleAxis = common::Axis::X});

    const bool goesLeft = context_.oneIn(2);
    // The pictures face left, so a negative scale turns the fish to the right.
    group->xScale = goesLeft ? initScale_ : -initScale_;
    const Band band = isCatchable_ ? kShallowBand : kDeepBand;
    const double viewScaleAtStart = camera_.scale();
    const bool startsInView = atStart && context_.oneIn(4);
    if (startsInView) {
        // Turns screen units into world units: half of a screen 1000 wide is 500, and at a scale
        // of 0.5 the view reaches 1000 to each side.
        const int halfView = static_cast<int>(context_.screen.screenW / 2 / viewScaleAtStart);
        group->x = random.between(-halfView, halfView);
        group->y = band.top + random.between(0, static_cast<int>(band.bottom - band.top));
    }

    // The turning places suit one zoom only, so after another the fish sets out afresh.
    const auto untilZoomed = [this, viewScaleAtStart] {
        const bool hasZoomed = std::abs(camera_.scale() - viewScaleAtStart) > 0.1;
        return hasZoomed ? common::LoopAnswer::ExitLoop : common::LoopAnswer::GoOn;
    };
    startCrossing(context_, {.obj = *group,
                             .y1 = band.top,
                             .y2 = band.bottom,
                             .spd1 = 17,
                             .spd2 = 50,
                             .del1 = 1000,
                             .del2 = 15000,
                             .dir = goesLeft ? common::Direction::Decr : common::Direction::Incr,
                             .keepStartValues = startsInView,
                             .loopFunc = untilZoomed,
                             .func = [this] { swim(false); }});
}

void Fish::hook() {
    state_ = State::Caught;
    common::cancelAllTrans(*group);
    // The tail's beat runs on a part and not on the group, so the parts are cancelled one by one.
    for (const auto& part : {normalTail_, normalBody_, tintedBody_, tintedTail_}) {
        part->wobble = 0;
        common::cancelAllTrans(part);
    }
}

void Fish::leaveWater() {
    tintedTail_->alpha = tintedBody_->alpha = 0;
    normalTail_->alpha = normalBody_->alpha = 1;
    // Taken from initScale_, not from the present scale, so a repeated call shrinks no further. A
    // fish of 0.7 facing right goes from -0.7 to -0.49 across and to 0.49 in height, and still
    // faces right.
    const double scale = kScaleOutOfWater * initScale_;
    common::scaleObj(
        {.obj = *group, .xSc = scale * sign(), .ySc = scale, .dur = 200, .transIndex = common::scTransIndex});
}

}  // namespace romp::fishing
