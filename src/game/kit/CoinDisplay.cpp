/*
 * Builds a five-place coin counter and its icon, and shows the total held in GameData. The
 * DigitCounter does the showing and rolling, while the code here decides where the pictures stand
 * and which numbers to count between. With the video capture setting on, a tap on the icon brings
 * in a number field, and the number typed there goes through setCoinDisplayOnBeta to the saved
 * total and then to the digits.
 */
#include "game/kit/CoinDisplay.h"

#include "graphics/CommonGraphics.h"
#include "platform/Runtime.h"
#include "platform/display/Shapes.h"
#include "platform/input/NumberField.h"
#include "shell/GameData.h"
#include "shell/notch.h"
#include "toolkit/Toolkit.h"

namespace romp {
namespace {

constexpr int kPlaces = 5;
constexpr double kPlaceSpacing = 35;
constexpr double kIconOffset = 75;

Point onesPosition(const Toolkit& toolkit) {
    // Offsets run left and down from the top right corner. The icon stands 75 further right, which
    // puts it 50 inside the edge, or 115 on a notched screen.
    const Point inset = isNotched(toolkit) ? Point{-190, 70} : Point{-125, 50};
    return Point{toolkit.screen.rightEdge, toolkit.screen.topEdge} + inset;
}

DigitCounter::Places makeDigits(const CommonGraphics& graphics, Group& group, Point ones, bool hasLightDigits) {
    DigitCounter::Places places(kPlaces);
    for (int place = 0; place < kPlaces; ++place) {
        // The ten pictures of a place lie on one another, and the DigitCounter picks one by its
        // alpha. Place 0 is the ones, and place 2 lies 70 to its left.
        for (int digit = 0; digit <= 9; ++digit) {
            auto picture =
                graphics.getCommonGraphic(group, std::to_string(digit), ones - Point{kPlaceSpacing * place, 0});
            if (!hasLightDigits) picture->fill = Color::grey(0);
            places[place].push_back(std::move(picture));
        }
    }
    return places;
}

}  // namespace

CoinDisplay::CoinDisplay(Toolkit& toolkit, GameData& gameData, const CommonGraphics& graphics, Group& group,
                         bool hasLightDigits)
    : toolkit_(toolkit),
      gameData_(gameData),
      digits_(makeDigits(graphics, group, onesPosition(toolkit), hasLightDigits)) {
    digits_.displayDigits(gameData.getCoinsEarned());
    const auto icon = graphics.getCommonGraphic(group, "coin", onesPosition(toolkit) + Point{kIconOffset, 0});
    if (toolkit.settings.getForVideoCaptures()) addCaptureField(group, *icon);
}

void CoinDisplay::incrementCoinDisplay(int from) {
    digits_.incrementDigits({.currNumber = from, .targNumber = gameData_.getCoinsEarned()});
}

void CoinDisplay::setCoinDisplayOnBeta(int number) {
    if (!toolkit_.settings.forBeta) return;
    gameData_.setCoinsEarned(number);
    // Blanking first keeps the count from showing a 0 before it rolls.
    digits_.blank();
    incrementCoinDisplay(0);
}

void CoinDisplay::addCaptureField(Group& group, DisplayObject& icon) {
    for (int i = 0; i < 3; ++i)
        toolkit_.runtime.log().report("WARNING: forVideoCaptures=true! Remove on final build!");
    constexpr double kSlide = 150;
    const double top = toolkit_.screen.topEdge;
    const auto panel = group.addGroup({toolkit_.screen.rightEdge - 90, top - kSlide});
    panel->add<Rectangle>(0, 0, 160, 80)->fill = Color::grey(0.8);
    const auto field = panel->add<NumberField>(TextParams{.width = 160, .align = TextAlign::Center});
    field->fill = Color::grey(0);
    // A second tap while the field listens leaves what has been typed.
    const auto listen = lifetime_.guard([this, panel, field, top] {
        panel->y = top + kSlide;
        if (std::exchange(isListening_, true)) return;
        field->edit(lifetime_.guard([this, panel, top](int number) {
            isListening_ = false;
            panel->y = top - kSlide;
            // Without the beta setting this call returns at once, so the field slides away and
            // changes nothing.
            setCoinDisplayOnBeta(number);
        }));
    });
    icon.onTap([listen](const TapEvent&) {
        listen();
        return true;
    });
}

}  // namespace romp
