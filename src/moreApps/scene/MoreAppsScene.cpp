/*
 * Lays out the page from top to bottom in the constructor: banners, then rows, then backgrounds
 * sized from what the rows took up, and last the header, which must lie over the scrolling page.
 * `addRows` reports the list's extent, from which `addBackgrounds` works out `scrollRange_`. The
 * scroller exists only between the end of showing and the start of hiding, and it moves `page_`
 * within that range.
 */
#include "moreApps/scene/MoreAppsScene.h"

#include "moreApps/MoreApps.h"
#include "moreApps/scene/AppRow.h"
#include "shell/Language.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/listeners.h"
#include "toolkit/widgets/buttons.h"

namespace romp {
namespace {

using namespace common;
using namespace moreApps;

constexpr double kSideOverlap = 200;
constexpr double kGapBeforeBundles = 120;
constexpr double kBandAboveIcon = 72;
constexpr double kBandOverhang = 5;
constexpr double kRoomBelowList = 140;
/// The page's lower edge never comes closer to the screen's than this.
constexpr double kHiddenBottom = 25;

Ref<Rectangle> addBand(Group& group, const Screen& screen, double top, double bottom) {
    return group.add<Rectangle>(screen.halfW, (top + bottom) / 2, screen.screenW + 2 * kSideOverlap, bottom - top);
}

}  // namespace

// `page_` is placed with `listTop_`, and `links_` needs `shell`, so the order in which the members
// are declared matters here.
MoreAppsScene::MoreAppsScene(const ShellContext& shell, MoreApps& moreApps, AdultCheck& lock, Ref<Group> view)
    : ShellScene(shell.navigation, view),
      shell_(shell),
      links_(shell, lock, *view),
      listTop_(shell.toolkit.screen.topEdge + kHeaderHeight),
      page_(view->addGroup({0, listTop_})) {
    view->myName = "screenGroup MoreAppsTest";
    std::vector<std::string> ids = moreApps.getAppNames();
    carousel_.emplace(*page_, shell.toolkit.screen, moreApps.catalogue().getBannersData(), moreApps.pictures(), links_);
    addBackgrounds(addRows(moreApps, std::move(ids)));
    addHeader();
}

MoreAppsScene::~MoreAppsScene() {
    // The rows and banners refer to `links_`.
    page_->removeSelf();
}

MoreAppsScene::ListExtent MoreAppsScene::addRows(const MoreApps& moreApps, std::vector<std::string> ids) {
    const Toolkit& toolkit = shell_.toolkit;
    const AppCatalogue& catalogue = moreApps.catalogue();
    // Two stable passes give this game first, then the other single apps, then the bundles, each
    // in their given order. With b a bundle, "b, a, own" becomes "own, b, a" and then "own, a, b".
    // Should this game be a bundle, it leads the bundles instead.
    std::ranges::stable_partition(ids, [&](const std::string& id) { return id == toolkit.settings.appLocalName; });
    std::ranges::stable_partition(ids, [&](const std::string& id) { return !catalogue.getAppData(id).isBundle; });

    const RowMeasures measures = rowMeasuresFor(toolkit.screen.pixelWidth);
    // The room for the banners is reserved even when there are none.
    const double firstY = kBanner.height + measures.icon / 2 + 40;
    double y = firstY;
    ListExtent extent;
    for (const std::string& id : ids) {
        const AppData app = catalogue.getAppData(id);
        // Bundles come last, so the first one met opens the band, and the extra gap is added just
        // once.
        if (app.isBundle && !extent.bundlesTop) {
            y += kGapBeforeBundles;
            extent.bundlesTop = y - measures.icon / 2 - kBandAboveIcon;
        }
        AppRow& row = *page_->add<AppRow>(shell_, id, app, links_);
        row.setPosition({toolkit.screen.halfW - kColumnWidth / 2, y});
        // The callback holds a bare pointer to the row, so the request is kept by the row itself.
        row.keep(moreApps.pictures().get(AppPicture::Icon, id, std::bind_front(&AppRow::showIcon, &row)));
        y += measures.rowStep;
    }
    // After the loop y is one step past the last row. Three rows with a step of 200, one of them a
    // bundle, add 3 * 200 + 120 = 720 here.
    extent.bottom = kBanner.height + (y - firstY) + kRoomBelowList;
    return extent;
}

void MoreAppsScene::addBackgrounds(const ListExtent& list) {
    const Screen& screen = shell_.toolkit.screen;
    const double visibleHeight = screen.botEdge - listTop_;
    const double contentBottom = list.bottom + (list.bundlesTop ? kBandOverhang : 0);
    // With content ending at 1500 and 1000 visible, the page may move up by 475, which leaves its
    // edge 25 below the screen's. A list that fits gives 0, and the page cannot move.
    scrollRange_ = std::max(0.0, contentBottom - visibleHeight - kHiddenBottom);

    // Under a short list the backgrounds go on to the bottom of the screen: stopped 140 below the list, they would
    // leave a dark band under it, 214 high under two apps on a large screen.
    const double bottom = std::max(list.bottom, visibleHeight);
    if (list.bundlesTop) {
        const auto band = addBand(*page_, screen, *list.bundlesTop, bottom + kBandOverhang);
        band->myName = "bundleBand";
        band->fill = kLightGrey;
        band->toBack();
    }
    // Whatever is sent to the back last lies lowest, so this band must follow the bundles' band or
    // it would cover it.
    addBand(*page_, screen, 0, bottom)->toBack();
}

void MoreAppsScene::addHeader() {
    const Screen& screen = shell_.toolkit.screen;
    const auto header = view().addGroup({0, screen.topEdge});
    addBand(*header, screen, 0, kHeaderHeight);
    const std::string title = shell_.language.getString("more apps caps", Language::kMoreAppsGroup).text;
    const TextParams params{
        .text = title, .x = screen.halfW, .y = kHeaderHeight / 2, .font = {.bold = true}, .fontSize = 65};
    header->add<Text>(params)->fill = kBlack;

    // A finger that just misses the bar or the home button must not hit a banner.
    for (const Size size : {Size{screen.screenW, kHeaderHeight + 15}, Size{300, kHeaderHeight + 80}}) {
        // Alpha 0 hides these areas, and `isHitTestable` lets them take touches all the same.
        createButton(*header, {.rect = true,
                               .x = screen.leftEdge,
                               .w = size.width,
                               .h = size.height,
                               .alpha = 0,
                               .anchorX = 0,
                               .anchorY = 0,
                               .isHitTestable = true});
    }
    addDummyTouchTap(header);
}

void MoreAppsScene::onShow(ScenePhase phase) {
    if (phase == ScenePhase::Will) {
        carousel_->slideToFirst();
    } else {
        // Dragging starts only once the scene has arrived. The page's resting place is the upper
        // limit of y, and scrolling down the list moves it to smaller values.
        scroller_.emplace(page_, listTop_ - scrollRange_, listTop_);
    }
}

void MoreAppsScene::onHide(ScenePhase phase) {
    if (phase != ScenePhase::Will) return;
    // The scroller goes first, which ends a drag in progress. `stop` then silences the pending
    // connection test, whose failure message would need the strings unloaded next.
    scroller_.reset();
    links_.stop();
    shell_.language.unloadStringsOfGroup(Language::kMoreAppsGroup);
}

}  // namespace romp
