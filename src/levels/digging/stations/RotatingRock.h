#pragma once

#include <deque>

#include "levels/digging/stations/Coconut.h"
#include "levels/digging/stations/RockRow.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Owned.h"

namespace romp::digging {

/// A rock of three turning rows with the red gem inside. Each row has one hole that takes one of the coconuts.
class RotatingRock {
public:
    /// Marks each coconut with the symbol of its hole. The callbacks tell of the start and the end of a drag on a row.
    RotatingRock(Beach& beach, Point at, std::deque<Coconut>& coconuts, const Callback& onTouch, const Callback& onEnd);

    Group& group() const { return *group_; }

    bool isCorrectHoleVisible(const Coconut& coconut) const;
    /// Whether the coconut is over a row that shows its hole.
    bool takes(const Coconut& coconut) const;
    /// Lets a coconut that it `takes` slide into its hole.
    void swallow(Coconut& coconut, Callback onSettled);

    /// Once a frame.
    void updateRockHoleScale();
    /// With all coconuts in: the rows line up, the coconuts vanish and the gem grows out of the rock.
    void finalAnim(std::function<void(const Ref<DisplayObject>& gem)> onGemShown);

private:
    void createRows(const Callback& onTouch, const Callback& onEnd);
    void addEmitter(const std::string& file, Point at, double yScale);
    void starGlowBurst(const DisplayObject& obj);
    void shake(double restX, int legsSoFar);
    void vanishCoconuts();
    void showGem();

    Beach& beach_;
    std::deque<Coconut>& coconuts_;
    Owned<Group> group_;
    std::deque<RockRow> rows_;
    Ref<DisplayObject> gem_;
    std::function<void(const Ref<DisplayObject>&)> onGemShown_;
    size_t rowsLinedUp_ = 0;
    /// Of what it starts on the coconuts, which are not its own.
    Lifetime lifetime_;
};

}  // namespace romp::digging
