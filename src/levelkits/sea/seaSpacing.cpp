/*
 * Works out the course distances that depend on the screen.
 */
#include "levelkits/sea/seaSpacing.h"

#include <algorithm>

#include "toolkit/Toolkit.h"

namespace romp {

SeaDistRanges seaDistRanges(const Toolkit& toolkit) {
    const Screen& screen = toolkit.screen;
    // With fullW 2000 and screenW 2400 this is 1200 + 200 = 1400.
    return {.distStopCameraSensorFinalRock = screen.fullW * 0.6 + std::min((screen.screenW - screen.fullW) / 2, 250.0)};
}

double getSeaFirstObjAverageX(const Toolkit& toolkit) {
    return (toolkit.settings.getTestMode() ? 1 : 2) * toolkit.screen.screenW;
}

}  // namespace romp
