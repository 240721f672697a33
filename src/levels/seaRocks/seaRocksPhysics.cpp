/*
 * Keeps the collision outlines of the structure's pieces and hands them out at the scale asked
 * for. The table in stored() is built once at its own scale; physicsData copies it and multiplies
 * the copy. A FixtureSet then looks pieces up by name and turns them into the physics world's
 * Fixture.
 */
#include "levels/seaRocks/seaRocksPhysics.h"

namespace romp::seaRocks {
namespace {

// Timber and stone are traced 2.5 units inside their pictures. The tall columns' feet end 10 units short, so that
// they stand beside the heads of the columns below them, not on them. Sawn timber and dressed stone hardly bounce: a
// lively frame would walk off its base.
StructureFixture polygon(std::vector<double> shape, double density, double bounce = 0.5) {
    // Friction, filter and id keep the defaults of StructureFixture, and without a radius the
    // shape alone counts.
    return {.density = density, .bounce = bounce, .shape = std::move(shape)};
}

// A box round the centre with y pointing down, so footUp shortens the bottom edge only. The
// c3_column, with halfH 143.5 and footUp 10, runs from -143.5 to 133.5.
StructureFixture timber(double halfW, double halfH, double footUp = 0) {
    return polygon({-halfW, -halfH, halfW, -halfH, halfW, halfH - footUp, -halfW, halfH - footUp}, 2, 0.1);
}

StructureFixture stone(double halfW, double halfH) {
    return polygon({-halfW, -halfH, halfW, -halfH, halfW, halfH, -halfW, halfH}, 5, 0.1);
}

// A polygon must be convex, so a piece that is not a simple box may be listed as several that
// share edges: the barrel's two meet along the line from (-32, 22.5) to (17, -36.5). The
// transparent comparator lets get() search by string_view without building a string.
const std::map<std::string, std::vector<StructureFixture>, std::less<>>& stored() {
    static const std::map<std::string, std::vector<StructureFixture>, std::less<>> bodies = {
        {"b1_pillar_bot", {polygon({11, 80.5, -19, 80.5, -19, -83.5, 12, -84.5}, 5)}},
        {"barrel",
         {polygon({-24, 34.5, -32, 22.5, 17, -36.5, 29, -24.5, 29, 18.5, 17, 34.5}, 2),
          polygon({17, -36.5, -32, 22.5, -32, -22.5, -18, -36.5}, 2)}},
        {"bucket", {polygon({17.5, -16.5, 13.5, 15.5, -13.5, 16.5, -18.5, -16.5}, 1)}},
        {"c1_column",
         {polygon({7.5, -114, 9.5, -100, 7.5, -69, -17.5, -84, -22.5, -112}, 5),
          polygon({-11.5, 95, -11.5, 73, 7.5, -69, 14.5, 119, -6.5, 124}, 5),
          polygon({7.5, -69, -11.5, 73, -17.5, -84}, 5)}},
        {"c2_column",
         {polygon({-4.5, 112, -12.5, -112, 11.5, 21, 16.5, 105}, 5),
          polygon({11.5, 3, 11.5, 21, -12.5, -112, 2.5, -111}, 5)}},
        {"c3_column", {timber(19.5, 143.5, 10)}},
        {"c7_column", {timber(23.5, 113.5)}},
        {"c8_column", {timber(26.5, 113.5)}},
        {"c9_column", {timber(19.5, 138.5, 10)}},
        {"d3_diagonal", {timber(47.5, 8.5)}},
        {"p1_planks", {timber(147.5, 17.5)}},
        {"p4_planks", {timber(127.5, 16.5)}},
        {"r1_stone", {stone(277.5, 127.5)}},
        {"r2_stone", {stone(49.5, 77.5)}},
        {"w1_wood", {timber(122.5, 11.5)}},
        {"w2_wood", {timber(117.5, 10.5)}},
        {"w3_wood", {timber(72.5, 9.5)}},
        {"w7_wood", {timber(92.5, 10.5)}},
        {"w8_wood", {timber(142.5, 12.5)}},
    };
    return bodies;
}

}  // namespace

Fixture StructureFixture::fixture() const {
    Fixture made{.radius = radius, .density = density, .friction = friction, .bounce = bounce, .filter = filter};
    // Takes the numbers in pairs, so a box's eight make four points; an odd last number would be
    // dropped.
    for (size_t i = 0; i + 1 < shape.size(); i += 2)
        made.polygon.push_back({shape[i], shape[i + 1]});
    return made;
}

// The span points into data: it holds only as long as the set lives and that entry is not changed.
std::span<const StructureFixture> FixtureSet::get(std::string_view name) const {
    const auto found = data.find(name);
    if (found == data.end()) return {};
    return found->second;
}

std::string_view FixtureSet::getFixtureId(std::string_view name, size_t index) const {
    const std::span<const StructureFixture> fixtures = get(name);
    // Place 1 is element 0. The barrel answers to 1 and 2, while 0 and 3 give an empty view.
    return index >= 1 && index <= fixtures.size() ? std::string_view(fixtures[index - 1].pe_fixture_id) : "";
}

// These are copies, so unlike the span from get() they may outlive the set.
std::vector<Fixture> FixtureSet::fixtures(std::string_view name) const {
    std::vector<Fixture> made;
    for (const StructureFixture& fixture : get(name))
        made.push_back(fixture.fixture());
    return made;
}

FixtureSet physicsData(double scale) {
    // A copy of the table, so that scaling one set never changes the next.
    FixtureSet set{.data = stored()};
    for (auto& [name, fixtures] : set.data) {
        for (StructureFixture& fixture : fixtures) {
            // A radius counts only where there is no polygon. At scale 0.5 the bucket's corner
            // (17.5, -16.5) becomes (8.75, -8.25); density and the rest of the material stay as
            // they are.
            if (fixture.shape.empty()) {
                if (fixture.radius) *fixture.radius *= scale;
                continue;
            }
            for (double& number : fixture.shape)
                number *= scale;
        }
    }
    return set;
}

}  // namespace romp::seaRocks
