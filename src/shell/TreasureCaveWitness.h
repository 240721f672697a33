#pragma once

#include <optional>

namespace romp {

/// Whether the game was already complete when the visit that opened the treasure cave began.
enum class TreasureCaveEntry { FirstTime, MultipleTimes };

/// What the map may ask of the scene that it follows.
class TreasureCaveWitness {
public:
    virtual ~TreasureCaveWitness() = default;
    /// Absent unless the cave was opened.
    virtual std::optional<TreasureCaveEntry> getEnteredTreasureCave() const = 0;
};

}  // namespace romp
