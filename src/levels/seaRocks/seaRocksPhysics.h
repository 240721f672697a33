#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/Body.h"

namespace romp::seaRocks {

/// One element of a structure piece's outline: its material, its filter and one shape, a convex polygon given as
/// x1, y1, x2, y2, ... round the sprite's centre, or else a circle of `radius` on it.
struct StructureFixture {
    std::string pe_fixture_id;
    double density = 1;
    double friction = 1;
    double bounce = 0.5;
    Filter filter;
    std::vector<double> shape;
    std::optional<double> radius;

    /// As the physics world builds it.
    Fixture fixture() const;
};

/// The outlines of the structure's pieces, by sprite id, at one scale.
class FixtureSet {
public:
    std::map<std::string, std::vector<StructureFixture>, std::less<>> data;

    /// The set's own fixtures of that body, in order; none for a name it lacks.
    std::span<const StructureFixture> get(std::string_view name) const;
    /// The id of that body's fixture at that place, counted from 1; empty where there is none.
    std::string_view getFixtureId(std::string_view name, size_t index) const;
    /// The body's fixtures as the physics world builds them.
    std::vector<Fixture> fixtures(std::string_view name) const;
};

/// A fresh set, every shape and radius multiplied by the scale.
FixtureSet physicsData(double scale = 1);

}  // namespace romp::seaRocks
