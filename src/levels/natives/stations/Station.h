#pragma once

#include "characters/actions/pointing.h"
#include "game/HelpHand.h"
#include "levels/natives/Jungle.h"

namespace romp::natives {

/// Why a station is asked to show what to touch.
enum class HighlightReason { Arrival, Periodic };

/// When and how the girl, idle at a station, points at what is to be done there.
struct IdlePoint {
    PointType dir = PointType::Up;
    std::optional<Expression> face;
    /// Absent always holds.
    std::function<bool()> condition;
    /// A condition that fails starts the wait afresh.
    bool resetOnFalseCondition = false;
};

/// One stop on the jungle path. The jungle makes it current while the pirates stand within its reach, starts it
/// afresh each time they come into that reach until it is completed, and drives it once a frame.
class Station {
public:
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;
    virtual ~Station() = default;

    double centerX() const { return centerX_; }
    virtual bool isCompleted() const = 0;
    /// Waits in its first state for a tap.
    virtual bool isWaiting() const = 0;
    /// While its natives catch the pirates, the dufus follows nobody.
    virtual bool holdsCrew() const { return false; }
    /// How far right of the station's centre the girl and the dufus stand on arrival, less half the screen.
    virtual double girlInset() const { return 250; }
    virtual std::optional<double> dufusInset() const { return {}; }

    /// Starts again, as the pirates come into its reach.
    virtual void init() = 0;
    virtual void startHighlight(HighlightReason reason) = 0;
    virtual void stopHighlight() = 0;
    /// Every frame while it is current.
    virtual void checkFrame(int frameCount) = 0;
    /// A walk swipe at the station, before it moves the girl.
    virtual void onTouchWalk() {}

    /// The jungle lets the station's target answer taps.
    bool tapEnabled = false;
    // When the girl, idle at the station, last pointed at its target, and how long she waits to point again.
    double lastPointTime = -20000;
    double nextPointDelay = 1;

protected:
    Station(Jungle& jungle, double centerX) : jungle_(jungle), centerX_(centerX) {}

    /// So that she points at once.
    void resetPointing() {
        lastPointTime = -20000;
        nextPointDelay = 1;
    }
    /// Once the wait since she last pointed has passed. At a completed station she points ahead.
    void idlePoint(const IdlePoint& params = {});
    /// In the coordinates of the jungle's front group.
    void startHint(HelpParams hint);
    void stopHint();
    bool isHintActive() const { return isHintActive_; }

    Jungle& jungle_;
    Walker& girl_ = jungle_.crew.girl;
    Walker& dufus_ = jungle_.crew.dufus;

private:
    const double centerX_;
    Hint hint_;
    bool isHintActive_ = false;
};

}  // namespace romp::natives
