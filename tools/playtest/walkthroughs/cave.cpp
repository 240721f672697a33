#include "playtest/walkthroughs/cave.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace romp::walkthrough {
namespace {

constexpr int kSymbols = 9;
constexpr int kDoorDrawings = 5;
constexpr int kTopFloor = 10;
/// From the top of a floor's back wall, where its symbol hangs, down to the floor.
constexpr double kWallHeight = 540;
constexpr double kStillWithin = 40;
constexpr int kMostDoors = 80;

}  // namespace

Sighting MazeClimber::granny() const {
    std::optional<Sighting> found;
    // She walks in from beyond the right edge.
    player_.waitUntil([&] { return (found = player_.findOnScreen("granny")).has_value(); });
    if (!found) throw PlayerStuck("the granny is not on the screen");
    return *found;
}

void MazeClimber::waitStill() {
    Sighting before = granny();
    for (int checks = 0;; ++checks) {
        if (checks == 100) throw PlayerStuck("the granny does not come to rest");
        player_.wait(400);
        const Sighting now = granny();
        if (std::abs(now.x - before.x) < kStillWithin && std::abs(now.y - before.y) < kStillWithin) return;
        before = now;
    }
}

int MazeClimber::grannysFloor() {
    waitStill();
    const Sighting her = granny();
    const double feet = her.y + her.height / 2;
    for (int number = 1; number <= kSymbols; ++number) {
        for (const Sighting& symbol : player_.find("symbol_" + std::to_string(number))) {
            if (symbol.y < feet && symbol.y > feet - kWallHeight) {
                // The top floor shows the first symbol again, over only two doors.
                return number == 1 && doorsOnHerFloor().size() == 2 ? kTopFloor : number;
            }
        }
    }
    throw PlayerStuck("no symbol shows above the granny");
}

std::vector<Sighting> MazeClimber::doorsOnHerFloor() const {
    const Sighting her = granny();
    const double feet = her.y + her.height / 2;
    std::vector<Sighting> doors;
    for (int number = 1; number <= kDoorDrawings; ++number) {
        for (const Sighting& door : player_.find("door_" + std::to_string(number))) {
            if (std::abs(door.y + door.height / 2 - feet) < kWallHeight / 3) doors.push_back(door);
        }
    }
    std::ranges::sort(doors, {}, &Sighting::x);
    return doors;
}

int MazeClimber::takeDoor(int index) {
    const int from = grannysFloor();
    const Sighting door = doorsOnHerFloor().at(index);
    player_.tap(door.centre());
    // She walks up to it, passes through the rock and comes out again.
    player_.wait(1500);
    const int to = grannysFloor();
    known_[from][index] = to;
    if (to <= from) ++wrongDoors;
    return to;
}

void MazeClimber::collectPouches() {
    const Bounds view = player_.screen();
    for (const Sighting& pouch : player_.find("tres_pouch")) {
        if (pouch.alpha > 0.9 && view.contains(pouch.centre())) player_.tap(pouch.centre());
    }
}

void MazeClimber::climb() {
    bool triedSideways = false;
    for (int doors = 0; doors < kMostDoors; ++doors) {
        collectPouches();
        const int floor = grannysFloor();
        const int count = static_cast<int>(doorsOnHerFloor().size());
        if (floor == kTopFloor) {
            if (!triedSideways) {
                triedSideways = true;
                takeDoor(0);
                continue;
            }
            player_.tap(doorsOnHerFloor().back().centre());
            return;
        }
        const std::map<int, int>& tried = known_[floor];
        int choice = -1;
        for (const auto& [index, led] : tried) {
            if (led > floor) choice = index;
        }
        for (int index = 0; choice < 0 && index < count; ++index) {
            if (!tried.contains(index)) choice = index;
        }
        takeDoor(std::max(choice, 0));
    }
    throw PlayerStuck("the granny did not find her way up the maze");
}

void playCave(Player& player) {
    MazeClimber climber(player);
    player.wait(3000);
    climber.climb();
}

}  // namespace romp::walkthrough
