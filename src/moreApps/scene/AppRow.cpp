/*
 * Builds a whole row in the constructor, around the line y = 0 on which the icon is centred. The
 * button is made before the texts, because the size of its pill decides how wide the description
 * may run. Taps on the icon, the button and the trailer label go to `AppLinks`, which the row
 * holds by reference and which must outlive it. The icon's picture comes later, through
 * `showIcon`.
 */
#include "moreApps/scene/AppRow.h"

#include "moreApps/AppPictures.h"
#include "moreApps/scene/AppLinks.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "shell/Language.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/touchFeedback.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

using namespace common;
using namespace moreApps;

constexpr double kPillHeight = 117;
constexpr double kSmallPillWidth = 200;
constexpr double kBigPillWidth = 280;
constexpr double kWidestSmallCaption = 124;
constexpr double kRoomRoundCaption = 48;
constexpr double kMostPillGrowth = 28;
constexpr double kWidestTitle = 890;
constexpr double kLineGap = 12;
constexpr double kTightLineGap = 4;

std::string asReviewLink(std::string link) {
    // The parameter goes in front of the existing ones: "app?mt=8" becomes
    // "app?action=write-review&mt=8". A link without a query is left as it is.
    if (const size_t query = link.find('?'); query != link.npos) link.insert(query + 1, "action=write-review&");
    return link;
}

}  // namespace

// `isSame_` compares `id_`, because `id` has been moved from by then; this relies on `id_` being
// declared before `isSame_`.
AppRow::AppRow(Runtime& runtime, const ShellContext& shell, std::string id, AppData app, AppLinks& links)
    : Group(runtime),
      shell_(shell),
      links_(links),
      id_(std::move(id)),
      app_(std::move(app)),
      isSame_(id_ == shell.toolkit.settings.appLocalName),
      measures_(rowMeasuresFor(shell.toolkit.screen.pixelWidth)) {
    myName = "row " + id_;
    const auto [store, platform] = shell.toolkit.settings.getStoreAndPlatform();
    // Replacing the stored link here spares the tap handlers a special case for this game's own
    // row.
    if (isSame_ && store == "apple") app_.appStoreLink = asReviewLink(app_.appStoreLink);

    placeholder_ = add<Image>(kInterfaceDir + (platform == "android" ? "empty_icon_gp.png" : "empty_icon_ios.png"),
                              measures_.icon, measures_.icon);
    placeholder_->x = measures_.iconFromLeft;
    placeholder_->fill = kLightGrey;
    addTexts(addButton());
}

void AppRow::showIcon(const FetchedGraphic& graphic) {
    const auto icon = graphic.addTo(*this, {measures_.icon, measures_.icon});
    // Without a picture the placeholder simply stays.
    if (!icon) return;
    icon->myName = "icon " + id_;
    icon->x = placeholder_->x;
    icon->alpha = 0;
    // The placeholder is hidden only once the icon is opaque, so the row shows no hole during the
    // fade.
    gradualAlpha({.obj = icon, .v1 = 1, .dur = 250, .transIndex = alphaTransIndex, .func = [this] {
                      placeholder_->isVisible = false;
                  }});
    opensStore(*icon, 1.15);
}

void AppRow::opensStore(DisplayObject& object, double pressedScale) {
    addTouchFeedback({.obj = object, .sc = pressedScale, .disableTouchesBelow = true});
    object.onTap([this](const TapEvent&) {
        links_.openStoreLink(app_.appStoreLink);
        return true;
    });
}

bool AppRow::addButton() {
    const auto button = addGroup({kColumnWidth - measures_.buttonFromRight, 0});
    button->myName = "button " + id_;
    const auto caption = button->add<Text>(
        TextParams{.text = app_.buttonText, .font = {.bold = true}, .fontSize = measures_.buttonFont + app_.sizeOff});

    // The caption is created before the pill because its measured width chooses the picture.
    const bool isBig = caption->width() > kWidestSmallCaption;
    double width = (isBig ? kBigPillWidth : kSmallPillWidth) * measures_.scale;
    // A big pill grows with its caption, but only a little. At scale 1, a caption 250 wide gives
    // 298; one of 130 stays at 280, and one of 300 stops at 308.
    if (isBig) width = std::clamp(caption->width() + kRoomRoundCaption, width, width + kMostPillGrowth);
    const auto pill = button->add<Image>(kInterfaceDir + (isBig ? "pill-big.png" : "pill-small.png"), width,
                                         kPillHeight * measures_.scale);
    // This game's own row is pink even if the game is free.
    pill->fill = isSame_ ? kPink : app_.isFree ? kCyan : kGreen;
    pill->toBack();
    opensStore(*button, 1.2);
    return isBig;
}

Ref<Text> AppRow::addText(const std::string& text, double fontSize, bool bold, double wrapWidth) {
    const auto object = add<Text>(TextParams{.text = text,
                                             .x = measures_.iconFromLeft + measures_.textsFromIcon,
                                             .width = wrapWidth,
                                             .font = {.bold = bold},
                                             .fontSize = fontSize});
    object->anchorX = 0;
    object->fill = kBlack;
    return object;
}

void AppRow::addTexts(bool hasBigPill) {
    const auto title = addText(app_.title, measures_.titleFont, true);
    // A long title is shrunk rather than wrapped: one 1000 wide is scaled by 0.89.
    if (title->width() > kWidestTitle) title->scale(kWidestTitle / title->width());

    // The title and the description are centred on the icon together with the link below them, if there is one.
    double gap = kLineGap;
    std::vector<Ref<Text>> block{title};
    if (!app_.description.empty()) {
        const double width = measures_.descriptionWidth + (hasBigPill ? 0 : measures_.widerWithoutBigPill);
        block.push_back(addText(app_.description, measures_.descriptionFont, false, width));
        // A description of three lines or more closes up the gaps of the whole block, the one
        // above the trailer link included.
        if (block.back()->height() >= measures_.threeLineHeight) gap = kTightLineGap;
    }
    const bool hasVideo = !isSame_ && !app_.videoLink.empty();
    if (hasVideo) {
        const std::string label = shell_.language.getString("watch video", Language::kMoreAppsGroup).text;
        block.push_back(addText(label, measures_.videoFont, true));
    }

    // Starting at minus one gap leaves gaps only between the texts. A title 50 high and a
    // description 80 high with a gap of 12 make 142, so the block starts at -71 and the centres
    // fall on -46 and 31.
    double height = -gap;
    for (const auto& text : block)
        height += text->height() + gap;
    // Without a description the title alone is centred on the icon, and a trailer link hangs below
    // it.
    double top = -(app_.description.empty() ? title->height() : height) / 2;
    for (const auto& text : block) {
        text->y = top + text->height() / 2;
        top += text->height() + gap;
    }
    // The link was pushed last, so it is the block's back. This has to follow the loop, because
    // the touch area copies the label's final y.
    if (hasVideo) makeVideoLink(*block.back());
}

void AppRow::makeVideoLink(Text& label) {
    label.fill = kPink;
    // The label is anchored at its left edge, hence the half width added to x. The area reaches 35
    // past the label on either side and 40 above and below.
    const auto area = add<Rectangle>(label.x + label.width() / 2, label.y, label.width() + 70, label.height() + 80);
    area->myName = "video " + id_;
    area->fill.a = 0;
    area->onTap([this](const TapEvent&) {
        links_.playTrailer(app_.videoLink);
        return true;
    });
}

}  // namespace romp
