#pragma once

#include <string>

namespace romp {

/// How a level's title sits on the loading screen's ribbon.
struct SizeInfo {
    std::string id = "default";
    std::string ribbonType = "medium";  ///< "medium" or "large"
    double ribbonScaleX = 1;
    double offX = 0;
    double offY = 0;
};

}  // namespace romp
