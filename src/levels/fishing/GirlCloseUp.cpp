/*
 * Builds the girl's face from a picture with loose irises and a mouth on it, and animates her
 * surprise. marvel starts a chain of callbacks: the eyes go down, then she gasps, and from there
 * the eyes dart on without end. Scaling and moving use separate slots, so the irises can grow
 * while they dart.
 */
#include "levels/fishing/GirlCloseUp.h"

#include "levels/fishing/FishingContext.h"
#include "platform/display/Image.h"
#include "toolkit/Screen.h"
#include "toolkit/common.h"

namespace romp::fishing {
namespace {

using common::moveTransIndex;
using common::scTransIndex;

constexpr Size kPictureSize{1273, 1536};

// From the middle of her figure's lower edge.
struct Eye {
    Point ahead;
    Point down;
};

// Looking down brings each iris 25 units inward and 40 lower: -155 becomes -130, and 202 becomes
// 177.
constexpr Eye kEyes[] = {{{-155, -1150}, {-130, -1110}}, {{202, -1150}, {177, -1110}}};
constexpr Point kDartSpots[] = {{0, 0}, {0, -4}, {0, -5}, {-10, -3}, {10, -5}};
constexpr Point kMouth{20, -800};
constexpr double kMouthAsideX = 60;

// Shares of the mouth's own size.
constexpr double kMouthShut = 0.3;
constexpr double kMouthWide = 1.2;
constexpr double kMouthOpen = 0.7;

// The factor applies to the scale at the time of the call, so steps must follow each other: the
// mouth goes 0.3 * (1.2 / 0.3) = 1.2, then 1.2 * (0.7 / 1.2) = 0.7.
void resize(const Ref<DisplayObject>& obj, double factor, double ms, Easing ease, Callback then = {}) {
    common::scaleObj(
        {.obj = obj, .sc = obj->xScale * factor, .dur = ms, .ease = ease, .transIndex = scTransIndex, .func = then});
}

}  // namespace

GirlCloseUp::GirlCloseUp(FishingContext& context, Group& parent)
    : context_(context), group_(parent.addGroup({context.screen.halfW, context.screen.botEdge + 2})) {
    group_->add<Image>(resource("girl_front.png"), kPictureSize.width, kPictureSize.height)->setAnchor(0.38, 1);
    // She is never shrunk, and grows only on a screen higher than 1532: a height of 1636 gives
    // 1640 / 1536, about 1.07. The spare 4 units make up for the 2 that she stands below the edge.
    group_->scale(std::max(1.0, (context.screen.screenH + 4) / kPictureSize.height));
    for (size_t i = 0; i < irises_.size(); ++i) {
        irises_[i] = context.mainSheet.createSingleObj(*group_, "girl_iris", kEyes[i].ahead);
    }
    mouth_ = context.mainSheet.createSingleObj(*group_, "mouth", kMouth);
    mouth_->scale(kMouthShut);
}

void GirlCloseUp::marvel() {
    moveEyes({}, 350, 0, [this] { gasp(); });
}

void GirlCloseUp::moveEyes(Point offset, double ms, double delayMs, Callback then) {
    for (size_t i = 0; i < irises_.size(); ++i) {
        const Point to = kEyes[i].down + offset;
        common::moveXY({.obj = irises_[i],
                        .x = to.x,
                        .y = to.y,
                        .dur = ms,
                        .del = delayMs,
                        .ease = easing::outQuad,
                        .transIndex = moveTransIndex,
                        .func = i + 1 == irises_.size() ? then : Callback{}});
    }
}

void GirlCloseUp::gasp() {
    context_.soundsTable.playSound("girl_open_mouth", {.delay = 200});
    for (const auto& iris : irises_) {
        resize(iris, 1.5, 1600, easing::outElastic);
    }
    dartEyes(800);

    resize(mouth_, kMouthWide / kMouthShut, 300, easing::inQuad, [this] {
        resize(mouth_, kMouthOpen / kMouthWide, 300, easing::outQuad);
        common::moveXY(
            {.obj = mouth_, .x = kMouthAsideX, .dur = 300, .ease = easing::outQuad, .transIndex = moveTransIndex});
    });

    // Her origin is at the bottom, so growing by 5% lifts eyes at -1110 by about 55 units; the
    // move of 60 down keeps her face near its height.
    resize(group_.ref(), 1.05, 600, easing::outQuad);
    common::moveXY(
        {.obj = *group_, .y = group_->y + 60, .dur = 600, .ease = easing::outQuad, .transIndex = moveTransIndex});
}

void GirlCloseUp::dartEyes(double delayMs) {
    // The delay holds for the first dart only. The same spot may be drawn twice, which looks like
    // a short stare.
    moveEyes(context_.random.pick(kDartSpots), 200, delayMs, [this] { dartEyes(0); });
}

}  // namespace romp::fishing
