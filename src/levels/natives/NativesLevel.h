#pragma once

#include <memory>

#include "game/Level.h"

namespace romp::natives {

/// The fourth level: a long jungle that the girl walks from its right end to its left, with the dufus behind her.
std::unique_ptr<Level> makeNativesLevel(LevelContext& context);

}  // namespace romp::natives
