/*
 * Plays character sounds through a staged cast and checks which files are audible afterwards. The
 * fixture adds one girl, whose sound groups the tests start, replace, stop or interrupt with an
 * idle animation. Other sounds go straight to the cast's table, past any group, which lets a test
 * set the two ways against each other. Time moves in ticks, and playing() is then compared with
 * the expected file names.
 */
#include <set>

#include "characters/CharacterStage.h"
#include "characters/sounds/soundSets.h"

namespace romp {
namespace {

using enum SoundGroup;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const CastSetting* const kLevels[] = {&kShipCast,   &kBeachCast, &kJungleCast,
                                      &kBridgeCast, &kCaveCast,  &kTreasureCaveCast};

class CharacterSoundsTest : public CharacterStage {
protected:
    void startSteps() {
        girl.playCharSoundGroup(Body, {.id = "walk_sand_girl", .loops = -1, .endWithFadeOut = kSoundFadeOutMs});
    }
    // Counts whole ticks, so the result is a multiple of kTickMs and the tests allow one tick of
    // tolerance.
    double msUntilSilent() {
        return tickUntil([&] { return playing().empty(); }) * kTickMs;
    }

    Character& girl = add(CharacterType::Girl);
};

TEST_F(CharacterSoundsTest, EveryLevelsSetLoadsAndNamesNothingTwice) {
    for (const CastSetting* level : kLevels) {
        openLevel(*level);
        std::set<std::string> names;
        for (const SoundFamily& family : characterSoundSet(level->sounds, nameOf(level->ground))) {
            // Table ids and sound ids go into the same set, so a table named like a sound fails
            // too. An empty table id means no table and may repeat.
            EXPECT_TRUE(family.randTableId.empty() || names.insert(family.randTableId).second) << family.randTableId;
            for (const CharacterSound& sound : family.sounds) {
                EXPECT_TRUE(names.insert(sound.id).second) << sound.id;
                EXPECT_TRUE(cast->sounds().playSoundFromCharTable({.id = sound.id})) << sound.fileName;
                // Stopping the sound and waiting three ticks keeps the sounds of a level from
                // piling up while the loop goes through them.
                cast->sounds().stopSoundFromCharTable(sound.id);
                tick(3);
            }
        }
        EXPECT_GT(names.size(), 60) << static_cast<int>(*level->sounds);
    }
    EXPECT_THAT(runtime.log().problems(), IsEmpty());
}

TEST_F(CharacterSoundsTest, WalkersBeyondTheThirdShareItsSteps) {
    for (const char* id : {"walk_sand_dufus", "run_sand_granny", "walk_sand_captain"}) {
        cast->sounds().playSoundFromCharTable({.id = id});
    }
    EXPECT_THAT(playing(), UnorderedElementsAre("walk_sand2.mp3", "run_sand3.mp3", "walk_sand3.mp3"));
}

TEST_F(CharacterSoundsTest, AGroupPlaysOneSoundAndCompletesOnlyANaturalEnd) {
    std::string ended;
    girl.playCharSoundGroup(Mouth,
                            {.id = "girl_laugh1", .endWithFadeOut = 500, .onCompleteFunc = [&] { ended += "1"; }});
    girl.playCharSoundGroup(Body, {.id = "scratch"});
    // The second laugh takes over the Mouth group at once: after one tick the first is gone in
    // spite of its 500 ms fade, and its callback is not run. The scratch plays on, being in
    // another group.
    girl.playCharSoundGroup(Mouth, {.id = "girl_laugh2", .onCompleteFunc = [&] { ended += "2"; }});
    tick();
    EXPECT_THAT(playing(), UnorderedElementsAre("scratching_short.mp3", "girl_laugh_2.mp3"));
    EXPECT_TRUE(girl.isSounding(Mouth));
    msUntilSilent();
    EXPECT_EQ(ended, "2");
    EXPECT_FALSE(girl.isSounding(Mouth));
}

TEST_F(CharacterSoundsTest, ASoundWithoutEchoMayCutItself) {
    for (int i = 0; i < 2; ++i) {
        girl.playCharSoundGroup(Body, {.id = "digging1"});
        tick();
        // The second round starts the sound again one tick after the first, and one entry must
        // remain, not two.
        EXPECT_THAT(playing(), ElementsAre("dig1.mp3"));
    }
}

TEST_F(CharacterSoundsTest, ALoopFadesWithItsAnimationOrAsAsked) {
    startSteps();
    wait(5000);
    girl.idleAnim();
    EXPECT_NEAR(msUntilSilent(), 500, kTickMs);

    startSteps();
    // The time given here wins over the fade that startSteps() asked for.
    girl.stopCharSoundGroup(Body, 1500);
    EXPECT_NEAR(msUntilSilent(), 1500, kTickMs);

    // This laugh has no endWithFadeOut, so going idle leaves it playing.
    girl.playCharSoundGroup(Mouth, {.id = "girl_laugh1"});
    girl.idleAnim();
    EXPECT_THAT(playing(), ElementsAre("girl_laugh_1.mp3"));
}

TEST_F(CharacterSoundsTest, AGroupNeverCutsAStrangerOnItsOldChannel) {
    startSteps();
    // Stops the steps behind the group's back. The channel they leave may go to the next sound,
    // and stopping the group later must not silence that one.
    cast->sounds().stopSoundFromCharTable("walk_sand_girl");
    wait(200);
    cast->sounds().playSoundFromCharTable({.id = "run_sand_dufus", .loops = -1});
    girl.stopCharSoundGroup(Body);
    wait(1000);
    EXPECT_THAT(playing(), ElementsAre("run_sand2.mp3"));
}

TEST_F(CharacterSoundsTest, WhatTheLevelLacksIsReported) {
    girl.playCharSoundGroup(Mouth, {.id = "girl_laugh1", .randTableId = "randTableNScream"});
    EXPECT_THAT(playing(), ElementsAre("girl_laugh_1.mp3"));
    // The failed request also leaves Mouth silent, although a laugh was started there just before.
    girl.playCharSoundGroup(Mouth, {.id = "native_sleeps"});
    EXPECT_TRUE(logged("(channel is nil), native_sleeps"));
    EXPECT_FALSE(girl.isSounding(Mouth));
}

}  // namespace
}  // namespace romp
