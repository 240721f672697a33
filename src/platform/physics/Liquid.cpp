#include "platform/physics/Liquid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The costliest loops are built twice, for processors with the newer vector instructions and for the rest, and the
// processor picks when the game starts. Both do the same sums in the same order, so both give the same bits. Not under
// the thread sanitizer, whose checks in the picking would run before it is ready.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__)
#define LIQUID_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define LIQUID_LOOPS
#endif

namespace romp {
namespace {

// The liquid is position based, after Macklin and Müller (2013): each step predicts where the particles go and then
// moves them, twice over, so that no neighbourhood is more crowded than at rest, scaled by how much a move there
// changes the crowding; pairs that come very near also push straight apart, as in the near pressure of Clavet,
// Beaudoin and Poulin (2005), so that they cannot clump. Bodies push particles out of themselves and take the same
// push back, so the pool holds up what is lighter than it.

/// The spacing, in particle radii, at which a neighbourhood counts as uncrowded, and at which a new group is laid
/// out. A pool never stands so loose: its own weight presses it to about 14 apart for a radius of 12, and it pushes
/// back the harder the more it is pressed, which carries the weight of a body on it to the floor as water does.
constexpr double kLooseSpacingRadii = 1.45;
/// Neighbours meet within this many particle radii.
constexpr double kReachRadii = 2.0;
/// How readily a crowded neighbourhood gives way: more is softer but steadier.
constexpr double kSoftness = 0.3;
/// Pairs nearer than this many particle radii push each other apart, on top of the crowding, each by at most half
/// this share of that distance a step.
constexpr double kNearReachRadii = 1.15;
constexpr double kNearStiffness = 1.5;
/// Each step moves crowded particles apart this many times, carrying the push one neighbour further each time.
constexpr int kRelaxations = 2;
/// The share of two neighbours' difference in velocity that they lose each step, at no distance.
constexpr double kViscosity = 0.08;
/// The share of the sliding velocity along a body that a touching particle loses each step.
constexpr double kFriction = 0.15;
/// A particle is covered by one above it, up to a steep slope, nearer than this many rest spacings.
constexpr double kCoverSpacings = 0.9;
/// No particle goes further than this share of the reach in a step, which also keeps a particle squeezed out of a
/// tight place from leaping out of the pool.
constexpr double kFastestReaches = 0.75;
/// A bigger grid than this holds particles far from the rest in its edge cells.
constexpr int kMostCells = 1024;

/// The least and the greatest of the numbers, four at a time.
std::pair<float, float> extent(const std::vector<float>& values) {
    float low = values[0];
    float high = values[0];
    size_t k = 0;
#if defined(__SSE2__)
    __m128 low4 = _mm_set1_ps(low);
    __m128 high4 = low4;
    for (; k + 4 <= values.size(); k += 4) {
        const __m128 v = _mm_loadu_ps(values.data() + k);
        low4 = _mm_min_ps(low4, v);
        high4 = _mm_max_ps(high4, v);
    }
    alignas(16) float lows[4], highs[4];
    _mm_store_ps(lows, low4);
    _mm_store_ps(highs, high4);
    for (int l = 0; l < 4; ++l) {
        low = std::min(low, lows[l]);
        high = std::max(high, highs[l]);
    }
#endif
    for (; k < values.size(); ++k) {
        low = std::min(low, values[k]);
        high = std::max(high, values[k]);
    }
    return {low, high};
}

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double length(Point a) {
    return std::sqrt(dot(a, a));
}

/// The sum over a square grid of neighbours of the kernel and its near twin, for a particle at rest.
std::tuple<double, double, double> restDensities(double spacing, double reach) {
    double density = 0;
    double nearDensity = 0;
    double slopes = 0;
    const int span = static_cast<int>(reach / spacing) + 1;
    for (int i = -span; i <= span; ++i) {
        for (int j = -span; j <= span; ++j) {
            const double r = std::hypot(i, j) * spacing;
            if ((i == 0 && j == 0) || r >= reach) continue;
            const double s = 1 - r * r / (reach * reach);
            const double q = 1 - r / reach;
            density += s * s;
            nearDensity += q * q * q;
            slopes += (4 * s * r / (reach * reach)) * (4 * s * r / (reach * reach));
        }
    }
    return {density, nearDensity, slopes};
}

/// The near push of a pair `r2` squared apart: `nearPush` (1 - r / `nearReach`)² / r within the near reach, 0 beyond
/// it and -1 for two on one spot, which part along a way of their own.
struct NearPushes {
    float nearReach2;
    float toNear;
    float nearPush;
    static constexpr float kTogether = 1e-4f;

