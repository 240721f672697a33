#pragma once

#include <optional>
#include <vector>

#include "characters/sling/Sling.h"
#include "game/HelpHand.h"
#include "graphics/Shadow.h"
#include "levels/natives/stations/Coconut.h"
#include "levels/natives/stations/Natives.h"
#include "platform/display/Owned.h"

namespace romp::natives {

/// The girl's slingshot, which all the slingshot stations share, with its stone; and how the pirates take a shot that
/// misses, a catch and a station done.
class Shooting {
public:
    explicit Shooting(Jungle& jungle);

    Sling& sling() { return sling_; }
    /// A fresh phase for a station, whose natives the stone's launch alarms.
    void arm(std::vector<Native*> alarmed);
    /// The girl raises the slingshot; the hint comes sooner at the first station.
    void activateLauncher(bool isFirstStation);
    /// Every frame while the girl aims.
    void update();
    /// The girl lowers the slingshot, and the pirates cheer if their station is done.
    void lowerSling();
    /// After a while the stone and the coconuts of the phase fade out. A new phase calls that off.
    void endLater(double delayMs);

    /// At most once a launch. With one coconut, whether the stone has passed it; with two, whether it has passed the
    /// left one while neither counts as hit.
    bool isShotMissed(const Coconut* left, const Coconut& right);
    bool isLaunched() const { return sling_.isLaunched(); }

    void reactToMiss();
    /// The natives catch the pirates, who take fright and run off to the right.
    void piratesRunAway();
    void cheerIfStationDone();

private:
    bool hasPassed(const Coconut& coconut) const;
    void onLaunch();
    void hintAtAiming(LoadedFrom from, bool isFirstStation);

    Jungle& jungle_;
    Walker& girl_;
    Walker& dufus_;
    Sling sling_;
    Owned<DisplayObject> ground_;
    Owned<DisplayObject> stone_;
    std::optional<Shadow> stoneShadow_;
    Timer stoneTracking_;
    std::vector<Native*> alarmed_;
    bool isAiming_ = false;
    bool isShotJudged_ = false;
    bool isHintActive_ = false;
    Hint hint_;
    Timer end_;
    Timer dufusRun_;
    Timer dufusCheer_;
};

}  // namespace romp::natives
