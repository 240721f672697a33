#pragma once

#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace romp {

/// Objects that limit where a drag may start; absent for no limit.
using TouchRects = std::optional<std::vector<std::weak_ptr<DisplayObject>>>;

namespace common {

/// Whether a point in content coordinates lies in one of the included objects (if there is such a list) and inside
/// none of the excluded ones.
bool touchableArea(Point point, const TouchRects& includeRects, const TouchRects& excludeRects);

}  // namespace common
}  // namespace romp
