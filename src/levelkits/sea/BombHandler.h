#pragma once

#include <vector>

#include "game/kit/DigitCounter.h"
#include "platform/display/Owned.h"

namespace romp {

class Bomb;
class Emitter;
struct SeaContext;

/// The ship's store of bombs, and its counter in the bottom right corner. It writes the bombs' states as they are
/// picked up and fired; a bomb stays on its list until the bomb's own reset takes it off.
class BombHandler {
public:
    BombHandler(SeaContext& sea, Group& inventoryGr);
    ~BombHandler();

    /// Counts the bomb once, however often it is added, and sparkles at it when asked.
    void addBomb(Bomb& bomb, bool withParticle);
    /// Uncounts a bomb that is still held.
    void removeBomb(Bomb& bomb);
    /// The bomb added last that is still held, now launched; null when none is. The next fire ends a tap hint.
    Bomb* useFireBomb();
    /// In the order they were added.
    std::vector<Bomb*> getAllUnusedBombs() const;
    int bombCount() const { return bombCount_; }
    void onHitObject(Bomb& bomb);
    /// A burst of stars at the object.
    void showParticle(DisplayObject& obj);

    /// A tap hint shows, which the next bomb fired is to stop.
    void setHelpActive(Callback stopHint) { stopHint_ = std::move(stopHint); }
    /// The structure at the end of the sea rocks, when the level has one: bombs fired once the ship has entered the
    /// last bombs' strip fly into its group, and the last of them to come to rest starts its watch.
    struct StructureTarget {
        Group* group = nullptr;
        std::function<bool()> isPlaying;
        Callback startStatusTimer;
    };
    StructureTarget structure;
    /// The bombs held when the ship reached the final structure.
    std::vector<Bomb*> ballPoolOnFinalStructure;
    /// Forgets what belonged to one attempt; the bombs and the count stay.
    void reset() { ballPoolOnFinalStructure.clear(); }

private:
    void updateVisual() { digits_.displayDigits(bombCount_); }

    SeaContext& sea_;
    Owned<Group> group_;
    DigitCounter digits_;
    Owned<Emitter> stars_;
    Timer starsStop_;
    std::vector<Bomb*> bombs_;
    int bombCount_ = 0;
    Callback stopHint_;
};

}  // namespace romp
