#pragma once

#include <utility>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/physics/LiquidSystem.h"

namespace romp {

class Circle;
class Group;
class Runtime;

/// The sea levels' water without the rest of the game, for the liquid's tests and its benchmark: the sea bottom, the
/// walls beyond the screen's sides, the water, and the ship dropped in 180 above its rest line, as the sea kit builds
/// them on a screen so wide. Whoever sails in it ticks the runtime.
class SeaTank {
public:
    static constexpr double kSeaBottom = 1028;
    static constexpr double kRestLine = kSeaBottom - 260;
    static constexpr double kScreenH = 1536;
    static constexpr double kWaveMs = 800;

    /// Starts the runtime's physics as the game scene does.
    SeaTank(Runtime& runtime, double screenW, int maxParticles);

    /// The level's hold on the ship's x, once a tick.
    void holdShip() const;
    /// A heavy invisible circle that the kit drops into the water for a wave; it meets nothing else, and `endWaves`
    /// takes it out 800 ms later.
    void dropWave(double x, bool big);
    void endWaves();

    const double width;
    const double left;
    const double right;
    /// Where the water belongs: between the walls, above the bottom.
    const Bounds inside;
    Ref<LiquidSystem> sea;
    /// As many as the water was given room for.
    int particles = 0;
    Ref<Group> ship;
    std::vector<std::pair<Ref<Circle>, double>> waves;

private:
    void wall(Bounds b) const;

    Runtime& runtime_;
};

}  // namespace romp
