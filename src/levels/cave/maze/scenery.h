#pragma once

namespace romp {
class TreasureMatrix;
}

namespace romp::cave {

class Cavern;

/// Cracks in the rock, and rings, skulls and old trunks along the floors.
void dressFloors(Cavern& cavern);
/// Up to four pouches on floors chosen at random, one for each of the level's first four treasures still to be found.
void placePouches(Cavern& cavern, const TreasureMatrix& treasures);

}  // namespace romp::cave