    float of(float r2) const {
        const float r = std::sqrt(r2);
        const float q = 1 - r * toNear;
        return !(r2 < nearReach2) ? 0 : r > kTogether ? nearPush * q * q / r : -1;
    }
#if defined(__SSE2__)
    /// Four pairs at a time, to the same bits as one at a time: the square roots and divisions are the costly part of
    /// a pair, and the machine does four of them as quickly as one.
    __m128 of(__m128 r2) const {
        const __m128 r = _mm_sqrt_ps(r2);
        const __m128 q = _mm_sub_ps(_mm_set1_ps(1), _mm_mul_ps(r, _mm_set1_ps(toNear)));
        const __m128 push = _mm_div_ps(_mm_mul_ps(_mm_mul_ps(_mm_set1_ps(nearPush), q), q), r);
        const __m128 apart = _mm_cmpgt_ps(r, _mm_set1_ps(kTogether));
        const __m128 pushOrTogether = _mm_or_ps(_mm_and_ps(apart, push), _mm_andnot_ps(apart, _mm_set1_ps(-1)));
        return _mm_and_ps(_mm_cmplt_ps(r2, _mm_set1_ps(nearReach2)), pushOrTogether);
    }
#endif
};

/// `std::max(v, 0.0f)` to the bit, without the branch that a compiler may make of it, which a pair that has just
/// left its neighbour's reach would mislead.
inline float atLeastZero(float v) {
#if defined(__SSE2__)
    return _mm_cvtss_f32(_mm_max_ss(_mm_setzero_ps(), _mm_set_ss(v)));
#else
    return std::max(v, 0.0f);
#endif
}

#if defined(__SSE2__)
/// The first `count` lanes all ones, the rest zero.
inline __m128 firstLanes(std::uint32_t count) {
    return _mm_castsi128_ps(_mm_cmplt_epi32(_mm_setr_epi32(0, 1, 2, 3), _mm_set1_epi32(static_cast<int>(count))));
}

/// Two particles' places, side by side: x, y, x, y.
inline __m128 twoPlaces(const float* place, size_t a, size_t b) {
    return _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(place + 2 * a)),
                        reinterpret_cast<const __m64*>(place + 2 * b));
}

inline __m128 gatherX(const float* place, size_t a, size_t b, size_t c, size_t d) {
    return _mm_shuffle_ps(twoPlaces(place, a, b), twoPlaces(place, c, d), _MM_SHUFFLE(2, 0, 2, 0));
}

inline __m128 gatherY(const float* place, size_t a, size_t b, size_t c, size_t d) {
    return _mm_shuffle_ps(twoPlaces(place, a, b), twoPlaces(place, c, d), _MM_SHUFFLE(3, 1, 3, 1));
}
#endif

}  // namespace

/// A solid prepared for the tests of one step.
struct Liquid::Shape {
    LiquidSolid* solid;
    std::vector<Point> corners;
    /// Outward, one an edge, the edge from corner k to corner k + 1.
    std::vector<Point> normals;
    Bounds reach;
    bool isMovable;
};

Liquid::Liquid(const LiquidSettings& settings) : settings_(settings), random_(settings.seed) {
    std::tie(restDensity_, restNearDensity_, restSlopeSquares_) = restDensities(restSpacing(), reach());
    // The slopes of the density itself, not of the kernel.
    restSlopeSquares_ /= restDensity_ * restDensity_;
}

Liquid::~Liquid() = default;

double Liquid::restSpacing() const {
    return kLooseSpacingRadii * settings_.particleRadius;
}

double Liquid::reach() const {
    return kReachRadii * settings_.particleRadius;
}

double Liquid::cellSize() const {
    return reach() / 2;
}

double Liquid::fastest(double seconds) const {
    return kFastestReaches * reach() / seconds;
}

double Liquid::particleMass(double unitsPerMetre) const {
    const double metres = restSpacing() / unitsPerMetre;
    return settings_.density * metres * metres;
}

int Liquid::addGroup(const LiquidGroup& group, std::span<const LiquidSolid> solids) {
    const double spacing = restSpacing();
    const double radius = settings_.particleRadius;
    const auto isClear = [&](Point p) {
        for (const LiquidSolid& solid : solids) {
            if (solid.polygon.empty()) {
                if (length(p - solid.centre) < solid.radius + radius) return false;
                continue;
            }
            // Outside a convex polygon by the radius when outside one of its edges by that much.
            double area = 0;
            const size_t n = solid.polygon.size();
            for (size_t k = 0; k < n; ++k)
                area += cross(solid.polygon[k], solid.polygon[(k + 1) % n]);
            bool isOutside = false;
            for (size_t k = 0; k < n && !isOutside; ++k) {
                const Point a = solid.polygon[k];
                const Point edge = solid.polygon[(k + 1) % n] - a;
                const Point normal = Point{edge.y, -edge.x} * ((area > 0 ? 1 : -1) / length(edge));
                isOutside = dot(normal, p - a) >= radius;
            }
            if (!isOutside) return false;
        }
        return true;
    };

    if (groups_.size() > std::numeric_limits<std::uint16_t>::max()) return 0;
    const auto groupIndex = static_cast<std::uint16_t>(groups_.size());
    groups_.push_back(group);

    // The group holds as many particles as discs of the particle radius would fill the box with, so that a pool is
    // as deep on a wide screen as on a narrow one; they are laid at the rest spacing from the bottom up, so that the
    // pool starts at rest.
    int wanted = 0;
    for (double y = group.box.yMax - radius; y >= group.box.yMin; y -= 2 * radius) {
        for (double x = group.box.xMin + radius; x <= group.box.xMax; x += 2 * radius)
            wanted += isClear({x, y}) ? 1 : 0;
    }
    wanted = std::min(wanted, settings_.maxCount - count());

    // Each row fills from the middle outwards, so that a last row cut short still lies evenly.
    std::vector<double> columns;
    for (double x = group.box.xMin + spacing / 2; x <= group.box.xMax; x += spacing)
        columns.push_back(x);
    const double middle = group.box.centre().x;
    std::ranges::stable_sort(columns, {}, [&](double x) { return std::abs(x - middle); });

    int made = 0;
    const double jitter = 0.05 * spacing;
    for (double y = group.box.yMax - spacing / 2; y >= group.box.yMin && made < wanted; y -= spacing) {
        for (double x : columns) {
            if (made == wanted) break;
            const Point p{x + random_.real(-jitter, jitter), y + random_.real(-jitter, jitter)};
            if (!isClear(p)) continue;
            x_.push_back(static_cast<float>(p.x));
            y_.push_back(static_cast<float>(p.y));
            vx_.push_back(0);
            vy_.push_back(0);
            group_.push_back(groupIndex);
            ++made;
        }
    }
    return made;
}

