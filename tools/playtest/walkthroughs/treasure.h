#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "playtest/driver/Player.h"

namespace romp::walkthrough {

/// Before the treasure door and in the gold cave, by looking and touching alone. A step that cannot go on throws
/// `PlayerStuck`.
class DoorOpener {
public:
    /// The gems' colours, in the order in which the girl offers them.
    static constexpr std::array<const char*, 7> kColours{"red",  "orange", "yellow", "green",
                                                         "cyan", "purple", "magenda"};

    explicit DoorOpener(Player& player) : player_(player) {}

    static std::string gemOf(int gem) { return std::string("gem_") + kColours.at(gem - 1); }
    static std::string socketOf(int gem) { return std::string("glow_") + kColours.at(gem - 1); }

    /// Taps the X mark until the chest is out, and the chest until it opens.
    void digUpGem();
    void digUpChest();
    void openChest();
    /// The girl holds the gem out, in full view, with the hand showing where it goes.
    bool isHeldOut(int gem) const;
    /// The gem sits in its socket.
    bool isPlaced(int gem) const;
    /// The gem as the girl holds it out, once she does.
    Sighting waitForOffer(int gem);
    /// Drags the offered gem to that point and lets go.
    void carry(int gem, Point to);
    /// Lets the first gem fall on the sand once, so that it comes back to her hand; not once it is in its socket.
    void dropFirstGem();
    /// Drags each gem to its socket as it is offered.
    void placeAll();
    /// Watches the door play its next tune, and answers the gems that pulsed, in their order. Where no tune comes, it
    /// strikes the gems in turn, so that a wrong note has the tune played again; nothing, once every lock is open.
    std::vector<int> listen();
    /// Taps the gems one after another, each once the one before has stopped pulsing.
    void tapGems(const std::vector<int>& gems);
    /// Listens to each tune and repeats it, until every lock is open. With so many locks left it strikes a wrong note
    /// once, and then repeats the tune that plays again.
    void openLocks(long missOnLocksLeft = 0);
    /// How many locks still hang on the door.
    long locksOnDoor() const;
    /// Waits for the door to rise and the gold cave to open.
    void enterGoldCave();
    /// Holds a swipe for so long; a finger to the right turns the cave to the left.
    void pan(double dx, double ms);
    /// Pans until the cave is seen from its middle, as it was when it opened.
    void centreView();
    /// A place on the gold, whichever way the screen is shaped, while the cave is seen from its middle.
    Point goldAtHand() const;
    /// Taps the gold until it only clinks and pays no more.
    void tapGoldUntilEmpty();
    /// Presses the arrow in the corner twice, and waits for the map.
    void leave();

    Sighting look(std::string_view name) const;

private:
    /// The gem that grows at this moment, if any.
    int pulsingGem();

    Player& player_;
    /// Each placed gem's width between pulses, the smallest seen.
    std::array<double, 7> restWidths_{};
};

/// Opens the treasure door and taps the gold cave until its pool is empty, then leaves for the map.
void playTreasure(Player& player);

}  // namespace romp::walkthrough
