#pragma once

#include <array>
#include <optional>

#include "levelkits/sea/ShipSounds.h"
#include "platform/display/Sprite.h"

namespace romp {

class Sheet;
struct SeaContext;

/// What the captain's idles depend on.
struct ShipProgress {
    /// The ship has stopped before the final object.
    bool atFinalObject = false;
    bool gotGem = false;
};

enum class CaptainAnim { Binocular, Sword, Neutral };

/// The captain, the granny and the dufus on deck, three animated sprites that idle, hop with the ship's jumps and stand
/// at rest again after a restart.
class ShipCrew {
public:
    /// Puts them into the ship's group, where they are drawn in the order of the parts before them.
    ShipCrew(SeaContext& sea, Group& ship, const Sheet& crewSheet, const ShipProgress& progress);

    Sprite& member(ShipChar who) const { return *members_[index(who)].sprite; }
    bool isJumping(ShipChar who) const { return members_[index(who)].jumping; }
    /// The captain's last idle.
    CaptainAnim curAnim() const { return curAnim_; }

    /// An idle after the delay; the captain's may be forced and spoken over.
    void randomAnim(ShipChar who, double delayMs = 1, std::optional<CaptainAnim> forced = {},
                    bool withAnchorSound = false);
    /// A hop that follows the ship's: `ratio` 0 to 1 picks how high, after a tenth of the ship's rise.
    void jump(double delayMs, double ratio);
    /// All at rest, each idling again soon.
    void reset();
    /// A member who is busy, as the dufus throwing, lets his idles pass.
    void setBusy(ShipChar who, bool busy) { members_[index(who)].busy = busy; }

private:
    struct Member {
        Ref<Sprite> sprite;
        double initY;
        bool jumping = false;
        bool busy = false;
    };
    static size_t index(ShipChar who) { return static_cast<size_t>(who); }

    void idle(ShipChar who, std::optional<CaptainAnim> forced, bool withAnchorSound);
    void play(ShipChar who, const char* sequence);
    void jump(ShipChar who, double delayMs, double ratio);

    SeaContext& sea_;
    const ShipProgress& progress_;
    std::array<Member, 3> members_;
    CaptainAnim curAnim_ = CaptainAnim::Neutral;
};

}  // namespace romp
