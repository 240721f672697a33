/*
 * Tells how far the safe area's left edge lies in from the screen's, in content units.
 */
#include "shell/notch.h"

#include <cmath>

#include "platform/Device.h"
#include "platform/Runtime.h"
#include "toolkit/Toolkit.h"

namespace romp {

bool isNotched(const Toolkit& toolkit) {
    constexpr double kSmallestNotch = 20;
    const Screen& screen = toolkit.screen;
    const double safeLeft = screen.leftEdge + toolkit.runtime.device().safeInsets.left / screen.dynamicContentRatio;
    // With `leftEdge` -100, inset 60 and ratio 2, `safeLeft` is -70, and 30 exceeds the limit.
    return std::abs(screen.leftEdge) - std::abs(safeLeft) > kSmallestNotch;
}

}  // namespace romp
