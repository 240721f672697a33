#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "graphics/CommonGraphics.h"
#include "shell/GameData.h"

namespace romp {

class Log;

/// Which of a level's treasure slots hold a treasure on this visit: as many as are still to be found, chosen at random.
class TreasureMatrix {
public:
    TreasureMatrix(Runtime& runtime, LevelProgress progress);

    /// Slots are counted from 1.
    bool allow(int slot) const;
    int getTotalAvailable() const { return static_cast<int>(std::ranges::count(show_, true)); }

private:
    Log* log_;
    std::vector<char> show_;
};

enum class TreasureSubType { Plain, Underwater, Bridge };

struct TreasureShadow {
    double w = 270;
    std::optional<double> h;
    ShadowType type = ShadowType::Sand;
    double alpha = 0.6;
    double offX = 0;
    double offY = 0;
};

struct TreasureParams {
    double x = 0;
    double y = 0;
    double sc = 1;
    bool flip = false;
    TreasureType type = TreasureType::Pouch;
    TreasureSubType subType = TreasureSubType::Plain;
    /// The level's own picture: for chests, underwater piles and the bridge's pouches. All else is the common pouch.
    Ref<DisplayObject> img;
    bool tresAtTheBack = false;
    std::optional<TreasureShadow> shadow;
    Callback customOnTouch;
};

/// A treasure's display objects, before it is made to pay.
struct TreasureFigure {
    Ref<Group> group;
    /// Sheds what stays behind when the treasure is picked up.
    Callback onPickUp;
};

TreasureFigure buildTreasure(const CommonGraphics& graphics, Group& parent, const TreasureParams& params);

}  // namespace romp
