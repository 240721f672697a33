#pragma once

#include <optional>

#include "levelkits/sea/seaSpacing.h"
#include "platform/display/Group.h"
#include "platform/physics/Body.h"

namespace romp {

class Sheet;
struct SeaContext;

/// The sky strip with white above it and the sea's colour below, across the whole visible width.
Ref<Group> createSkyBack(SeaContext& sea, Group& insertTo, const Sheet& sheet);

/// The three invisible walls that hold the water: under it and beyond either edge of the screen.
struct SeaLimits {
    Ref<DisplayObject> bot;
    Ref<DisplayObject> left;
    Ref<DisplayObject> right;
};
SeaLimits createSeaBorders(SeaContext& sea, Group& insertTo, const Filter& filter);

/// The water darkening with depth, from just above the sea line to the bottom of the screen.
Ref<Group> createSeaGradient(SeaContext& sea, Group& insertTo, const Sheet& sheet, double alpha = 1);

/// Banks of fog from near the start up to `lastPieceX`, at random heights, stretches and mirrorings.
void createFog(SeaContext& sea, Group& insertTo, const Sheet& sheet, double lastPieceX,
               SeaDistRanges::Range distRange = {2000, 3000});

enum class RockDepth { Mid, Back };

struct DecorativeRocksParams {
    double lastPieceX = 0;
    RockDepth depth = RockDepth::Mid;
    int numTypes = 3;
    SeaDistRanges::Range distRange{1500, 4000};
    /// The first rock's x; -700 to 300 when absent.
    std::optional<SeaDistRanges::Range> startRange;
};

/// A row of rocks on the horizon, their feet below the sea line: in full colour in the middle distance, faint behind.
void createDecorativeRocks(SeaContext& sea, Group& insertTo, const Sheet& sheet, const DecorativeRocksParams& params);

}  // namespace romp
