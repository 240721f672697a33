/*
 * Covers the voices of the ship's crew: one character speaks one thing at a time, the victory
 * chorus does not double, and a voice may be tied to the end of its mouth animation. Sounds are
 * started through the group call, then observed in what the player hears, in the diary of
 * callbacks and in the mouth channel's data.
 */
#include "levelkits/sea/ShipSounds.h"
#include "support/RuntimeTest.h"
#include "toolkit/Toolkit.h"

namespace romp {
namespace {

class ShipSoundsTest : public test::RuntimeTest {
protected:
    ShipSoundsTest() : RuntimeTest({.device = {.pixelWidth = 1024, .pixelHeight = 768}}) {}
    void TearDown() override { EXPECT_THAT(player.errors(), testing::IsEmpty()); }

    Toolkit toolkit{runtime, {}};
};

TEST_F(ShipSoundsTest, EachOfTheShipsCrewHasOneVoiceAndTheChorusEnds) {
    ShipSounds sounds(toolkit, true);
    sounds.playShipCharSoundGroup({.id = "captain_avast", .onCompleteFunc = note("cut off")});
    // The captain's second sound replaces the first, whose completion callback must then never
    // run; the diary later holds "spoken" alone.
    sounds.playShipCharSoundGroup({.id = "captain_anchor", .onCompleteFunc = note("spoken")});
    player.tick();
    EXPECT_THAT(player.sounds(), testing::ElementsAre("captain_weigh_anchor.mp3"));
    player.wait(5000);
    EXPECT_THAT(diary, testing::ElementsAre("spoken"));
    EXPECT_FALSE(sounds.mouthChannelData(ShipChar::Captain));

    sounds.playShipVictorySounds();
    // A second call while the chorus is sounding adds neither sounds nor timers.
    sounds.playShipVictorySounds();
    player.tick();
    EXPECT_EQ(player.sounds().size(), 3u);
    EXPECT_EQ(runtime.timers().count(), 3);
    player.wait(25'000);
    EXPECT_TRUE(player.sounds().empty());
}

TEST_F(ShipSoundsTest, AVoiceEndsWithItsAnimationWhenAskedOrWhenItsLoopsAreGiven) {
    ShipSounds sounds(toolkit, true);
    struct Row {
        std::optional<int> loops;
        std::optional<bool> stopWhenAnimEnds;
        bool stops;
    };
    // Giving a loop count ties the voice to its animation, even a count of 0, while giving none
    // leaves it free. An explicit stopWhenAnimEnds decides in the last two rows, with or without
    // loops.
    for (const auto& [loops, stopWhenAnimEnds, stops] :
         {Row{{}, {}, false}, {0, {}, true}, {2, {}, true}, {-1, false, false}, {{}, true, true}}) {
        sounds.playShipCharSoundGroup(
            {.char_ = ShipChar::Granny, .id = "granny_arg", .loops = loops, .stopWhenAnimEnds = stopWhenAnimEnds});
        ASSERT_TRUE(sounds.mouthChannelData(ShipChar::Granny));
        EXPECT_EQ(sounds.mouthChannelData(ShipChar::Granny)->stopWhenAnimEnds, stops) << loops.value_or(99);
    }
}

}  // namespace
}  // namespace romp
