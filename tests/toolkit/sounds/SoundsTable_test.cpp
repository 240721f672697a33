/*
 * Plays short sounds through a SoundsTable and checks its answers, its callbacks and what can be
 * heard as simulated time passes. The table maps ids to files and limits how often a sound
 * overlaps itself, while the shared SoundManager hands out the channels. A slot, the index within
 * one sound, is not the same as a channel. Both files last one second, and the waits are chosen
 * around that length.
 */
#include <gmock/gmock.h>

#include "platform/audio/Audio.h"
#include "toolkit/sounds/SoundsFixture.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundsTest : public test::SoundsFixture {
protected:
    Callback note(std::string word) {
        // Keeps its own copy of the word, since the callback runs long after the argument is gone.
        return [this, word] { calls += word; };
    }

    Audio& audio = runtime.audio();
    // Must come before sounds, whose initialiser uses this reference.
    SoundManager& manager = toolkit.sounds;
    SoundsTable sounds{manager,
                       "snd/",
                       {{"echo", "a.wav"},
                        {.id = "single", .fileName = "b.wav", .noEcho = true},
                        {.id = "restart", .fileName = "b.wav", .stopCurrent = true},
                        {.id = "music", .fileName = "a.wav", .reserveChannel = 2},
                        {.id = "unreserved", .fileName = "a.wav", .reserveChannel = 3}}};
    std::string calls;
};

TEST_F(SoundsTest, ASoundOverlapsItselfFiveTimesOrNotAtAll) {
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(sounds.playSound("echo").index(), slot);
    // The five slots are taken, so a sixth playing is refused rather than cutting off an older
    // one.
    EXPECT_FALSE(sounds.playSound("echo"));
    EXPECT_TRUE(sounds.playSound("single"));
    EXPECT_FALSE(sounds.playSound("single"));
    EXPECT_FALSE(sounds.playSound("unknown"));

    // channelIndex names the slot, not the audio channel. Slot 2 is free again after a tick, and
    // the next playing fills that gap.
    sounds.stopSound("echo", {.channelIndex = 2});
    player.tick();
    EXPECT_EQ(sounds.playSound("echo").index(), 2);
    player.wait(1000);
    EXPECT_FALSE(sounds.isSoundPlaying("echo"));
    EXPECT_TRUE(sounds.playSound("single"));
}

TEST_F(SoundsTest, StopCurrentOfTheCallOverridesTheSounds) {
    sounds.playSound("restart");
    sounds.playSound("restart");
    EXPECT_EQ(player.sounds().size(), 1u);
    // The option of this one call wins over the table's stopCurrent, so the running sound goes on
    // beside the new one.
    sounds.playSound("restart", {.stopCurrent = false});
    EXPECT_EQ(player.sounds().size(), 2u);
}

TEST_F(SoundsTest, ChoosesItsChannelAndVolume) {
    // The sound's own reserved channel goes before the one the call asks for.
    EXPECT_EQ(sounds.playSound("music", {.forceChannel = 9}).channel(), 2);
    EXPECT_EQ(sounds.playSound("echo", {.volume = 0.25, .forceChannel = 9}).channel(), 9);
    // Channel 1 is reserved and cannot be forced, so the sound gets the first free channel after
    // the reserved ones, 3. A channel number of 33 is not usable either and leads to the next free
    // one, 4.
    EXPECT_EQ(sounds.playSound("echo", {.volume = 1.5, .forceChannel = 1}).channel(), 3);
    EXPECT_EQ(sounds.playSound("echo", {.forceChannel = 33}).channel(), 4);
    // Channel 3 is not among the reserved ones and is already in use, so the table's wish is
    // passed over and 5 is next.
    EXPECT_EQ(sounds.playSound("unreserved").channel(), 5);
    // A Point serves here to compare two volumes at once. The requested 1.5 has ended up as 1.
    EXPECT_EQ((Point{audio.volume(9), audio.volume(3)}), (Point{0.25, 1}));

    sounds.setVolume("music", 0, 400);
    sounds.setVolume("echo", 2);
    player.wait(200);
    // Halfway through the fade of 400 ms from 1 to 0.
    EXPECT_NEAR(audio.volume(2), 0.5, 1e-6);
    EXPECT_EQ(audio.volume(9), 0.25);
    player.wait(1000);
    // By now 1200 ms have passed and the one-second sound is over; its channel is back at full
    // volume for the next user.
    EXPECT_EQ(audio.volume(9), 1);
}

