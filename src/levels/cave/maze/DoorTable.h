#pragma once

#include <optional>
#include <vector>

namespace romp {
class Random;
}

namespace romp::cave {

/// Where a door leads, as the maze is drawn up; each build deals a floor's kinds out anew among its doors.
enum class ExitKind { Up, Same, Down1, Down2 };

struct DoorPlace {
    int row = 0;  ///< the floor, counted from 1 at the bottom
    int col = 0;  ///< counted from 1 at the left

    bool operator==(const DoorPlace&) const = default;
};

struct Door {
    double x = 0;  ///< across the 2048 units of the content's width
    DoorPlace place;
    ExitKind kind = ExitKind::Same;
    /// Absent for the finish door, through which the crew leaves the maze.
    std::optional<DoorPlace> exit;
};

/// The maze's ten floors of doors. Every floor has one door that leads up; the others lead to another door of the same
/// floor or down. Floor 9's door up leads to the first door of floor 10, which leads to the second, the finish.
class DoorTable {
public:
    explicit DoorTable(Random& random);

    int floorCount() const { return static_cast<int>(floors_.size()); }
    const std::vector<Door>& floor(int row) const { return floors_.at(row - 1); }
    const Door& door(DoorPlace place) const { return floor(place.row).at(place.col - 1); }
    bool isFinish(const Door& door) const { return !door.exit; }
    /// The door that the one given leads to; null for the finish.
    const Door* exitOf(const Door& door) const { return door.exit ? &this->door(*door.exit) : nullptr; }
    /// The floor's door that leads to a higher floor.
    const Door& upDoor(int row) const;
    const Door& finish() const { return floors_.back().back(); }

private:
    std::vector<std::vector<Door>> floors_;
};

}  // namespace romp::cave
