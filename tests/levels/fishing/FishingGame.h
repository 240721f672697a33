#pragma once

#include <gmock/gmock.h>

#include "playtest/Game.h"
#include "playtest/walkthroughs/fishing.h"

namespace romp::test {

/// The whole game, started in the fishing level. It fails its test if it has logged an error by the time it ends.
class FishingGame : public Game {
public:
    static constexpr double kIntroMs = 7400;

    /// Half-size art by default, which loads faster.
    explicit FishingGame(std::uint64_t seed = 1, PixelSize screen = {1024, 768}, BuildSwitches switches = {})
        : Game({.machine = {.device = {.pixelWidth = screen.width, .pixelHeight = screen.height}, .seed = seed},
                .app = {.startLevel = "a_fishing", .switches = switches}}) {
        player().waitForScene("game");
    }
    ~FishingGame() { EXPECT_THAT(player().errors(), testing::IsEmpty()); }

    void waitTill(double ms) { player().wait(ms - player().nowMs()); }
    bool sees(std::string_view name) { return player().findOnScreen(name).has_value(); }
    bool rodIsAtRest() { return !player().find("kalami0001").empty(); }

    /// The counter's digit left of the slash.
    int fishCount() {
        const double slashX = player().waitFor("slash").x;
        for (int digit = 0; digit <= 9; ++digit) {
            for (const Sighting& seen : player().find(std::to_string(digit))) {
                if (seen.x < slashX) return digit;
            }
        }
        return -1;
    }

    /// Waits for a fish to pass the line and taps the rod.
    void castAtFish() {
        ASSERT_TRUE(player().waitUntil([&] { return walkthrough::seesFishAtLine(player()); }, 120'000));
        player().tap(walkthrough::kOnTheRod);
    }

    /// The first tap only arms the button.
    void leaveByTheBackButton() {
        player().tapOn("backButton");
        player().tapOn("backButton");
        ASSERT_TRUE(player().waitUntil([&] { return player().scene() != "game" && !app().navigation().isChanging(); }));
    }

    int savedUnlockedLevel() { return savedProgress().getUnlockedLevel(); }
};

}  // namespace romp::test
