/*
 * Builds a modal alert out of display objects: a dimming sheet over the visible area, and on it a
 * card with title, message and button. The card is laid out from the top down, and its height
 * follows from the texts. Tapping the button removes the whole panel and then calls the callback.
 */
#include "platform/alertPanel.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"

namespace romp {
namespace {

constexpr double kCardWidth = 1100;
constexpr double kMargin = 60;
constexpr double kCornerRadius = 40;
constexpr double kFontSize = 56;
constexpr Size kButtonSize{360, 130};
constexpr Color kButtonColor = Color::bytes(34, 120, 202);

/// Adds a paragraph under `top` and answers where the next thing starts.
double addParagraph(Group& card, const std::string& words, bool bold, double top) {
    // An empty title or message takes up no room, not even a margin.
    if (words.empty()) return top;
    const auto text = card.add<Text>(TextParams{.text = words,
                                                .y = top,
                                                .width = kCardWidth - 2 * kMargin,
                                                .font = {.bold = bold},
                                                .fontSize = kFontSize,
                                                .align = TextAlign::Center});
    // Makes `y` the top edge of the text, so that paragraphs of any height stack downwards.
    text->anchorY = 0;
    text->fill = Color::grey(0.1);
    return top + text->height() + kMargin;
}

}  // namespace

void showAlertPanel(Group& stage, const Alert& alert, Callback onClosed) {
    const Bounds screen = stage.runtime().display().visibleArea();
    // The group sits at the centre of the screen, so its children are placed relative to that
    // point.
    const auto panel = stage.addGroup(screen.centre());
    panel->add<Rectangle>(0, 0, screen.width(), screen.height())->fill = Color::grey(0, 0.6);
    panel->onTouch([](const TouchEvent&) { return true; });
    panel->onTap([](const TapEvent&) { return true; });

    const auto card = panel->addGroup();
    // The inner call runs first and places the title; its result is the top of the message. With
    // both texts empty, `buttonTop` is 60 and the height 60 + 130 + 60 = 250.
    const double buttonTop = addParagraph(*card, alert.message, false, addParagraph(*card, alert.title, true, kMargin));
    const double height = buttonTop + kButtonSize.height + kMargin;
    // The background can be sized only once the texts are measured, so it is added after them and
    // moved behind.
    card->add<Rectangle>(0, height / 2, kCardWidth, height, kCornerRadius)->toBack();
    card->y = -height / 2;

    const auto button = card->addGroup({0, buttonTop + kButtonSize.height / 2});
    button->myName = "alert button";
    button->add<Rectangle>(0, 0, kButtonSize.width, kButtonSize.height, kCornerRadius)->fill = kButtonColor;
    button->add<Text>(TextParams{.text = alert.button, .font = {.bold = true}, .fontSize = kFontSize});
    button->onTap([&whole = *panel, onClosed = std::move(onClosed)](const TapEvent&) {
        // The panel is removed first, so a callback that shows another alert does not stack it on
        // this one.
        whole.removeSelf();
        call(onClosed);
        return true;
    });
}

}  // namespace romp
