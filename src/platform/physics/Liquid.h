#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Random.h"
#include "platform/display/Geometry.h"

namespace romp {

/// What a liquid is made of. Lengths are content units.
struct LiquidSettings {
    /// How near a particle's centre comes to a body. The particles of a pool at rest stand closer together than twice
    /// this: about 14 apart for a radius of 12.
    double particleRadius = 12;
    /// The radius of each particle's picture.
    double imageRadius = 14;
    /// Times the world's gravity.
    double gravityScale = 1;
    /// Kilograms a square metre of liquid laid out `restSpacing()` apart; a pool at rest, pressed closer by its own
    /// weight, is about half as dense again.
    double density = 1;
    /// Follows each particle's way through a step, so that none passes through a thin body or leaves a body by a far
    /// side; otherwise a particle is tested only where it ends up and leaves a body by its nearest side.
    bool strictContactChecking = false;
    int maxCount = 1000;
    /// Shakes the particles of a new group off their grid.
    std::uint64_t seed = 1;
};

/// Particles made together, sharing a colour and a behaviour.
struct LiquidGroup {
    Bounds box;
    Color color;
    /// No body presses these particles into or through a fixed one: a particle caught between the two is held by the
    /// fixed one and pushes back on the other, and slips away sideways.
    bool barrier = false;
};

/// One solid piece of a body that the liquid meets in a step, in content units: a convex polygon of either winding
/// or, without one, a circle.
struct LiquidSolid {
    std::vector<Point> polygon;
    Point centre;
    double radius = 0;

    /// Zero for a body that nothing moves, such as a static or kinematic one.
    double inverseMass = 0;
    Point massCentre;
    /// Content units a second, and radians a second.
    Point velocity;
    double angularVelocity = 0;

    /// What the particles gave the body during the step, in newton seconds, about `massCentre` for the turn.
    Point impulse;
    double angularImpulse = 0;
};

/// A particle liquid: a pool that settles flat, flows round bodies, lifts those lighter than it and is pushed aside
/// by those that fall in. Same settings, groups, solids and steps give the same particles, bit for bit.
class Liquid {
public:
    explicit Liquid(const LiquidSettings& settings);
    Liquid(const Liquid&) = delete;
    Liquid& operator=(const Liquid&) = delete;
    ~Liquid();

    const LiquidSettings& settings() const { return settings_; }
    /// How far apart a new group's particles are laid out, and where a neighbourhood stops counting as crowded.
    double restSpacing() const;

    /// Makes as many particles as discs of the particle radius would fill the box with, but no more than `maxCount`
    /// in all, and lays them out `restSpacing()` apart from the bottom row up, each row from the middle outwards, so
    /// that they fall together into a pool as deep as the box's discs would make it. None is made inside or against
    /// a solid. Answers how many were made.
    int addGroup(const LiquidGroup& group, std::span<const LiquidSolid> solids = {});
    /// Destroys every particle inside the box; answers how many.
    int destroyInBox(const Bounds& box);

    int count() const { return static_cast<int>(x_.size()); }
    Point position(int i) const { return {x_[i], y_[i]}; }
    Point velocity(int i) const { return {vx_[i], vy_[i]}; }
    const Color& color(int i) const { return groups_[group_[i]].color; }
    /// Whether no neighbour lies just above the particle at the start of the last step: it is on the surface of the
    /// pool or of a splash.
    bool isOpen(int i) const { return open_.empty() || open_[i] != 0; }

    /// Moves the liquid on. `gravity` is the world's, in content units a second squared; the solids are the pieces of
    /// bodies as they stand, and each is given what the liquid did to it.
    void step(double seconds, Point gravity, double unitsPerMetre, std::span<LiquidSolid> solids);

private:
    struct Shape;

    void sortIntoCells();
    void findPairs();
    /// Moves crowded particles apart, in as many passes as the liquid takes a step.
    void relax();
    void meetSolids(double seconds, double unitsPerMetre, std::span<LiquidSolid> solids);
    double particleMass(double unitsPerMetre) const;
    /// How far apart two particles still meet.
    double reach() const;
    double cellSize() const;
    /// Content units a second.
    double fastest(double seconds) const;

    LiquidSettings settings_;
    Random random_;
    std::vector<LiquidGroup> groups_;

    // One entry a particle, kept in the order of the cells they lie in.
    std::vector<float> x_, y_, vx_, vy_, lastX_, lastY_;
    std::vector<std::uint16_t> group_;
    std::vector<std::uint8_t> open_;

    /// Each particle's neighbours further on in that order, from `pairStart_` on, with their closeness from 1
    /// (together) to 0 (out of reach).
    std::vector<std::uint32_t> pairStart_, neighbour_;
    std::vector<float> pairQ_;

    // Scratch that lives between steps so that a step allocates nothing. Each of the first four holds a pair of
    // numbers a particle side by side, so that a neighbour's two cost one fetch.
    std::vector<float> places_, densities_, pressures_, pushes_;
    /// One number a pair: its squared distance, then its near push.
    std::vector<float> nearPushes_;
    std::vector<int> cellOf_, cellStart_, order_;
    /// Each particle's row in the grid, times 65536, and column.
    std::vector<std::uint32_t> placeInGrid_, swapPlaceInGrid_;
    std::vector<float> swapX_, swapY_, swapVx_, swapVy_;
    /// The places as sorted, with a little room after the last.
    std::vector<float> paddedX_, paddedY_;
    std::vector<std::uint16_t> swapGroup_;
    std::vector<Shape> shapes_;
    double restDensity_ = 0;
    double restNearDensity_ = 0;
    double restSlopeSquares_ = 0;
    /// The grid's corner and size, as the particles were sorted at the start of the step.
    double gridX_ = 0;
    double gridY_ = 0;
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace romp
