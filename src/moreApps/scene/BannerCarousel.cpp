/*
 * Builds the dots and a masked, scrollable strip, then fills one piece of the strip for each
 * banner. A piece begins as a grey block with a shadow, and its picture fades in when it arrives.
 * With no banners nothing is created and `strip_` stays null; a single banner is shown but cannot
 * be dragged.
 */
#include "moreApps/scene/BannerCarousel.h"

#include "moreApps/AppCatalogue.h"
#include "moreApps/AppPictures.h"
#include "moreApps/scene/AppLinks.h"
#include "moreApps/scene/listLayout.h"
#include "platform/display/Image.h"
#include "platform/display/Mask.h"
#include "platform/display/Shapes.h"
#include "toolkit/Screen.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/tweens.h"
#include "toolkit/widgets/PageScrollDots.h"
#include "toolkit/widgets/ScrollablePage.h"

namespace romp {
namespace {

using namespace common;
using namespace moreApps;

constexpr double kBannerGap = 15;
constexpr Size kMaskPicture{356, 300};

/// A drag ends before it could uncover the place beyond a neighbouring banner.
double dragLimit(const Screen& screen) {
    // Three banners side by side, centred on the screen, stick out by this much at each end. With
    // banners 1000 wide, a screen of 1400 gives 800, which is below the usual 900 and becomes the
    // limit; a screen of 1000 gives 1000, so 900 holds.
    const double overhang = (3 * kBanner.width - screen.screenW) / 2;
    const double usual = 0.9 * kBanner.width;
    return overhang > 0 ? std::min(usual, overhang) : usual;
}

Ref<Group> addMaskedStrip(Group& page, const Screen& screen) {
    // The group's origin is put at half the banner's height, so that pieces centred on y = 0 fill
    // the top of the page exactly.
    const auto window = page.addGroup({0, kBanner.height / 2});
    window->setMask(std::make_shared<Mask>(page.runtime(), kInterfaceDir + "mask.jpg"));
    window->maskX = screen.halfW;
    // A scale is the wanted size divided by the picture's, so `kMaskPicture` has to match
    // mask.jpg. A screen 1380 wide gives 1780 / 356 = 5.
    window->maskScaleX = (screen.screenW + 400) / kMaskPicture.width;
    window->maskScaleY = kBanner.height / kMaskPicture.height;
    return window;
}

void fillPiece(Group& piece, const BannerData& banner, const AppPictures& pictures, AppLinks& links) {
    piece.add<Rectangle>(0, 0, kBanner.width, kBanner.height)->fill = kLightGrey;
    const auto shadow = piece.add<Image>(kInterfaceDir + "shadow.png", kBanner.width, 116);
    shadow->anchorY = 0;
    // The shadow starts 70 above the banner, so only the lower 46 of its 116 lie over it.
    shadow->y = -kBanner.height / 2 - 70;
    piece.myName = "banner " + banner.id;
    // The link is copied into the handler, so a tap does not depend on `banners` still existing,
    // whereas `links` must outlive the piece.
    piece.onTap([&links, link = banner.link](const TapEvent&) {
        links.openStoreLink(link);
        return true;
    });
    // The callback refers to the piece by plain reference, so the piece itself keeps the request.
    piece.keep(pictures.get(AppPicture::Banner, banner.id, [&piece, shadow](const FetchedGraphic& graphic) {
        const auto picture = graphic.addTo(piece, kBanner);
        if (!picture) return;
        // The picture was added on top of the shadow, which has to be lifted over it again.
        shadow->toFront();
        picture->alpha = 0;
        gradualAlpha({.obj = picture, .v1 = 1, .dur = 400, .transIndex = alphaTransIndex});
    }));
}

}  // namespace

BannerCarousel::BannerCarousel(Group& page, const Screen& screen, const std::vector<BannerData>& banners,
                               const AppPictures& pictures, AppLinks& links) {
    const int total = static_cast<int>(banners.size());
    if (total == 0) return;
    const auto dots = createPageScrollDots(
        page, {.total = total,
               .x = screen.halfW,
               .y = kBanner.height + 20,
               .centered = true,
               .isCarousel = true,
               .scRatio = 0.75,
               .customGraphic = CustomDots{kInterfaceDir + "dot_white.png", 26, kLightGrey, kGreen}});
    strip_ = createScrollablePage(addMaskedStrip(page, screen), {.totalPages = total,
                                                                 .scrollStep = kBanner.width + kBannerGap,
                                                                 .firstPageX = screen.halfW,
                                                                 .touchAreaH = kBanner.height,
                                                                 .scrollDur = 1500,
                                                                 .isCarousel = true,
                                                                 .maxDragDist = dragLimit(screen),
                                                                 .blockTouchesBelow = true,
                                                                 .skipDummyArea = true});
    strip_->dots = dots;
    strip_->x = screen.halfW;
    for (int number = 1; number <= total; ++number)
        fillPiece(*strip_->getPiece(number), banners[number - 1], pictures, links);
    if (total == 1) return;
    addTouchListener(strip_);
    // Starting on the second banner gives `slideToFirst` a distance to travel when the scene
    // appears.
    strip_->gotoPage({.num = 2, .instant = true});
}

void BannerCarousel::slideToFirst() {
    // `strip_` is null when there were no banners.
    if (strip_) strip_->gotoPage({.num = 1});
}

}  // namespace romp
