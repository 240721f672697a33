#pragma once

#include "moreApps/AppsData.h"
#include "platform/display/Geometry.h"

/// The measures and colours that the parts of the more-apps scene share.
namespace romp::moreApps {

inline const std::string kInterfaceDir = kMoreAppsDir + "interface/";

constexpr double kHeaderHeight = 110;
constexpr double kColumnWidth = 1536;
constexpr Size kBanner{600 * 768 / 370.0, 600};

constexpr Color kBlack = Color::grey(0);
constexpr Color kLightGrey = Color::grey(0.93);
constexpr Color kPink = Color::bytes(213, 107, 167);
constexpr Color kCyan = Color::bytes(34, 188, 202);
constexpr Color kGreen = Color::bytes(79, 212, 76);

struct RowMeasures {
    double scale;  ///< Of the pills.
    double icon;
    double rowStep;
    double iconFromLeft;
    double textsFromIcon;
    double titleFont;
    double descriptionFont;
    double descriptionWidth;
    double widerWithoutBigPill;
    double threeLineHeight;
    double videoFont;
    double buttonFont;
    double buttonFromRight;
};

/// A screen with few pixels is taken for a phone's, and gets larger rows.
constexpr RowMeasures rowMeasuresFor(int shortSidePixels) {
    constexpr RowMeasures kSmallScreen{1, 220, 320, 156, 140, 40, 32, 875, 30, 90, 32, 40, 177};
    constexpr RowMeasures kLargeScreen{0.8, 176, 236, 148, 118, 30, 24, 950, 22, 75, 25, 32, 150};
    return shortSidePixels < 1400 ? kSmallScreen : kLargeScreen;
}

}  // namespace romp::moreApps
