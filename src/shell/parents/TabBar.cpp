/*
 * Builds a row of half-screen tabs and switches the contents behind them through callbacks. The
 * constructor adds the tabs in order; a tap runs the caller's callback and then select, which
 * updates highlights, arrows and contents together. The contents belong to the caller and must be
 * ready before select is called.
 */
#include "shell/parents/TabBar.h"

#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"
#include "shell/Language.h"
#include "shell/ShellContext.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

using namespace common;

constexpr double kHeight = 150;
constexpr Color kBarColour{0.368, 0.772, 0.776};
constexpr Color kSelectedColour{0.451, 0.81, 0.81};
constexpr double kFarthestArrowX = 690;
constexpr double kSelectMs = 200;

Ref<Rectangle> addStrip(Group& group, double width, Color colour) {
    const auto strip = group.add<Rectangle>(width / 2, kHeight / 2, width, kHeight);
    strip->fill = colour;
    return strip;
}

}  // namespace

TabBar::TabBar(const ShellContext& shell, Group& parent, double top, std::vector<TabParams> tabs, Callback onTapped) {
    const Screen& screen = shell.toolkit.screen;
    const auto bar = parent.addGroup({screen.leftEdge, top});
    addStrip(*bar, screen.screenW, kBarColour);
    for (TabParams& params : tabs) {
        // addTab runs before the capture is made, so tabs_.size() already counts this tab and the
        // first one gets number 1. The handler keeps this object's address, so the TabBar must not
        // be moved.
        addTab(shell, *bar, std::move(params))->onTap([=, this, number = tabs_.size()](const TapEvent&) {
            call(onTapped);
            select(static_cast<int>(number));
            return true;
        });
    }
    if (heightInUse() == 0) bar->alpha = 0;
}

Ref<Group> TabBar::addTab(const ShellContext& shell, Group& bar, TabParams params) {
    const double width = shell.toolkit.screen.screenW / 2;
    // Uses the number of tabs added so far: the first starts at 0, the second at half the screen.
    // An invisible tab still keeps its place and its number.
    const auto tab = bar.addGroup({width * static_cast<double>(tabs_.size()), 0});
    tab->isVisible = params.isVisible;
    const auto highlight = addStrip(*tab, width, kSelectedColour);
    highlight->alpha = 0;
    highlight->isHitTestable = true;

    const TextEntry entry = shell.language.getString(params.id);
    const auto label = tab->add<Text>(TextParams{.text = entry.text,
                                                 .x = highlight->x - 40,
                                                 .y = highlight->y,
                                                 .font = {"Arial"},
                                                 .fontSize = 67 + entry.number("custom1")});
    const auto arrow = tab->add<Image>(navImgDir + "navParents/small-arrow.png", 50, 65);
    // A label centred at 400 and 500 wide would put the arrow at 700, so it is held at 690.
    arrow->setPosition({std::min(label->x + label->width() / 2 + 50, kFarthestArrowX), label->y});
    tabs_.push_back({std::move(params), highlight, arrow});
    return tab;
}

double TabBar::heightInUse() const {
    return tabs_.size() < 2 ? 0 : kHeight;
}

// A number outside 1 to the tab count throws std::out_of_range before anything changes.
void TabBar::select(int number) {
    const Tab& chosen = tabs_.at(number - 1);
    for (const Tab& tab : tabs_) {
        const bool selected = &tab == &chosen;
        gradualAlpha({.obj = tab.highlight, .v1 = selected ? 1.0 : 0, .dur = kSelectMs, .transIndex = alphaTransIndex});
        rotateObj({.obj = tab.arrow, .v1 = selected ? 90.0 : 0, .dur = kSelectMs, .transIndex = rotTransIndex});
        // Runs for every tab at each call, so hideContent must bear being called for content that
        // was not showing.
        call(selected ? tab.params.showContent : tab.params.hideContent);
    }
}

void TabBar::hideContents() {
    for (const Tab& tab : tabs_)
        call(tab.params.hideContent);
}

}  // namespace romp
