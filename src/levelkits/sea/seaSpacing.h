#pragma once

#include <array>

namespace romp {

class Toolkit;

/// The distances, in content units, at which one object of a sea course follows another. A level may change any of
/// them. "L" and "H" are the low and high kinds of bombs and rocks.
struct SeaDistRanges {
    /// Both ends included.
    struct Range {
        int low;
        int high;
    };
    /// For the difficulty stages 1 to 3.
    using ByStage = std::array<Range, 3>;

    ByStage rockRockDistRange{{{2700, 4000}, {1800, 2300}, {1300, 2000}}};
    ByStage rockBombDistRange{{{1300, 2000}, {900, 1700}, {750, 1200}}};
    ByStage bombLRockLDistRange{{{900, 2500}, {700, 1300}, {500, 800}}};
    ByStage bombLRockHDistRange{{{1100, 2500}, {1100, 1900}, {1100, 1500}}};
    ByStage bombHRockLDistRange{{{2200, 2700}, {1800, 2500}, {500, 1000}}};
    ByStage bombHRockHDistRange{{{1400, 2700}, {1400, 2200}, {1400, 1800}}};
    ByStage bombBombDistRange{{{300, 300}, {300, 300}, {300, 300}}};
    ByStage finalRockDistRange{{{200, 200}, {200, 200}, {200, 200}}};
    double distStopCameraSensorFinalRock = 0;
};

SeaDistRanges seaDistRanges(const Toolkit& toolkit);

/// A course's first object lies this far from the camera's start, give or take the range.
double getSeaFirstObjAverageX(const Toolkit& toolkit);
constexpr double getSeaFirstObjRangeX() {
    return 300;
}

}  // namespace romp
