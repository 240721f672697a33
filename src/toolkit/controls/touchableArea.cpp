/*
 * Decides whether a drag may start at a point; objects that have gone match nothing in either
 * list.
 */
#include "toolkit/controls/touchableArea.h"

#include <algorithm>

namespace romp::common {

bool touchableArea(Point point, const TouchRects& includeRects, const TouchRects& excludeRects) {
    const auto includes = [point](const auto& weak) {
        const auto rect = weak.lock();
        return rect && rect->contentBounds().contains(point);
    };
    // Measured in the object's own coordinates; a point exactly on the edge is not excluded.
    const auto excludes = [point](const auto& weak) {
        const auto rect = weak.lock();
        if (!rect) return false;
        const Point local = rect->contentToLocal(point);
        return std::abs(local.x) < rect->width() / 2 && std::abs(local.y) < rect->height() / 2;
    };
    // An empty list, unlike an absent one, refuses every point.
    if (includeRects && std::ranges::none_of(*includeRects, includes)) return false;
    return !excludeRects || std::ranges::none_of(*excludeRects, excludes);
}

}  // namespace romp::common
