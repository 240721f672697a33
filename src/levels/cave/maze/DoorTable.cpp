/*
 * Builds the door graph in the constructor, in two passes over the floors, and answers lookups
 * from it afterwards. The first pass fixes places and kinds; the second turns each kind into an
 * exit. They can't be merged, because an exit's column is drawn from the size of another floor,
 * which may lie above.
 */
#include "levels/cave/maze/DoorTable.h"

#include <initializer_list>

#include "platform/core/Random.h"
#include "toolkit/common/random.h"

namespace romp::cave {
namespace {

struct DoorSpec {
    double x;
    ExitKind kind;
};

using enum ExitKind;

// Each floor from left to right, floor 1 first. The kinds of floors 1 to 9 are shuffled at each build.
const std::initializer_list<std::initializer_list<DoorSpec>> kFloors = {
    {{1024, Up}},
    {{350, Up}, {1024, Same}, {1650, Down1}},
    {{290, Up}, {770, Same}, {1270, Same}, {1760, Down1}},
    {{250, Up}, {650, Same}, {1024, Same}, {1410, Same}, {1820, Same}},
    {{290, Up}, {770, Same}, {1270, Down1}, {1760, Down1}},
    {{250, Up}, {650, Down1}, {1024, Same}, {1410, Down1}, {1820, Same}},
    {{250, Up}, {650, Same}, {1024, Same}, {1410, Same}, {1820, Same}},
    {{290, Up}, {770, Same}, {1270, Down1}, {1760, Down1}},
    {{250, Up}, {650, Same}, {1024, Down1}, {1410, Down2}, {1820, Same}},
    {{600, Same}, {1300, Up}},
};

// Skips `except` without redrawing: for count 5 and except 3 it draws from 1 to 4, keeps 1 and 2,
// and shifts 3 to 4 and 4 to 5. Leaving a column out needs at least two doors.
int randomCol(Random& random, int count, int except = 0) {
    if (except == 0) return random.between(1, count);
    const int col = random.between(1, count - 1);
    return col >= except ? col + 1 : col;
}

}  // namespace

DoorTable::DoorTable(Random& random) {
    int row = 0;
    for (const auto& specs : kFloors) {
        std::vector<ExitKind> kinds;
        for (const DoorSpec& spec : specs)
            kinds.push_back(spec.kind);
        ++row;
        // The top floor keeps its listed order, since `finish()` takes its last door and floor 9's
        // way up is tied to its first.
        if (row < static_cast<int>(kFloors.size())) common::shuffle(random, kinds);
        std::vector<Door>& doors = floors_.emplace_back();
        int col = 0;
        for (const DoorSpec& spec : specs) {
            doors.push_back({.x = spec.x, .place = {row, col + 1}, .kind = kinds[col]});
            ++col;
        }
    }

    const int top = floorCount();
    for (std::vector<Door>& doors : floors_) {
        for (Door& door : doors) {
            const int at = door.place.row;
            const auto anyOn = [&](int row) {
                return DoorPlace{row, randomCol(random, static_cast<int>(floor(row).size()))};
            };
            switch (door.kind) {
                case Up:
                    if (at == top) {
                        door.exit.reset();
                    } else if (at == top - 1) {
                        door.exit = DoorPlace{top, 1};
                    } else {
                        door.exit = anyOn(at + 1);
                    }
                    break;
                case Same:
                    door.exit = DoorPlace{at, randomCol(random, static_cast<int>(doors.size()), door.place.col)};
                    break;
                case Down1: door.exit = anyOn(at - 1); break;
                case Down2: door.exit = anyOn(at - 2); break;
            }
        }
    }
}

// Goes by the exits, not the kinds. On the top floor the door without an exit matches, so the
// result there is the finish.
const Door& DoorTable::upDoor(int row) const {
    for (const Door& door : floor(row)) {
        if (!door.exit || door.exit->row > row) return door;
    }
    return floor(row).front();
}

}  // namespace romp::cave
