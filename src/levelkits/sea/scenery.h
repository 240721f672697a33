#pragma once

#include <optional>
#include <string_view>

#include "levelkits/sea/seaSpacing.h"
#include "platform/display/Group.h"
#include "platform/physics/Body.h"

namespace romp {

class Sheet;
struct SeaContext;

/// The sky strip across the whole visible width, with a band over its top edge in the sky's top colour up to the top
/// of the screen, and one over its bottom edge in the sea's colour down to the bottom.
Ref<Group> createSkyBack(SeaContext& sea, Group& insertTo, const Sheet& sheet);

/// The three invisible walls that hold the water: under it and beyond either edge of the screen.
struct SeaLimits {
    Ref<DisplayObject> bot;
    Ref<DisplayObject> left;
    Ref<DisplayObject> right;
};
SeaLimits createSeaBorders(SeaContext& sea, Group& insertTo, const Filter& filter);

class LiquidSystem;

/// The water between the walls: a block of particles as wide as the screen and 360 deep, on which the ship floats.
/// Its particles lie in the coordinates of the group it goes into, which must be the walls'.
class Sea {
public:
    Sea(SeaContext& sea, Group& insertTo, std::string_view fileName, const SeaLimits& seaLimits,
        std::optional<double> x = {});

    LiquidSystem& system() const { return *system_; }
    /// How many particles the water may hold on a sea of that width.
    static int maxCountFor(double seaWidth);
    /// Destroys every particle; nothing happens on a sea already cleared.
    void clearAll();

private:
    Ref<LiquidSystem> system_;
    Bounds box_;
};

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
