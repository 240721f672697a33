#pragma once

#include <string>

#include "platform/display/Geometry.h"

namespace romp {

class Runtime;

/// The measures that every layout is placed against, in content units unless they say pixels.
struct Screen {
    explicit Screen(Runtime& runtime);

    Point centre() const { return {halfW, halfH}; }

    // The content area and its centre.
    double fullW;
    double fullH;
    double halfW;
    double halfH;

    // The visible area, which reaches beyond the content area on a screen of another shape.
    double leftEdge;
    double topEdge;
    double rightEdge;
    double botEdge;
    double screenW;
    double screenH;

    int pixelWidth;   ///< The device's short side.
    int pixelHeight;  ///< The device's long side.
    double screenRatio;
    double diagonal;
    double dynamicContentRatio;  ///< Pixels for each content unit.
    std::string appOrientation;  ///< "horizontal" or "vertical"
    std::string deviceModel;     ///< "iPhoneX" for that notched screen, else empty.
};

}  // namespace romp
