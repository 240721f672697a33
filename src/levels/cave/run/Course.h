#pragma once

#include <array>
#include <vector>

#include "game/View.h"
#include "platform/display/Sprite.h"
#include "sheets/Sheet.h"
#include "toolkit/Screen.h"

namespace romp {
class LevelKit;
class Random;
class TreasureMatrix;
}  // namespace romp

namespace romp::cave {

constexpr int kRunFloors = 9;
constexpr int kGaps = kRunFloors - 1;

enum class GapState { None, Reached, Passed };

/// The lava between two floors of the run.
struct Gap {
    double rightEnd = 0;  ///< of the floor before it
    double point = 0;     ///< the edge, where running stops and the granny waits to jump
    double endPoint = 0;  ///< where a jump over it lands
    double passPoint = 0;
    GapState state = GapState::None;
};

/// The floor, counted from 1, that counts as reached at x: the floor before a mark not yet passed, or the one before
/// that while the gap between them has not been passed.
int floorReached(const std::array<double, kRunFloors>& marks, const std::array<Gap, kGaps>& gaps, double x);
/// The last checkpoint floor, 1, 4 or 7, that is not above the floor reached.
int checkpointFor(int floor);

/// The lava along the bottom of the screen, whose sprites move on from the left end to the right as the camera goes.
class LavaStrip {
public:
    LavaStrip(Group& parent, const Sheet& elements, const Screen& screen);

    Group& group() const { return *group_; }
    /// Every 10th frame.
    void updateRealTime();
    /// Back to the screen's left edge.
    void updateOnRestart();

private:
    const Screen& screen_;
    Ref<Group> group_;
    std::vector<Ref<Sprite>> sprites_;
};

/// The rock of the lava run in the camera's three layers: the nine floors with the eight gaps between them and the
/// ledges above, ending in the rock that holds the gem; further back a row of rocks with the run's pouches; and the
/// cave's wall far behind.
class Course {
public:
    struct Sheets {
        Sheet walls;
        Sheet walls2;
        Sheet rocks1;
        Sheet rocks2;
    };

    Course(View& view, const Screen& screen, Random& random, const Sheets& sheets);

    /// Layer 1, from back to front.
    Ref<Group> groundGroup;
    Ref<Group> castGroup;
    Ref<Group> frontGroup;

    std::array<Gap, kGaps> gaps;
    /// Where each floor counts as reached: 0 for floor 1, 270 into the others.
    std::array<double, kRunFloors> floorMarks{};
    /// The height at which a character stands on each floor.
    std::array<double, kRunFloors> standY{};
    /// Where each ledge's fireball starts: right of its end.
    std::array<Point, kGaps> fireballStarts{};
    double courseEndX = 0;

    Ref<DisplayObject> holder;
    Ref<DisplayObject> crack2;
    Ref<DisplayObject> crack1;

    /// The pouches in the rocks behind, for the slots that hold one.
    void placePouches(LevelKit& kit, const TreasureMatrix& treasures, int firstSlot, int slots);
    void buildBackLayer(Group& layer);

private:
    void buildFloors();
    void buildCeilings();
    void buildMiddleLayer(Group& layer);

    const Screen& screen_;
    Random& random_;
    const Sheets& sheets_;
    Ref<Group> middle_;
    std::vector<Ref<DisplayObject>> middleRocks_;
};

}  // namespace romp::cave
