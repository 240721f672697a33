#pragma once

#include <list>

#include "levels/digging/scenery/Crab.h"
#include "levels/digging/scenery/Sea.h"
#include "levels/digging/scenery/Ship.h"

namespace romp::digging {

/// All of the beach that is no puzzle: sky, sand, sea and ship, and the props, crabs and pouches between the stations.
class Scenery {
public:
    explicit Scenery(Beach& beach);

    Ship& ship() { return ship_; }
    /// Once a frame.
    void update();

private:
    void createSky();
    void createSand();
    void createSpots();
    void createForeground();

    Beach& beach_;
    Sea sea_;
    Ship ship_;
    std::list<Crab> crabs_;
};

}  // namespace romp::digging