TEST_F(SoundsTest, TellsAnEndFromAStop) {
    sounds.playSound("echo", {.loops = 1, .onCompleteFunc = note("done "), .onForceStopFunc = note("cut ")});
    sounds.playSound("single", {.onCompleteFunc = note("finished "), .onForceStopFunc = note("stopped ")});
    sounds.stopSound("single", {.fadeOut = 300});
    // During the fade the table already counts the sound as stopped, though it can still be heard.
    EXPECT_FALSE(sounds.isSoundPlaying("single"));
    EXPECT_TRUE(player.hears("b.wav"));
    player.wait(1900);
    // One loop means two playings, so "done" is due after 2000 ms: not yet at 1900, but there at
    // 2100.
    EXPECT_EQ(calls, "stopped ");
    player.wait(200);
    EXPECT_EQ(calls, "stopped done ");
}

TEST_F(SoundsTest, ADelayedStartFillsInItsAnswerOrIsCalledOff) {
    const ChannelInfo info = sounds.playSound("single", {.delay = 100});
    // The answer is empty until the sound starts. The same object is filled in later, so a caller
    // can keep it and ask again.
    EXPECT_FALSE(info);
    EXPECT_TRUE(sounds.isSoundPlaying("single"));
    // A sound that waits for its start already takes its slot, so one without echo refuses a
    // second start.
    EXPECT_FALSE(sounds.playSound("single"));
    sounds.playSound("echo", {.delay = 100});
    sounds.stopSound("echo");
    // Even with a delay of 0 the condition is asked, and a refusal means that the sound does not
    // start.
    sounds.playSound("music", {.delay = 0, .startUnderCondition = [] { return false; }});
    player.wait(200);
    EXPECT_EQ(info.channel(), 3);
    EXPECT_THAT(player.sounds(), ElementsAre("b.wav"));
    EXPECT_FALSE(sounds.isSoundPlaying("music"));
}

TEST_F(SoundsTest, TheEndOfAnOldPlayingLeavesTheNewOnesSlotAndVolumeAlone) {
    sounds.playSound("music", {.loops = -1, .onForceStopFunc = note("old stopped ")});
    manager.stopSound(2, 400);
    player.wait(100);
    // The old playing is still fading out when the new one takes over channel 2. The old fade
    // would end 300 ms later, and it must neither change the new volume of 0.2 nor free the new
    // slot.
    EXPECT_EQ(sounds.playSound("music", {.volume = 0.2, .onCompleteFunc = note("new done")}).channel(), 2);
    player.wait(500);
    EXPECT_EQ(audio.volume(2), 0.2);
    EXPECT_TRUE(sounds.isSoundPlaying("music"));
    // The sound may echo, but its one reserved channel is busy, so the start is refused.
    EXPECT_FALSE(sounds.playSound("music"));
    player.wait(600);
    EXPECT_EQ(calls, "old stopped new done");
}

TEST_F(SoundsTest, ASoundThatLostItsChannelCannotDisturbTheNewOwner) {
    sounds.playSound("echo", {.forceChannel = 7});
    sounds.playSound("single", {.volume = 0.5, .forceChannel = 7});
    // The echo's slot still dates from channel 7, which now belongs to "single". Both calls have
    // to notice the change of owner and leave the channel alone.
    sounds.setVolume("echo", 0.1);
    sounds.stopSound("echo");
    player.wait(100);
    EXPECT_THAT(player.sounds(), ElementsAre("b.wav"));
    EXPECT_EQ(audio.volume(7), 0.5);
}

