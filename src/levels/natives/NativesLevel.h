#pragma once

#include <memory>

#include "game/Level.h"

namespace romp::natives {

class Chase;

/// The level's chase, for a look at how it goes.
class ChaseEntry {
public:
    virtual ~ChaseEntry() = default;
    virtual const Chase& chase() const = 0;
    /// The jungle's own count of frames, which stands still through the chase.
    virtual int frameCount() const = 0;
};

/// The fourth level: a long jungle that the girl walks from its right end to its left, with the dufus behind her.
std::unique_ptr<Level> makeNativesLevel(LevelContext& context);

}  // namespace romp::natives
