#pragma once

#include <array>
#include <span>
#include <vector>

#include "levelkits/sea/SeaObject.h"
#include "toolkit/common/bodies.h"

namespace romp {

class Sheet;

/// Where the six pieces of one kind of rock lie, in the picture's own coordinates.
using RockLayout = std::array<Point, 6>;

/// The rocks of one sea.
struct RockLook {
    const Sheet& sheet;
    std::span<const RockLayout> layouts;
    BodyData (*shapes)(int kind, CourseType type);
};

/// The rocks of the sea rocks and of the octopus sea.
RockLook seaRocksLook(const Sheet& sheet);
RockLook octopusRocksLook(const Sheet& sheet);

/// A rock of six pieces in the ship's way, which a bomb blows apart and a restart puts together again.
class Rock : public SeaObject {
public:
    Rock(SeaContext& sea, const CourseRow& row, double x, Group& layer, const RockLook& look);

    SeaKind kind() const override { return SeaKind::Rock; }
    SeaState state() const override { return state_; }
    void reset() override;

    bool isBombTarget() const override { return true; }
    /// The final rocks of the octopus sea are hit wherever they are.
    bool isHitAnywhere() const override { return row_.rockFinalOctopus; }
    /// Splinters fly where the ship ran into it; the rock stays whole.
    void hitByShip(double shipY);
    /// Blows the pieces off and lets the ship through, where the bomb met it.
    void hitByBomb(Point bomb) override;

private:
    Group& group() const { return static_cast<Group&>(*root_); }

    SeaState state_ = SeaState::Untouched;
    int rockKind_;  ///< which of the level's rocks it shows, from 1
    std::vector<Ref<DisplayObject>> pieces_;
    std::vector<Point> piecePlaces_;
};

}  // namespace romp
