#pragma once

#include "game/HelpHand.h"
#include "graphics/Highlight.h"
#include "levels/digging/Beach.h"

namespace romp::digging {

enum class WalkAnswer { Allowed, Refused };

/// One puzzle of the beach. It waits under a star for a tap, which makes it the beach's active station until the player
/// walks away. While it acts, its star is hidden and it takes no taps, so that one tap starts one step.
class Station {
public:
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;
    virtual ~Station() = default;

    double centerX() const { return centerX_; }
    virtual bool isCompleted() const = 0;
    /// Once a frame.
    virtual void checkFrame() = 0;
    /// The player wants to walk away from the active station. One that allows it puts away what it holds out.
    virtual WalkAnswer onTouchWalk() = 0;

    /// Waits for the player again, unless it is completed.
    void startHighlight();
    void stopHighlight();
    /// Allows hints only while the captain is near, and answers whether he is.
    bool checkHelp();

protected:
    /// The scenery, whose x counts from the centre, stands behind all else of the station.
    Station(Beach& beach, double centerX, std::span<const Prop> scenery, double starScale = 1);

    /// Shows the star, and any hint, for the present state.
    virtual void showHighlight() = 0;

    /// The first step of every tap.
    bool acceptTap();
    /// Becomes the active station and starts to act.
    void engage();

    DisplayObject& star() const { return *star_.emitter(); }
    /// In the star's present group.
    void showStar(Point at);
    /// In the captain's body, beside what he holds out.
    void showStarAtHand(Point at);

    bool isHelpAllowed() const { return isHelpAllowed_; }
    /// In the coordinates of the characters' layer.
    void startHint(HelpParams hint);
    void stopHint();
    /// Starts a tap hint unless one of the station's hints runs or the captain is far.
    void suggestTap(Point at);
    /// The same, only while no station is active.
    void inviteTap(Point at);
    /// An item was let go of in the wrong place: now and then the dufus shows what he thinks of it.
    void scoffAtMiss();
    /// A swipe from an item in the captain's hand to where it belongs.
    HelpParams dragHint(const DisplayObject& item, Point to) const;

    Beach& beach_;
    Walker& captain_;
    Walker& dufus_;

private:
    const double centerX_;
    Highlight star_;
    bool isReceptive_ = true;
    bool isHelpAllowed_ = false;
    bool isHelpActive_ = false;
    Hint hint_;
};

}  // namespace romp::digging
