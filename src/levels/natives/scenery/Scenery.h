#pragma once

#include "levels/natives/Jungle.h"

namespace romp::natives {

/// The jungle's five layers, from the big trees that pass in front to the sky, and the clusters of palms, rocks and
/// plants along the way, with the pouches.
class Scenery {
public:
    explicit Scenery(Jungle& jungle);

private:
    void createBigTrees();
    void createGround();
    void createUndergrowth();
    void createFarTrees();
    void createSky();
    /// Palms, rocks and plants beyond each station, and the pouches among them.
    void createClusters();
    void createPalm(Point at, double scale, bool flip);

    /// Under a tall screen, pictures that reach its edges are drawn that much taller.
    double stretch() const;
    /// The far layers move so little that at the jungle's left end a wide screen shows more of them to the left.
    double wideExtra() const;

    Jungle& jungle_;
};

}  // namespace romp::natives
