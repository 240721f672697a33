#pragma once

#include <string_view>

#include "toolkit/common/bodies.h"

namespace romp::natives {

/// The body of a piece of the statue: convex polygons round its stone, in the piece's own coordinates. An unknown piece
/// gets the head's bottom.
BodyData statueBodyData(std::string_view id);

}  // namespace romp::natives
