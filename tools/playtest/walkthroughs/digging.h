#pragma once

#include "playtest/driver/Player.h"

namespace romp::walkthrough {

/// The beach, step by step. Each step that solves a station walks there first, and takes it up from whatever state it
/// finds it in. A step that cannot go on throws `PlayerStuck`.
class Beachcomber {
public:
    explicit Beachcomber(Player& player) : player_(player) {}

    void fetchKey();
    void digUpLockedChest();
    void fetchHandle();
    void fetchSword();
    void fetchSlingshot();
    void shootCoconuts();
    void fillRock();
    /// Those of the above that the inventory shows to be left.
    void solveAll();
    void collectPouches();

    /// The leftmost thing of that name.
    Sighting look(std::string_view name) const;
    bool sees(std::string_view name) const { return !player_.find(name).empty(); }
    /// Whether the inventory's slot shows that picture.
    bool holds(std::string_view item) const;
    void waitToHold(std::string_view item);

    /// Runs until the captain is level with the leftmost thing of that name.
    void walkTo(std::string_view name);
    /// Holds a swipe for so long; 150 walks and 400 runs to the right.
    void swipe(double dx, double ms);
    /// Taps the mark until its chest is out.
    void digOut();
    std::optional<Sighting> inHand(std::string_view item) const;
    /// Taps the thing until the captain holds out the item, and answers where he does.
    Point askFor(std::string_view item, std::string_view thing);
    /// Drags slowly enough for what is carried to keep up.
    void carry(Point from, Point to);

    void raiseSlingshot();
    /// With full force, aimed that much of a drag below the steepest shot.
    void shoot(double lowering);
    /// Shoots until one more coconut falls; nothing waits for it to land.
    void knockCoconutLoose();
    int coconutsInPalm() const;
    /// Turns the rock until the hole for the coconut held out shows, and answers where.
    Point turnRockFor(Point coconut);
    void placeCoconut();

private:
    /// Repeats the attempt until `isDone`.
    void persist(std::string_view goal, const std::function<bool()>& isDone, const std::function<void()>& attempt);

    Player& player_;
};

/// Takes the five pouches, solves the six stations and collects the red gem.
void playDigging(Player& player);

}  // namespace romp::walkthrough