int Liquid::destroyInBox(const Bounds& box) {
    size_t kept = 0;
    for (size_t i = 0; i < x_.size(); ++i) {
        if (box.contains({x_[i], y_[i]})) continue;
        x_[kept] = x_[i];
        y_[kept] = y_[i];
        vx_[kept] = vx_[i];
        vy_[kept] = vy_[i];
        group_[kept] = group_[i];
        ++kept;
    }
    const int destroyed = static_cast<int>(x_.size() - kept);
    for (auto* list : {&x_, &y_, &vx_, &vy_})
        list->resize(kept);
    group_.resize(kept);
    return destroyed;
}

void Liquid::step(double seconds, Point gravity, double unitsPerMetre, std::span<LiquidSolid> solids) {
    if (!(seconds > 0)) return;
    const size_t n = x_.size();
    const auto pullX = static_cast<float>(gravity.x * settings_.gravityScale * seconds);
    const auto pullY = static_cast<float>(gravity.y * settings_.gravityScale * seconds);
    for (size_t i = 0; i < n; ++i) {
        vx_[i] += pullX;
        vy_[i] += pullY;
    }
    sortIntoCells();
    findPairs();

    lastX_ = x_;
    lastY_ = y_;
    const auto dt = static_cast<float>(seconds);
    for (size_t i = 0; i < n; ++i) {
        x_[i] += vx_[i] * dt;
        y_[i] += vy_[i] * dt;
    }
    relax();
    meetSolids(seconds, unitsPerMetre, solids);

    const auto fastest = static_cast<float>(this->fastest(seconds));
    const float rate = 1 / dt;
    for (size_t i = 0; i < n; ++i) {
        vx_[i] = (x_[i] - lastX_[i]) * rate;
        vy_[i] = (y_[i] - lastY_[i]) * rate;
        const float speed2 = vx_[i] * vx_[i] + vy_[i] * vy_[i];
        if (speed2 > fastest * fastest) {
            const float slow = fastest / std::sqrt(speed2);
            vx_[i] *= slow;
            vy_[i] *= slow;
        }
    }
}

LIQUID_LOOPS void Liquid::sortIntoCells() {
    const size_t n = x_.size();
    if (n == 0) return;
    const auto cell = static_cast<float>(cellSize());
    const auto [minX, maxX] = extent(x_);
    const auto [minY, maxY] = extent(y_);
    gridX_ = minX;
    gridY_ = minY;
    columns_ = std::clamp(static_cast<int>((maxX - minX) / cell) + 1, 1, kMostCells);
    rows_ = std::clamp(static_cast<int>((maxY - minY) / cell) + 1, 1, kMostCells);

    // Each particle's cell first, in a loop of its own with no sums in it, so that the compiler may do several at once.
    cellOf_.resize(n);
    placeInGrid_.resize(n);
    const int lastColumn = columns_ - 1;
    const int lastRow = rows_ - 1;
    for (size_t i = 0; i < n; ++i) {
        const int column = std::clamp(static_cast<int>((x_[i] - minX) / cell), 0, lastColumn);
        const int row = std::clamp(static_cast<int>((y_[i] - minY) / cell), 0, lastRow);
        cellOf_[i] = row * columns_ + column;
        placeInGrid_[i] = static_cast<std::uint32_t>(row) << 16 | static_cast<std::uint32_t>(column);
    }

    // A counting sort that keeps the order within a cell, so that the order depends on the positions alone. Each
    // cell's count goes two places on, so that the running sum leaves each cell's start one place on, and filling the
    // cells moves every start back to its own place.
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    cellStart_.assign(cells + 2, 0);
    for (size_t i = 0; i < n; ++i)
        ++cellStart_[cellOf_[i] + 2];
    std::partial_sum(cellStart_.begin(), cellStart_.end(), cellStart_.begin());
    order_.resize(n);
    for (size_t i = 0; i < n; ++i)
        order_[cellStart_[cellOf_[i] + 1]++] = static_cast<int>(i);
    const auto permute = [&](auto& list, auto& scratch) {
        scratch.resize(n);
        for (size_t k = 0; k < n; ++k)
            scratch[k] = list[order_[k]];
        list.swap(scratch);
    };
    permute(x_, swapX_);
    permute(y_, swapY_);
    permute(vx_, swapVx_);
    permute(vy_, swapVy_);
    permute(group_, swapGroup_);
    permute(placeInGrid_, swapPlaceInGrid_);
}

