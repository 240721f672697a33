#pragma once

#include <gmock/gmock.h>

#include "platform/input/Input.h"
#include "playtest/Game.h"
#include "playtest/walkthroughs/digging.h"

namespace romp::test {

/// The stations, in the order in which they are solved.
enum class Puzzle { Barrel, LockedChest, Sword, Rope, Coconuts, Rock };
inline constexpr Puzzle kPuzzles[] = {Puzzle::Barrel, Puzzle::LockedChest, Puzzle::Sword,
                                      Puzzle::Rope,   Puzzle::Coconuts,    Puzzle::Rock};

inline std::string nameOf(Puzzle puzzle) {
    return std::array{"barrel", "lockedChest", "sword", "rope", "coconuts", "rock"}[static_cast<int>(puzzle)];
}

inline void PrintTo(Puzzle puzzle, std::ostream* out) {
    *out << nameOf(puzzle);
}

/// The whole game, started on the beach. It fails its test if it has logged an error by the time it ends.
class BeachGame : public Game, public walkthrough::Beachcomber {
public:
    /// Half-size art by default, which loads faster.
    explicit BeachGame(std::uint64_t seed = 1, PixelSize screen = {1024, 768})
        : Game({.machine = {.device = {.pixelWidth = screen.width, .pixelHeight = screen.height}, .seed = seed},
                .app = {.startLevel = "a_digging"}}),
          Beachcomber(player()) {
        player().waitForScene("game");
        restingRockWidth_ = look("hatch_lines").width;
    }
    ~BeachGame() { EXPECT_THAT(player().errors(), testing::IsEmpty()); }

    void goTo(Puzzle puzzle) { walkTo(stepOf(puzzle).landmark); }
    void solve(Puzzle puzzle) { (this->*stepOf(puzzle).solve)(); }
    /// Solves those before it, and walks there.
    void reach(Puzzle puzzle) {
        for (const Puzzle earlier : kPuzzles) {
            if (earlier < puzzle) solve(earlier);
        }
        goTo(puzzle);
    }

    /// Plays the puzzle for that long, and lifts the finger wherever it is. Answers false if it took no longer.
    bool breakOff(Puzzle puzzle, double afterMs) {
        struct TimeIsUp {};
        const Subscription watch =
            player().ticked.connect([this, endMs = player().nowMs() + afterMs, isUp = false]() mutable {
                if (player().nowMs() >= endMs && !std::exchange(isUp, true)) throw TimeIsUp{};
            });
        try {
            solve(puzzle);
            return false;
        } catch (TimeIsUp) {
            runtime().input().cancelAllTouches();
            return true;
        }
    }

    /// Lets whatever is under way end, and plays on from there.
    void expectWinnable() {
        player().wait(10'000);
        try {
            if (!app().hasWon("a_digging")) solveAll();
        } catch (const PlayerStuck& stuck) {
            FAIL() << stuck.what();
        }
        EXPECT_TRUE(player().waitUntil([&] { return app().hasWon("a_digging"); }));
    }

    bool isZoomed() const { return look("hatch_lines").width > 1.5 * restingRockWidth_; }
    /// Along the beach, whatever the camera does.
    double placeOf(std::string_view name) const { return look(name).x - look("hatch_lines").x; }

private:
    struct Step {
        const char* landmark;
        void (Beachcomber::*solve)();
    };

    static Step stepOf(Puzzle puzzle) {
        constexpr Step kSteps[] = {{"keyMark", &Beachcomber::fetchKey},
                                   {"lockMark", &Beachcomber::fetchHandle},
                                   {"swordItem", &Beachcomber::fetchSword},
                                   {"slingshotItem", &Beachcomber::fetchSlingshot},
                                   {"hangingCoconut", &Beachcomber::shootCoconuts},
                                   {"hatch_lines", &Beachcomber::fillRock}};
        return kSteps[static_cast<int>(puzzle)];
    }

    double restingRockWidth_ = 0;
};

}  // namespace romp::test
