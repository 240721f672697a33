#pragma once

#include "platform/display/Group.h"

namespace romp {

class Sheet;

enum class SunbeamType { WideAndNarrow, Multiple };

struct SunbeamParams {
    Group& insertTo;
    /// The beams go just behind this child; in front of all when it is null.
    Ref<DisplayObject> objReference;
    double y = 0;
    SunbeamType type = SunbeamType::WideAndNarrow;
    /// The level's sheet that holds the beams' frames.
    const Sheet& sheet;
};

/// Beams of light under water that drift and cross-fade until their group is removed.
Ref<Group> createSeaSunbeams(const SunbeamParams& params);

}  // namespace romp
