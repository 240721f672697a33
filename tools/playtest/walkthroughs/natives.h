#pragma once

#include "playtest/driver/Player.h"

namespace romp::walkthrough {

/// The jungle, station by station, from right to left. Each step walks to its station and takes it up from whatever
/// state it finds it in, and after a catch walks back and tries again. A step that cannot go on throws `PlayerStuck`.
class Trailblazer {
public:
    explicit Trailblazer(Player& player) : player_(player) {}

    /// Runs left until the pirates stop at the next station that holds coconuts, taking the pouches on the way.
    void walkToSlingStation();
    /// Runs left until a slingshot station's coconuts or the dig station's mark (or what lies beyond it) are well
    /// inside the screen; true at a station. Set down after a catch, the station ahead shows its coconuts only as the
    /// pirates come near it.
    bool walkOnToStationOrDig();
    /// Shoots the natives of the slingshot station that the pirates have come to, until its coconuts are gone.
    void winSlingStation();

    /// Runs left until the dig station's mark is well inside the screen, has the dufus dig out the chest and opens it.
    void digUpStoneGem();
    bool holds(std::string_view item) const;
    /// Runs left until the statue's outline is well inside the screen, and drags its pieces into their places.
    void buildStatue();
    /// Drags the stone gem from the dufus's hand into the statue's chest, until the statue opens.
    void offerStoneGem();

    /// Taps the coconut until the girl holds the slingshot up.
    void raiseSlingshot(Point coconut);
    /// With full force, aimed that much of a drag below the steepest shot.
    void shoot(double lowering);
    /// Along the whole jungle; one that has faded out counts no longer.
    int coconutsHanging() const;
    std::optional<Sighting> native(std::string_view id) const;
    /// Holds a swipe for so long; negative walks left.
    void swipe(double dx, double ms);

    /// Runs left until the thing of that name is well inside the screen, and waits for the pirates to take their
    /// places.
    void runLeftTo(std::string_view name);

private:
    /// Runs left, taking the pouches that come into view, until `isThere`.
    void runLeftUntil(const std::function<bool()>& isThere, const std::string& goal);
    /// Shoots at the rightmost hanging coconut, each time `isReady` says so, until one comes down onto a head.
    void knockOut(const std::function<bool()>& isReady);
    /// Runs right until the station's coconuts are off the screen, and back to the station, to come to it afresh.
    void stepOutAndBack();

    Player& player_;
    /// The last aim that brought a coconut down.
    double lowering_ = 150;
};

/// Takes the pouches along the way and wins the five slingshot stations.
void playSlingStations(Player& player);
/// The slingshot stations, then the stone gem.
void playUpToTheStatue(Player& player);
/// All that, and the statue opened.
void playUpToTheChase(Player& player);

}  // namespace romp::walkthrough