LIQUID_LOOPS void Liquid::findPairs() {
    const size_t n = x_.size();
    pairStart_.resize(n + 1);
    open_.resize(n);
    const auto reach = static_cast<float>(this->reach());
    const float reach2 = reach * reach;
    const float toCloseness = 1 / reach2;
    const auto viscosity = static_cast<float>(0.5 * kViscosity);
    // The candidates are read four at a time past the end of a run, so the places are copied with room to spare;
    // what lies past a run's end is never kept.
    paddedX_.resize(n + 4);
    paddedY_.resize(n + 4);
    std::copy(x_.begin(), x_.end(), paddedX_.begin());
    std::copy(y_.begin(), y_.end(), paddedY_.begin());
    std::fill(paddedX_.begin() + static_cast<std::ptrdiff_t>(n), paddedX_.end(), 0.0f);
    std::fill(paddedY_.begin() + static_cast<std::ptrdiff_t>(n), paddedY_.end(), 0.0f);
    neighbour_.resize(std::max<size_t>(neighbour_.size(), 8 * n + 64));
    pairQ_.resize(neighbour_.size());
    const float* __restrict px = paddedX_.data();
    const float* __restrict py = paddedY_.data();
    std::uint32_t* __restrict neighbour = neighbour_.data();
    float* __restrict closeness = pairQ_.data();
    float* __restrict vx = vx_.data();
    float* __restrict vy = vy_.data();
    std::uint8_t* __restrict open = open_.data();
    size_t made = 0;
    // Every candidate of the run is written down and kept only when near, which spares the guesses of a branch.
    const auto meet = [&](int i, int from, int to) {
        if (made + static_cast<size_t>(to - from) + 4 > neighbour_.size()) {
            neighbour_.resize(2 * neighbour_.size() + static_cast<size_t>(to - from) + 4);
            pairQ_.resize(neighbour_.size());
            neighbour = neighbour_.data();
            closeness = pairQ_.data();
        }
        const float xi = px[i];
        const float yi = py[i];
#if defined(__SSE2__)
        // Four candidates at a time, to the same bits as one at a time, each then written down in turn; the last
        // four may run past the end of the run, and those past it are not kept.
        const __m128 x4 = _mm_set1_ps(xi);
        const __m128 y4 = _mm_set1_ps(yi);
        alignas(16) float q[4];
        for (int j = from; j < to; j += 4) {
            const __m128 ex = _mm_sub_ps(_mm_loadu_ps(px + j), x4);
            const __m128 ey = _mm_sub_ps(_mm_loadu_ps(py + j), y4);
            const __m128 r2 = _mm_add_ps(_mm_mul_ps(ex, ex), _mm_mul_ps(ey, ey));
            _mm_store_ps(q, _mm_sub_ps(_mm_set1_ps(1), _mm_mul_ps(r2, _mm_set1_ps(toCloseness))));
            const int left = to - j;
            const int inRun = left >= 4 ? 15 : (1 << left) - 1;
            const int near = _mm_movemask_ps(_mm_cmplt_ps(r2, _mm_set1_ps(reach2))) & inRun;
            for (int l = 0; l < 4; ++l) {
                neighbour[made] = static_cast<std::uint32_t>(j + l);
                closeness[made] = q[l];
                made += (near >> l) & 1;
            }
        }
#else
        for (int j = from; j < to; ++j) {
            const float ex = px[j] - xi;
            const float ey = py[j] - yi;
            const float r2 = ex * ex + ey * ey;
            neighbour[made] = static_cast<std::uint32_t>(j);
            closeness[made] = 1 - r2 * toCloseness;
            made += r2 < reach2 ? 1 : 0;
        }
#endif
    };
    // Neighbours even out their velocities, which is the liquid's viscosity; and a near neighbour above a particle
    // covers it, so that what stays open is the surface.
    std::ranges::fill(open_, 1);
    const float coverCloseness = 1 - kCoverSpacings * kCoverSpacings * restSpacing() * restSpacing() / reach2;
    const auto smooth = [&](int i) {
        const float vxi = vx[i];
        const float vyi = vy[i];
        const float yi = py[i];
        float lostX = 0;
        float lostY = 0;
        std::uint8_t openI = open[i];
        for (size_t k = pairStart_[i]; k < made; ++k) {
            const std::uint32_t j = neighbour[k];
            const float q = closeness[k];
            const float share = viscosity * q;
            const float ux = (vxi - vx[j]) * share;
            const float uy = (vyi - vy[j]) * share;
            lostX += ux;
            lostY += uy;
            vx[j] += ux;
            vy[j] += uy;
            const float ey = py[j] - yi;
            // Worked out without a branch, since which way each goes is hard to guess.
            const int covers = int{q > coverCloseness} & int{4 * ey * ey > (1 - q) * reach2};
            openI &= static_cast<std::uint8_t>(~(covers & int{ey < 0}));
            open[j] &= static_cast<std::uint8_t>(~(covers & int{ey > 0}));
        }
        open[i] = openI;
        vx[i] -= lostX;
        vy[i] -= lostY;
    };
    // Cells are half the reach, so a particle looks at the rest of its own cell and the next two in its row, and at
    // five cells in each of the two rows below; each of those is one run of particles. Each particle works out its
    // own runs from its cell, which spares a walk over the empty cells and its guesses.
    const int* __restrict cellStart = cellStart_.data();
    const std::uint32_t* __restrict placeInGrid = placeInGrid_.data();
    for (int i = 0; i < static_cast<int>(n); ++i) {
        const int row = static_cast<int>(placeInGrid[i] >> 16);
        const int column = static_cast<int>(placeInGrid[i] & 0xffff);
        const int left = std::max(column - 2, 0);
        const int right = std::min(column + 2, columns_ - 1) + 1;
        const int rowEnd = cellStart[row * columns_ + right];
        const auto run = [&](int below) {
            if (row + below >= rows_) return std::pair{0, 0};
            const int first = (row + below) * columns_;
            return std::pair{cellStart[first + left], cellStart[first + right]};
        };
        const auto [next0, next1] = run(1);
        const auto [far0, far1] = run(2);
        pairStart_[i] = static_cast<std::uint32_t>(made);
        meet(i, i + 1, rowEnd);
        meet(i, next0, next1);
        meet(i, far0, far1);
        smooth(i);
    }
    pairStart_[n] = static_cast<std::uint32_t>(made);
    // The relaxation reads the pairs four at a time, past the last one too; there is room for four more, which must
    // name a particle.
    std::fill_n(neighbour_.begin() + static_cast<std::ptrdiff_t>(made), 4, 0);
}