TEST_F(SoundsTest, ASoundMayRestartItselfOrDestroyItsTableWhenItEnds) {
    sounds.playSound("single", {.onCompleteFunc = [&] { sounds.playSound("single", {.stopCurrent = true}); }});
    auto other = std::make_unique<SoundsTable>(manager, "snd/", SoundsInit{{"a", "a.wav"}});
    // The callback destroys the table that is calling it, so the table must not touch its own
    // members afterwards. The endless second sound falls silent with the table, and its stop
    // callback does not run.
    other->playSound("a", {.onCompleteFunc = [&] { other.reset(); }});
    other->playSound("a", {.loops = -1, .onForceStopFunc = note("too late")});
    auto stopped = std::make_unique<SoundsTable>(manager, "snd/", SoundsInit{{"a", "a.wav"}});
    stopped->playSound("a", {.onForceStopFunc = [&] { stopped.reset(); }});
    stopped->playSound("a", {.loops = -1, .onForceStopFunc = note("too late")});
    // Here the table goes away inside its own stopSound, through the callback of the first slot.
    stopped->stopSound("a", {.channelIndex = 1});
    player.wait(1200);
    EXPECT_TRUE(sounds.isSoundPlaying("single"));
    EXPECT_THAT(player.sounds(), ElementsAre("b.wav"));
    EXPECT_FALSE(other || stopped);
    EXPECT_EQ(calls, "");
}

TEST_F(SoundsTest, ASafeChannelIsNeitherPlayingNorJustStopped) {
    EXPECT_EQ(sounds.playSound("echo", {.forceChannel = manager.getSafeChannell()}).channel(), 3);
    EXPECT_EQ(manager.getSafeChannell(), 4);
    manager.stopSound(3);
    player.wait(66);
    // A channel that was just stopped is held back for a while: after 66 ms it is still passed
    // over, and one tick later it is offered again.
    EXPECT_EQ(manager.getSafeChannell(), 4);
    player.tick();
    EXPECT_EQ(manager.getSafeChannell(), 3);

    sounds.playSound("music");
    manager.destroySounds();
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_FALSE(manager.isChannelReserved(1));
}

TEST_F(SoundsTest, StaysSilentWhenMutedIncompleteOrMissing) {
    // Narration is refused while neither option is set.
    EXPECT_FALSE(sounds.playSound("echo", {.isNarration = true}));
    manager.setSoundOption(SoundOption::Mute, true);
    EXPECT_FALSE(sounds.playSound("echo"));
    // Setting this after Mute lets sounds through again: the narration here and the ordinary
    // "late" further down.
    manager.setSoundOption(SoundOption::NoMusic, true);
    EXPECT_TRUE(sounds.playSound("echo", {.isNarration = true}));

    // "late" brings its own folder, while "lost" falls back on "elsewhere/", where there is no
    // such file. Until the table is declared complete, playSound refuses even known ids.
    sounds.loadSounds("elsewhere/", {{"late", "a.wav", "snd/"}, {"lost", "a.wav"}}, true);
    EXPECT_FALSE(sounds.playSound("echo"));
    sounds.completeSoundTable();
    EXPECT_TRUE(sounds.playSound("late"));
    EXPECT_FALSE(sounds.playSound("lost"));
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("elsewhere/a.wav")));
}

TEST_F(SoundsTest, ATableMayOutliveItsManager) {
    auto shortLived = std::make_unique<SoundManager>(runtime);
    SoundsTable orphan(*shortLived, "snd/", {{"a", "a.wav"}});
    orphan.playSound("a");
    // One sound is running and one still waiting when the manager goes. The wait below runs past
    // both the delay and the sound's length, so that anything left over would act on the missing
    // manager.
    orphan.playSound("a", {.delay = 100});
    shortLived.reset();
    player.wait(1200);
    EXPECT_FALSE(orphan.playSound("a"));
}

}  // namespace
}  // namespace romp
