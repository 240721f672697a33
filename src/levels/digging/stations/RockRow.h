#pragma once

#include <array>

#include "levels/digging/Beach.h"
#include "platform/display/Owned.h"
#include "toolkit/widgets/ScrollablePage.h"

namespace romp::digging {

/// A hole in the rotating rock, with the symbol that is carved into it.
struct RockHole {
    Ref<Group> group;
    Ref<DisplayObject> symbol;
    std::string id;
};

/// One row of the rotating rock: three holes on a drum that turns for ever.
class RockRow {
public:
    static constexpr int kPages = 3;

    struct Look {
        double y;
        double height;
        const char* strip;
        const char* mask;
    };

    RockRow(Beach& beach, Group& rock, const Look& look, std::span<const std::string> symbols, Callback onTouch,
            Callback onEnd);
    RockRow(const RockRow&) = delete;
    RockRow& operator=(const RockRow&) = delete;

    /// Whether the row is empty and turned to that symbol.
    bool awaits(std::string_view symbol) const { return !filledIndex_ && currentHole().id == symbol; }
    /// Whether a point, in the rock's coordinates, counts as on this row.
    bool covers(Point point) const;
    /// Marks the hole that shows as taken.
    const RockHole& fill();

    /// Narrows the holes as they turn towards the edge. Once a frame.
    void updateHoleScale();
    /// Turns back to the filled hole, for good.
    void lock(Callback onArrival);

private:
    const RockHole& currentHole() const { return holes_[movable_->getCurrIndex(true) - 1]; }
    void grind();

    Beach& beach_;
    const Look look_;
    double pageStep_ = 0;
    Owned<Group> row_;
    Ref<ScrollablePage> movable_;
    std::array<RockHole, kPages> holes_;
    std::optional<int> filledIndex_;  ///< the page at which the filled hole last showed
    bool isSoundPlaying_ = false;
};

}  // namespace romp::digging
