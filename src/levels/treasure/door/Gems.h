#pragma once

#include <array>
#include <optional>

#include "characters/offer/Offer.h"
#include "game/HelpHand.h"
#include "game/LevelContext.h"
#include "graphics/Highlight.h"
#include "graphics/Shadow.h"
#include "levels/treasure/door/state.h"
#include "levels/treasure/layout.h"

namespace romp::treasure {

class Crew;
class Door;
class DoorSounds;

/// The seven gems, which the girl holds out one at a time for the player to drag into their sockets round the door.
/// One that is let go of outside its own socket falls to the sand, fades and comes back into her hand.
class Gems {
public:
    struct Hooks {
        /// A placed gem's note has ended: from now on it may be tapped.
        std::function<void(int gem)> onHeard;
        /// The seventh is in its socket.
        Callback onAllPlaced;
    };

    Gems(LevelContext& level, Door& door, DoorSounds& sounds, Crew& crew, DoorState& state, Group& backGr,
         Group& charsGr, Group& frontGr);
    ~Gems();

    Hooks hooks;

    const std::array<Ref<DisplayObject>, kGemCount>& objects() const { return objects_; }
    int placed() const { return placed_; }
    /// The girl holds the gem out.
    void offerGem(int gem);

private:
    struct Gem {
        std::optional<Offer> offer;
        std::optional<Shadow> shadow;
        double normalSc = 1;
        double pictureSize = 0;
    };

    bool isInSocket(int gem) const;
    void onTaken(int gem);
    void onRelease(int gem);
    void place(int gem);
    void settle(int gem);

    LevelContext& level_;
    Door& door_;
    DoorSounds& sounds_;
    Crew& crew_;
    DoorState& state_;
    Group& backGr_;
    Group& charsGr_;
    Group& frontGr_;
    Ref<DisplayObject> ground_;
    std::array<Ref<DisplayObject>, kGemCount> objects_;
    std::array<Gem, kGemCount> gems_;
    std::optional<Highlight> highlight_;
    Hint hint_;
    int placed_ = 0;
};

}  // namespace romp::treasure
