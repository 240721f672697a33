#pragma once

#include <optional>
#include <string>

#include "toolkit/AnyRef.h"

namespace romp {

/// One picture for all dots, in two tints.
struct CustomDots {
    std::string img;
    double size = 36;
    Color color;
    std::optional<Color> colorActive;
};

/// Colours may be given from 0 to 1 or from 0 to 255.
struct PageScrollDotsParams {
    int total = 0;
    double x = 0;
    double y = 0;
    bool centered = false;  ///< `x` is the row's middle, not its left end.
    bool isCarousel = false;
    bool dynamic = false;  ///< A single page gets an invisible row instead of none.
    double scRatio = 1;
    bool scaleOnLargeDevices = false;
    std::optional<double> dist;  ///< Between dots; 55 times the scale.
    Color color;
    std::optional<CustomDots> customGraphic;
};

/// The row of dots that shows a pager's current page. Its last child is the dot that moves.
class PageScrollDots : public Group {
public:
    PageScrollDots(Runtime& runtime, const PageScrollDotsParams& p);

    void goTo(int page);

private:
    int total_;
    bool isCarousel_;
};

namespace common {

Ref<PageScrollDots> createPageScrollDots(const GroupRef& insertTo, const PageScrollDotsParams& p);

}  // namespace common
}  // namespace romp
