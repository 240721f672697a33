/*
 * Lays out a row of dots and adds one more at the end, which `goTo` moves onto the dot of the
 * current page. The page dots are added first, so child n belongs to page n and child `total_` + 1
 * is the marker; `goTo` relies on that order. Without a row `total_` is 0, and both methods return
 * early.
 */
#include "toolkit/widgets/PageScrollDots.h"

#include "platform/display/Image.h"
#include "toolkit/Screen.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/maths.h"

namespace romp {
namespace {

constexpr double kDotSize = 36;
constexpr double kSpacing = 55;
constexpr double kDotRotation = 45;
constexpr int kLargeDevicePixels = 1500;
constexpr double kLargeDeviceScale = 0.8;

// One component above 1 marks the whole colour as 0 to 255: (255, 0, 0) is converted, (1, 1, 1) is
// taken as fractions.
Color asFractions(Color color) {
    return std::max({color.r, color.g, color.b}) > 1 ? common::convertColorFrom255(color.r, color.g, color.b) : color;
}

}  // namespace

PageScrollDots::PageScrollDots(Runtime& runtime, const PageScrollDotsParams& p)
    : Group(runtime), total_(p.total > 1 || p.dynamic ? p.total : 0), isCarousel_(p.isCarousel) {
    if (total_ < 1) return;
    const bool shrinks = p.scaleOnLargeDevices && Screen(runtime).pixelWidth > kLargeDevicePixels;
    const double dotScale = p.scRatio * (shrinks ? kLargeDeviceScale : 1);
    // On a large device with `scRatio` 1 the default is 55 * 0.8 = 44; a given `dist` is not
    // scaled.
    const double spacing = p.dist.value_or(kSpacing * dotScale);
    const CustomDots look =
        p.customGraphic.value_or(CustomDots{commonGame::miscImgDir + "scroll_dot.png", kDotSize, p.color});

    const auto addDot = [&](const std::string& picture, Color color, int page) {
        const auto dot = add<Image>(picture, look.size, look.size);
        dot->x = look.size / 2 + (page - 1) * spacing;
        dot->fill = asFractions(color);
        dot->rotation = kDotRotation;
        dot->scale(dotScale);
    };
    for (int page = 1; page <= total_; ++page) {
        addDot(look.img, look.color, page);
    }
    addDot(p.customGraphic ? look.img : commonGame::miscImgDir + "scroll_dot_full.png",
           look.colorActive.value_or(look.color), 1);

    setPosition({p.centered ? p.x - width() / 2 : p.x, p.y});
    isVisible = total_ > 1;
}

void PageScrollDots::goTo(int page) {
    if (total_ < 1 || isRemoved()) return;
    // In a carousel of 5, page 6 wraps to 1; a plain row ignores it.
    if (isCarousel_) page = common::normalize(page, total_);
    if (page >= 1 && page <= total_) child(total_ + 1)->x = child(page)->x;
}

Ref<PageScrollDots> common::createPageScrollDots(const GroupRef& insertTo, const PageScrollDotsParams& p) {
    return insertTo->add<PageScrollDots>(p);
}

}  // namespace romp
