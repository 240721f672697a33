#pragma once

#include <gmock/gmock.h>

#include "playtest/Game.h"
#include "playtest/walkthroughs/treasure.h"
#include "toolkit/Toolkit.h"

namespace romp::test {

/// The whole game, started before the treasure door. It fails its test if it has logged an error by the time it ends.
class TreasureGame : public Game, public walkthrough::DoorOpener {
public:
    /// Half-size art by default, which loads faster.
    explicit TreasureGame(std::uint64_t seed = 1, PixelSize screen = {1024, 768})
        : Game({.machine = {.device = {.pixelWidth = screen.width, .pixelHeight = screen.height}, .seed = seed},
                .app = {.startLevel = "a_treasure"}}),
          DoorOpener(player()) {
        player().waitForScene("game");
    }

    /// The chest is dug up and opened, and the girl offers the first gem.
    void reachOffering() {
        digUpGem();
        waitForOffer(1);
    }
    ~TreasureGame() {
        std::vector<std::string> errors = player().errors();
        // The cast warns of each voice that a muted game cannot start.
        if (isMuted_)
            std::erase_if(errors,
                          [](const std::string& line) { return line.find("empty channelInfo") != std::string::npos; });
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    /// As on a machine without a sound device: no sound starts.
    void mute() {
        app().toolkit().sounds.setSoundOption(SoundOption::Mute);
        isMuted_ = true;
    }

private:
    bool isMuted_ = false;
};

}  // namespace romp::test