LIQUID_LOOPS void Liquid::relax() {
    const size_t n = x_.size();
    const auto reach = static_cast<float>(this->reach());
    const float reach2 = reach * reach;
    const float toCloseness = 1 / reach2;
    // The kernel is (1 - r²/h²)², whose slope towards a neighbour e away is 4 (1 - r²/h²) e / h².
    const auto slope = static_cast<float>(4 / (reach2 * restDensity_));
    // Each particle's numbers side by side, two floats an entry, so that a neighbour costs one fetch.
    places_.resize(2 * n);
    for (size_t i = 0; i < n; ++i) {
        places_[2 * i] = x_[i];
        places_[2 * i + 1] = y_[i];
    }
    densities_.resize(n);
    pressures_.resize(n);
    pushes_.resize(2 * n);
    nearPushes_.resize(pairStart_[n] + 4);
    // The lists never overlap; saying so lets the compiler keep values in registers across the writes.
    float* __restrict place = places_.data();
    float* __restrict closeness = pairQ_.data();
    float* __restrict density = densities_.data();
    float* __restrict pressure = pressures_.data();
    float* __restrict push = pushes_.data();
    float* __restrict near = nearPushes_.data();
    const std::uint32_t* __restrict start = pairStart_.data();
    const std::uint32_t* __restrict neighbour = neighbour_.data();

    // Pairs nearer than the near reach also push each other straight apart, hardest at no distance, so that no two
    // particles can settle on one spot, where the crowding has no slope to part them.
    const auto nearReach = static_cast<float>(kNearReachRadii * settings_.particleRadius);
    const auto nearPush = static_cast<float>(0.5 * kNearStiffness * kNearReachRadii * settings_.particleRadius);
    const NearPushes nearPushes{nearReach * nearReach, 1 / nearReach, nearPush};
    for (int pass = 0; pass < kRelaxations; ++pass) {
        densities_.assign(n, 0);
        pushes_.assign(2 * n, 0);
        for (size_t i = 0; i < n; ++i) {
            const float xi = place[2 * i];
            const float yi = place[2 * i + 1];
            float sum = 0;
            // Indices as wide as addresses, which the machine can then use as they stand.
            const size_t end = start[i + 1];
            size_t k = start[i];
#if defined(__SSE2__)
            // Four pairs at a time, to the same bits as one at a time: the sums take the pairs' shares in their order,
            // and those past the particle's last pair add nothing.
            const __m128 x4 = _mm_set1_ps(xi);
            const __m128 y4 = _mm_set1_ps(yi);
            for (; k < end; k += 4) {
                const size_t j0 = neighbour[k], j1 = neighbour[k + 1], j2 = neighbour[k + 2], j3 = neighbour[k + 3];
                const __m128 ex = _mm_sub_ps(gatherX(place, j0, j1, j2, j3), x4);
                const __m128 ey = _mm_sub_ps(gatherY(place, j0, j1, j2, j3), y4);
                const __m128 r2 = _mm_add_ps(_mm_mul_ps(ex, ex), _mm_mul_ps(ey, ey));
                const __m128 s4 =
                    _mm_max_ps(_mm_setzero_ps(), _mm_sub_ps(_mm_set1_ps(1), _mm_mul_ps(r2, _mm_set1_ps(toCloseness))));
                _mm_storeu_ps(closeness + k, s4);
                _mm_storeu_ps(near + k, nearPushes.of(r2));
                alignas(16) float shares[4];
                _mm_store_ps(shares, _mm_and_ps(_mm_mul_ps(s4, s4), firstLanes(static_cast<std::uint32_t>(end - k))));
                sum += shares[0];
                density[j0] += shares[0];
                sum += shares[1];
                density[j1] += shares[1];
                sum += shares[2];
                density[j2] += shares[2];
                sum += shares[3];
                density[j3] += shares[3];
            }
#else
            for (; k < end; ++k) {
                const size_t j = neighbour[k];
                const float ex = place[2 * j] - xi;
                const float ey = place[2 * j + 1] - yi;
                const float r2 = ex * ex + ey * ey;
                const float s = std::max(1 - r2 * toCloseness, 0.0f);
                closeness[k] = s;
                near[k] = nearPushes.of(r2);
                sum += s * s;
                density[j] += s * s;
            }
#endif
            density[i] += sum;
        }
        const auto softness = static_cast<float>(kSoftness);
        const auto restDensity = static_cast<float>(restDensity_);
        const auto slopeSquares = static_cast<float>(restSlopeSquares_ / restDensity_);
        for (size_t i = 0; i < n; ++i) {
            // Only crowding pushes: a thin place, such as the surface, is left to fill by gravity.
            const float error = std::max(density[i] / restDensity - 1, 0.0f);
            // The sum of the squared slopes grows with the crowd, about as the density does.
            const float squares = slopeSquares * density[i];
            pressure[i] = error / (squares + softness) * slope;
        }
        // One pair as it stands, and the same for two on one spot, which part along a way of their own.
        const auto pushPair = [&](size_t k, size_t j, float xi, float yi, float pi, float& dxi, float& dyi) {
            if (near[k] < 0) [[unlikely]] {
                push[2 * j] += nearPush;
                dxi -= nearPush;
                return;
            }
            const float amount = (pi + pressure[j]) * closeness[k] + near[k];
            const float px = amount * (place[2 * j] - xi);
            const float py = amount * (place[2 * j + 1] - yi);
            dxi -= px;
            dyi -= py;
            push[2 * j] += px;
            push[2 * j + 1] += py;
        };
        for (size_t i = 0; i < n; ++i) {
            const float xi = place[2 * i];
            const float yi = place[2 * i + 1];
            const float pi = pressure[i];
            float dxi = 0, dyi = 0;
            const size_t end = start[i + 1];
            size_t k = start[i];
#if defined(__SSE2__)
            // Four pairs at a time, to the same bits as one at a time: those past the particle's last pair push by
            // nothing, and no push is ever -0, to which adding +0 would make a difference.
            const __m128 x4 = _mm_set1_ps(xi);
            const __m128 y4 = _mm_set1_ps(yi);
            const __m128 p4 = _mm_set1_ps(pi);
            // The particle's own push, x and y, in the first two lanes; a neighbour's x and y are side by side too, so
            // that each takes its push in one fetch.
            __m128 own = _mm_setzero_ps();
            const auto give = [&](size_t j, __m128 pair) {
                own = _mm_sub_ps(own, pair);
                auto* to = reinterpret_cast<__m64*>(push + 2 * j);
                _mm_storel_pi(to, _mm_add_ps(_mm_loadl_pi(_mm_setzero_ps(), to), pair));
            };
            for (; k < end; k += 4) {
                const size_t j0 = neighbour[k], j1 = neighbour[k + 1], j2 = neighbour[k + 2], j3 = neighbour[k + 3];
                const __m128 inList = firstLanes(static_cast<std::uint32_t>(end - k));
                const __m128 nearPush4 = _mm_loadu_ps(near + k);
                if (_mm_movemask_ps(_mm_and_ps(_mm_cmplt_ps(nearPush4, _mm_setzero_ps()), inList)) != 0) [[unlikely]] {
                    alignas(16) float sums[4];
                    _mm_store_ps(sums, own);
                    dxi = sums[0];
                    dyi = sums[1];
                    for (size_t l = k; l < std::min(k + 4, end); ++l)
                        pushPair(l, neighbour[l], xi, yi, pi, dxi, dyi);
                    own = _mm_setr_ps(dxi, dyi, 0, 0);
                    continue;
                }
                const __m128 ex = _mm_sub_ps(gatherX(place, j0, j1, j2, j3), x4);
                const __m128 ey = _mm_sub_ps(gatherY(place, j0, j1, j2, j3), y4);
                const __m128 pj = _mm_setr_ps(pressure[j0], pressure[j1], pressure[j2], pressure[j3]);
                const __m128 amount =
                    _mm_add_ps(_mm_mul_ps(_mm_add_ps(p4, pj), _mm_loadu_ps(closeness + k)), nearPush4);
                const __m128 px = _mm_and_ps(_mm_mul_ps(amount, ex), inList);
                const __m128 py = _mm_and_ps(_mm_mul_ps(amount, ey), inList);
                const __m128 first = _mm_unpacklo_ps(px, py);
                const __m128 second = _mm_unpackhi_ps(px, py);
                give(j0, first);
                give(j1, _mm_movehl_ps(first, first));
                give(j2, second);
                give(j3, _mm_movehl_ps(second, second));
            }
            alignas(16) float sums[4];
            _mm_store_ps(sums, own);
            dxi = sums[0];
            dyi = sums[1];
#else
            for (; k < end; ++k)
                pushPair(k, neighbour[k], xi, yi, pi, dxi, dyi);
#endif
            push[2 * i] += dxi;
            push[2 * i + 1] += dyi;
        }
        for (size_t i = 0; i < 2 * n; ++i)
            place[i] += push[i];
    }
    for (size_t i = 0; i < n; ++i) {
        x_[i] = place[2 * i];
        y_[i] = place[2 * i + 1];
    }
}

