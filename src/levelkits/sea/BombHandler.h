#pragma once

#include <vector>

#include "game/kit/DigitCounter.h"
#include "levelkits/sea/SeaObject.h"
#include "platform/display/Owned.h"

namespace romp {

class Bomb;
class Emitter;
class Ship;
struct SeaContext;

/// What a level hands the ship to throw besides its bombs, such as the buckets and barrels of the octopus fight. The
/// bomb handler keeps it and writes its state as it does a bomb's.
class Household {
public:
    virtual ~Household() = default;
    SeaState state() const { return state_; }
    /// Sent off from the ship once the handler has taken it for a fire.
    virtual void fire(Ship& ship) = 0;
    /// Off the ship and out of sight, waiting to be handed out again.
    virtual void reset() = 0;

private:
    friend class BombHandler;
    SeaState state_ = SeaState::Untouched;
};

/// What a tap on the ship fires, and what the counter shows.
enum class Weapon { Bombs, Households };

/// The ship's store of bombs and of the households that a level hands it, and its counter in the bottom right corner,
/// which shows the count of the weapon in use beside its icon. It writes the states as things are picked up and fired;
/// a thing stays on its list until its own reset takes it off.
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

    /// Counts the household once, however often it is added.
    void addHousehold(Household& household);
    /// Uncounts a household that is still held.
    void removeHousehold(Household& household);
    /// The household added last that is still held, now launched; null when none is.
    Household* useFireHousehold();
    /// In the order they were added.
    std::vector<Household*> getAllUnusedHouseholds() const;
    int householdCount() const { return householdCount_; }
    void onHitObject(Household& household) { household.state_ = SeaState::HitObject; }

    /// Shows that weapon's icon and count.
    void setWeaponType(Weapon weapon);
    Weapon getWeaponType() const { return weapon_; }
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
    /// The households handed to the ship when an octopus came, thrown or not, which a restart takes back.
    std::vector<Household*> householdPoolOnOctopusStart;
    /// Forgets what belonged to one attempt; the lists, the counts and the weapon stay.
    void reset() {
        ballPoolOnFinalStructure.clear();
        householdPoolOnOctopusStart.clear();
    }

private:
    void updateVisual(Weapon kind) { digits_.displayDigits(kind == Weapon::Bombs ? bombCount_ : householdCount_); }

    SeaContext& sea_;
    Owned<Group> group_;
    Ref<DisplayObject> bombIcon_;
    Ref<DisplayObject> householdIcon_;
    DigitCounter digits_;
    Owned<Emitter> stars_;
    Timer starsStop_;
    std::vector<Bomb*> bombs_;
    int bombCount_ = 0;
    std::vector<Household*> households_;
    int householdCount_ = 0;
    Weapon weapon_ = Weapon::Bombs;
    Callback stopHint_;
};

}  // namespace romp
