#pragma once

#include <unordered_map>

#include "platform/physics/Body.h"

namespace romp {

class CommonGraphics;
class DisplayObject;
class Log;
class Random;
class Runtime;
class SeaObject;
class SoundsTable;
class Toolkit;
struct Screen;

/// Which things meet which: each filter names its own category and those it meets.
struct SeaFilters {
    Filter ship;
    /// Course sensors and the sea walls, which meet only the ship.
    Filter withShip;
    Filter rocks;
    /// Bombs that wait on the course, and the two strips at its end.
    Filter bombsWithShip;
    /// Bombs in flight.
    Filter bombsWithRocks;
    /// Wave circles, which meet no body but push the water.
    Filter withWater;
};

enum class SeaLevel { Rocks, Octopus };

/// What the things of a sea share. The level makes it first and it outlives them all.
struct SeaContext {
    SeaContext(Toolkit& toolkit, const CommonGraphics& graphics, SoundsTable& sounds, SeaLevel level, double seaBottomY,
               SeaFilters filters);

    Toolkit& toolkit;
    Runtime& runtime;
    Random& random;
    Log& log;
    const Screen& screen;
    const CommonGraphics& graphics;
    /// The ship's and the course's effects.
    SoundsTable& sounds;
    const SeaLevel level;
    /// Where the water stands on the sea's floor line; heights on the course are measured up from it.
    const double seaBottomY;
    const SeaFilters filters;
    const bool halfSizeArt;

    /// The player's ship while there is one, in front of which the smoke of a hit rises.
    DisplayObject* ship = nullptr;

    /// The course object that a display object shows, if any.
    SeaObject* objectOf(const DisplayObject& display) const;
    void enrol(const DisplayObject& display, SeaObject& object) { objects_[&display] = &object; }
    void leave(const DisplayObject& display) { objects_.erase(&display); }

private:
    std::unordered_map<const DisplayObject*, SeaObject*> objects_;
};

}  // namespace romp