void Liquid::meetSolids(double seconds, double unitsPerMetre, std::span<LiquidSolid> solids) {
    const double radius = settings_.particleRadius;
    const double mass = particleMass(unitsPerMetre);
    const double fastest = this->fastest(seconds);

    // The shapes keep their lists from step to step, so that the same bodies cost no allocation.
    size_t used = 0;
    for (LiquidSolid& solid : solids) {
        if (used == shapes_.size()) shapes_.emplace_back();
        Shape& shape = shapes_[used];
        shape.solid = &solid;
        shape.isMovable = solid.inverseMass > 0;
        shape.corners.assign(solid.polygon.begin(), solid.polygon.end());
        shape.normals.clear();
        if (solid.polygon.empty()) {
            if (!(solid.radius > 0)) continue;
            shape.reach = {solid.centre.x - solid.radius, solid.centre.y - solid.radius, solid.centre.x + solid.radius,
                           solid.centre.y + solid.radius};
        } else {
            double area = 0;
            const size_t n = shape.corners.size();
            for (size_t k = 0; k < n; ++k)
                area += cross(shape.corners[k], shape.corners[(k + 1) % n]);
            if (!(std::abs(area) > 0)) continue;
            shape.reach = {shape.corners[0].x, shape.corners[0].y, shape.corners[0].x, shape.corners[0].y};
            for (size_t k = 0; k < n; ++k) {
                const Point a = shape.corners[k];
                const Point edge = shape.corners[(k + 1) % n] - a;
                const double edgeLength = length(edge);
                shape.normals.push_back(edgeLength > 0 ? Point{edge.y, -edge.x} * ((area > 0 ? 1 : -1) / edgeLength)
                                                       : Point{});
                shape.reach = shape.reach.united({a.x, a.y, a.x, a.y});
            }
        }
        shape.reach = {shape.reach.xMin - radius, shape.reach.yMin - radius, shape.reach.xMax + radius,
                       shape.reach.yMax + radius};
        ++used;
    }
    const std::span<const Shape> shapes(shapes_.data(), used);
    if (shapes.empty()) return;

    // Where the particle must go to clear the shape by the radius, or nothing when it is clear already.
    const auto pushOut = [&](const Shape& shape, Point last, Point p) -> std::optional<Point> {
        const bool strict = settings_.strictContactChecking;
        if (shape.corners.empty()) {
            const LiquidSolid& c = *shape.solid;
            Point away = p - c.centre;
            double d = length(away);
            if (strict && length(last - c.centre) >= c.radius + radius) {
                // A particle that went through the circle within the step comes back to the side it came from.
                const Point way = p - last;
                const double a = dot(way, way);
                const double t = a > 0 ? std::clamp(dot(c.centre - last, way) / a, 0.0, 1.0) : 0;
                const Point nearest = last + way * t;
                if (length(nearest - c.centre) < c.radius + radius) {
                    away = (t < 1 ? nearest : p) - c.centre;
                    if (dot(away, p - c.centre) < 0 || length(away) == 0) away = last - c.centre;
                    d = std::min(d, length(away));
                    if (d >= c.radius + radius) d = 0;
                }
            }
            if (d >= c.radius + radius) return std::nullopt;
            const double awayLength = length(away);
            const Point normal = awayLength > 0 ? away * (1 / awayLength) : Point{0, -1};
            return c.centre + normal * (c.radius + radius) + (p - c.centre - normal * dot(p - c.centre, normal));
        }

        const size_t n = shape.corners.size();
        double most = -std::numeric_limits<double>::infinity();
        size_t face = 0;
        for (size_t k = 0; k < n; ++k) {
            const double s = dot(shape.normals[k], p - shape.corners[k]);
            // Clear of an edge's side by the radius at both ends of the way: clear of the polygon.
            if (s >= radius && (!strict || dot(shape.normals[k], last - shape.corners[k]) >= radius))
                return std::nullopt;
            if (s > most) {
                most = s;
                face = k;
            }
        }
        if (strict) {
            // The way from the last place to this one, clipped against the polygon: the edge that it enters by is the
            // one it leaves by again.
            double enter = 0;
            double leave = 1;
            size_t entry = n;
            for (size_t k = 0; k < n && enter <= leave; ++k) {
                const double from = dot(shape.normals[k], last - shape.corners[k]);
                const double along = dot(shape.normals[k], p - last);
                if (along < 0) {
                    if (from / -along > enter) {
                        enter = from / -along;
                        entry = k;
                    }
                } else if (along > 0) {
                    leave = std::min(leave, -from / along);
                } else if (from > 0) {
                    leave = -1;
                }
            }
            if (entry < n && enter <= leave) {
                const double s = dot(shape.normals[entry], p - shape.corners[entry]);
                return p + shape.normals[entry] * (radius - s);
            }
        }
        if (most >= radius) return std::nullopt;
        if (most <= 0) return p + shape.normals[face] * (radius - most);
        // Outside but near: the nearest point of the outline gives the way out.
        double nearest = std::numeric_limits<double>::infinity();
        Point from;
        for (size_t k = 0; k < n; ++k) {
            const Point a = shape.corners[k];
            const Point edge = shape.corners[(k + 1) % n] - a;
            const double e = dot(edge, edge);
            const double t = e > 0 ? std::clamp(dot(p - a, edge) / e, 0.0, 1.0) : 0;
            const Point q = a + edge * t;
            const double d = length(p - q);
            if (d < nearest) {
                nearest = d;
                from = q;
            }
        }
        if (nearest >= radius) return std::nullopt;
        const Point normal = nearest > 0 ? (p - from) * (1 / nearest) : shape.normals[face];
        return from + normal * radius;
    };

    // How far a moving body has pushed a particle in this step.
    double farthest = 0;
    const auto meet = [&](size_t i, const Shape& shape) {
        const Point p{x_[i], y_[i]};
        const Point last{lastX_[i], lastY_[i]};
        const auto out = pushOut(shape, last, p);
        if (!out) return;
        Point moved = *out - p;
        LiquidSolid& solid = *shape.solid;
        if (!shape.isMovable) {
            // A body that moves without a mass of its own, such as a kinematic one, carries the particle along.
            x_[i] += static_cast<float>(moved.x);
            y_[i] += static_cast<float>(moved.y);
            return;
        }
        const double share = (1 / mass) / (1 / mass + solid.inverseMass);
        moved = moved * share;
        farthest = std::max(farthest, std::max(std::abs(moved.x), std::abs(moved.y)));
        const Point normal = length(moved) > 0 ? moved * (1 / length(moved)) : Point{};

        // The particle slides along the body with a little drag.
        const Point at = p + moved;
        const Point arm = at - solid.massCentre;
        const Point bodyVelocity = solid.velocity + Point{-arm.y, arm.x} * solid.angularVelocity;
        const Point relative = (at - last) * (1 / seconds) - bodyVelocity;
        const Point sliding = relative - normal * dot(relative, normal);
        moved = moved - sliding * (kFriction * share * seconds);

        x_[i] += static_cast<float>(moved.x);
        y_[i] += static_cast<float>(moved.y);
        Point given = moved * (1 / seconds);
        const double speed = length(given);
        if (speed > fastest) given = given * (fastest / speed);
        const Point impulse = given * (-mass / unitsPerMetre);
        solid.impulse = solid.impulse + impulse;
        solid.angularImpulse += cross(arm * (1 / unitsPerMetre), impulse);
    };

    // Bodies that move come first for a barrier, so that the fixed ones have the last word.
    bool hasBarrier = false;
    bool hasOther = false;
    for (const LiquidGroup& group : groups_) {
        hasBarrier = hasBarrier || group.barrier;
        hasOther = hasOther || !group.barrier;
    }
    const bool strict = settings_.strictContactChecking;
    const auto meetSome = [&](const Shape& shape, int barrier, int from, int to) {
        const auto x0 = static_cast<float>(shape.reach.xMin);
        const auto x1 = static_cast<float>(shape.reach.xMax);
        const auto y0 = static_cast<float>(shape.reach.yMin);
        const auto y1 = static_cast<float>(shape.reach.yMax);
        for (int i = from; i < to; ++i) {
            const float lowX = strict ? std::min(x_[i], lastX_[i]) : x_[i];
            const float highX = strict ? std::max(x_[i], lastX_[i]) : x_[i];
            const float lowY = strict ? std::min(y_[i], lastY_[i]) : y_[i];
            const float highY = strict ? std::max(y_[i], lastY_[i]) : y_[i];
            if ((highX < x0) | (lowX > x1) | (highY < y0) | (lowY > y1)) continue;
            if (barrier >= 0 && groups_[group_[i]].barrier != (barrier == 1)) continue;
            meet(static_cast<size_t>(i), shape);
        }
    };
    // A body looks only among the cells round it, since no particle has gone further than a reach from the one it was
    // sorted into; unless a moving body pushed one further, when a fixed body looks at every particle, so that none
    // gets into it unseen.
    const double cell = cellSize();
    const auto meetAll = [&](const Shape& shape, int barrier) {
        if ((!shape.isMovable && farthest > 2 * cell) || columns_ == 0) {
            meetSome(shape, barrier, 0, static_cast<int>(x_.size()));
            return;
        }
        const auto window = [&](double low, double high, double origin, int count) {
            return std::pair{std::clamp(static_cast<int>(std::floor((low - origin) / cell)) - 4, 0, count - 1),
                             std::clamp(static_cast<int>(std::floor((high - origin) / cell)) + 4, 0, count - 1)};
        };
        const auto [c0, c1] = window(shape.reach.xMin, shape.reach.xMax, gridX_, columns_);
        const auto [r0, r1] = window(shape.reach.yMin, shape.reach.yMax, gridY_, rows_);
        if (shape.reach.xMax < gridX_ - 4 * cell || shape.reach.yMax < gridY_ - 4 * cell) return;
        if (shape.reach.xMin > gridX_ + (columns_ + 4) * cell || shape.reach.yMin > gridY_ + (rows_ + 4) * cell) return;
        for (int row = r0; row <= r1; ++row)
            meetSome(shape, barrier, cellStart_[row * columns_ + c0], cellStart_[row * columns_ + c1 + 1]);
    };
    if (hasBarrier) {
        for (const Shape& shape : shapes)
            if (shape.isMovable) meetAll(shape, 1);
        for (const Shape& shape : shapes)
            if (!shape.isMovable) meetAll(shape, 1);
    }
    if (!hasOther) return;
    for (const Shape& shape : shapes)
        meetAll(shape, hasBarrier ? 0 : -1);
}

}  // namespace romp
