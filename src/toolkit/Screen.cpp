/*
 * Takes the layout's measures from the display's visible area and the device's pixel sizes. They
 * are a snapshot: after a change of the visible area a new Screen has to be built, as
 * Toolkit::setScreenDims does.
 */
#include "toolkit/Screen.h"

#include <cmath>

#include "platform/Device.h"
#include "platform/Runtime.h"
#include "platform/display/Display.h"

namespace romp {
namespace {

// Needs all three signs: a fitting store and platform, both sides less than 4 pixels off, and a
// large enough inset along the long side.
bool isIPhoneX(const Device& device, double pixelsPerUnit) {
    constexpr int kLongSidePixels = 2436;
    constexpr int kShortSidePixels = 1125;
    constexpr int kSlackPixels = 4;
    constexpr double kLeastInset = 20;

    const bool storeFits = device.store == Store::Apple || device.store == Store::None;
    const bool platformFits = device.platform != Platform::Android && device.platform != Platform::Linux;
    const bool sizeFits = std::abs(device.longSidePixels() - kLongSidePixels) < kSlackPixels &&
                          std::abs(device.shortSidePixels() - kShortSidePixels) < kSlackPixels;
    const SafeInsets& insets = device.safeInsets;
    const int lostPixels =
        device.pixelWidth > device.pixelHeight ? insets.left + insets.right : insets.top + insets.bottom;
    // For example, insets of 132 pixels at each end and 1.5 pixels per unit make 176 units, well
    // above 20.
    return storeFits && platformFits && sizeFits && lostPixels / pixelsPerUnit > kLeastInset;
}

}  // namespace

Screen::Screen(Runtime& runtime)
    : fullW(kContentWidth), fullH(kContentHeight), halfW(kContentWidth / 2), halfH(kContentHeight / 2) {
    const Bounds visible = runtime.display().visibleArea();
    leftEdge = visible.xMin;
    topEdge = visible.yMin;
    rightEdge = visible.xMax;
    botEdge = visible.yMax;
    screenW = visible.width();
    screenH = visible.height();

    const Device& device = runtime.device();
    // Judged by the content's shape, not by how the device is held.
    const bool isLandscape = fullW > fullH;
    pixelWidth = device.shortSidePixels();
    pixelHeight = device.longSidePixels();
    screenRatio = screenH / screenW;
    diagonal = std::hypot(screenW, screenH);
    // The device's short side matches the height in landscape: 1125 pixels over 750 units give
    // 1.5.
    dynamicContentRatio = pixelWidth / (isLandscape ? screenH : screenW);
    appOrientation = isLandscape ? "horizontal" : "vertical";
    if (isIPhoneX(device, runtime.display().contentScale())) deviceModel = "iPhoneX";
}

}  // namespace romp
