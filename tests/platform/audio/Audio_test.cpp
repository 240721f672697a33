/*
 * Plays generated tones through Audio and the real Mixer and judges the result by the samples that
 * come out. Time stands still until listen is called: it mixes the sound step by step and moves
 * the clock for Audio, which is also when ends are reported. Tests therefore start, stop or fade
 * sounds first, then listen, then look at the gain or at ends. Channels count from 1, and play
 * answers 0 when nothing starts.
 */
#include "platform/audio/Audio.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "platform/audio/Mixer.h"
#include "support/ScratchFiles.h"
#include "support/media.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kStepMs = 10;
constexpr double kToneLevel = 0.5;

/// The channels over the real mixer, listened to as a sound device would.
struct AudioTest : testing::Test, test::ScratchFiles {
    Mixer mixer;
    // Declared after mixer, whose address it takes, and so destroyed before it.
    Audio audio{files, &mixer};
    double nowMs = 0;
    std::vector<std::string> ends;
    std::vector<Subscription> endReports;

    Ref<const Sound> tone(double seconds, const std::string& extension = "wav", int sampleRate = 44100) {
        addResource("tone." + extension, test::toneFile(extension, seconds, sampleRate));
        return audio.load("tone." + extension);
    }

    /// Notes the end of what plays on the channel, and answers the channel.
    int noted(int channel) {
        // The subscription is stored because dropping it would cancel the report.
        endReports.push_back(audio.onEnd(channel, [this](SoundEnd end) {
            ends.push_back(std::to_string(end.channel) + (end.completed ? " completed" : " stopped"));
        }));
        return channel;
    }

    /// Lets time pass and answers the left side's samples.
    std::vector<float> listen(int ms) {
        std::vector<float> heard;
        std::vector<float> buffer(SoundReader::kSampleRate * kStepMs / 1000 * SoundReader::kSides);
        // Runs in whole steps, so a length that is no multiple of kStepMs is rounded up.
        for (; ms > 0; ms -= kStepMs) {
            mixer.commit();
            mixer.mix(buffer);
            audio.update(nowMs += kStepMs);
            for (size_t i = 0; i < buffer.size(); i += SoundReader::kSides) {
                heard.push_back(buffer[i]);
            }
        }
        return heard;
    }

    /// The gain on the tone at the end of that time.
    double gainAfter(int ms) {
        // Measures the last step alone. Its 10 ms hold more than four waves of the 440 Hz tone, so
        // the highest sample divided by the tone's level gives the gain.
        listen(ms - kStepMs);
        return std::ranges::max(listen(kStepMs)) / kToneLevel;
    }
};

TEST_F(AudioTest, SoundsHaveTheirRealLengthAndLevelInAnyFormat) {
    for (const auto& [extension, rate] : {std::pair{"wav", 22050}, {"mp3", 44100}, {"mp3", 48000}, {"mp3", 22050}}) {
        const auto sound = tone(0.5, extension, rate);
        ASSERT_TRUE(sound);
        EXPECT_NEAR(sound->durationMs, 500, 1) << extension << rate;
        audio.play(sound);
        // Still at full level just before 500 ms and silent in the step that ends at 520 ms, so
        // the format has neither cut the sound nor padded it.
        EXPECT_NEAR(gainAfter(480), 1, 0.07) << extension << rate;
        EXPECT_EQ(gainAfter(40), 0) << extension << rate;
    }
}

TEST_F(AudioTest, AnMp3LoopsWithoutAGap) {
    audio.play(tone(0.5, "mp3"), {.loops = -1});
    // Long enough for four seams, at 0.5, 1, 1.5 and 2 seconds.
    const std::vector<float> heard = listen(2200);
    // The tone fits its file in whole waves, so a sample gained or lost at a seam would put it out of step.
    double error = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        error += std::abs(heard[i] - kToneLevel * std::sin(2 * std::numbers::pi * 440 * i / SoundReader::kSampleRate));
    }
    EXPECT_LT(error / heard.size(), 0.025);
    EXPECT_TRUE(audio.isPlaying(1));
}

TEST_F(AudioTest, EndsComeLaterAndTellAPlayedOutSoundFromAStoppedOne) {
    const auto sound = tone(0.2);
    // One loop means two rounds, 400 ms on channel 1. The next sound takes channel 2 and is
    // stopped at once; on channel 7 the second play pushes out the first and then completes after
    // 200 ms. At 390 ms channel 1 is therefore the one still to end.
    noted(audio.play(sound, {.loops = 1}));
    audio.stop(noted(audio.play(sound)));
    noted(audio.play(sound, {.channel = 7}));
    noted(audio.play(sound, {.channel = 7}));
    EXPECT_TRUE(ends.empty());
    listen(390);
    EXPECT_THAT(ends, ElementsAre("2 stopped", "7 stopped", "7 completed"));
    listen(10);
    EXPECT_EQ(ends.back(), "1 completed");
    EXPECT_TRUE(audio.playingPaths().empty());
}

TEST_F(AudioTest, AnEndIsReportedOnlyWhileItsSubscriptionIsKept) {
    const auto sound = tone(0.2);
    const auto captured = std::make_shared<int>();
    const int looping = audio.play(sound, {.loops = -1});
    Subscription forever = audio.onEnd(looping, [captured](SoundEnd) {});
    forever.cancel();
    EXPECT_EQ(captured.use_count(), 1) << "a dropped report lets go of its captures at once, though the sound plays on";
    EXPECT_FALSE(audio.onEnd(9, [captured](SoundEnd) {})) << "nothing plays there";

    const int channel = audio.play(sound);
    // Declared ahead of the reports because the first one cancels the second while the ends are
    // being told. The second must then stay silent and the third still be heard.
    Subscription first, second, third;
    first = audio.onEnd(channel, [&](SoundEnd) {
        ends.push_back("first");
        second.cancel();
    });
    second = audio.onEnd(channel, [&](SoundEnd) { ends.push_back("second"); });
    third = audio.onEnd(channel, [&](SoundEnd) { ends.push_back("third"); });
    audio.onEnd(channel, [&](SoundEnd) { ends.push_back("dropped"); }).cancel();
    listen(300);
    EXPECT_THAT(ends, ElementsAre("first", "third"));
    audio.stop(looping);
    listen(20);
    EXPECT_THAT(ends, ElementsAre("first", "third"));
}

TEST_F(AudioTest, AVolumeSetAfterPlayScalesTheFadeInAndOutlastsTheSound) {
    const auto sound = tone(3);
    audio.setVolume(noted(audio.play(sound, {.fadeInMs = 1000})), 0.5);
    // Halfway through the fade-in the gain is half of the set 0.5. Later, halfway from 0.5 to 0.9,
    // it is 0.7, and halfway through the fade-out 0.45.
    EXPECT_NEAR(gainAfter(500), 0.25, 0.02);
    EXPECT_NEAR(gainAfter(600), 0.5, 0.02);
    audio.fadeVolume(1, 0.9, 400);
    EXPECT_NEAR(gainAfter(200), 0.7, 0.02);
    listen(200);

    audio.fadeOut(1, 400);
    EXPECT_NEAR(gainAfter(200), 0.45, 0.05);
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_EQ(gainAfter(220), 0);
    EXPECT_THAT(ends, ElementsAre("1 stopped"));
    // The volume belongs to the channel, so a new sound there starts at 0.9.
    audio.play(sound);
    EXPECT_NEAR(gainAfter(10), 0.9, 0.02);
}

TEST_F(AudioTest, PicksFreeChannelsOutsideTheReservedOnesAndNeverOverloads) {
    const auto sound = tone(1);
    audio.reserveChannels(2);
    audio.stop(noted(audio.play(sound)));
    // Channels 1 and 2 are reserved and 3 was just stopped, so picking goes on from 4 and comes
    // back to 3 last.
    for (int channel = 4; channel <= Audio::kChannelCount; ++channel) {
        EXPECT_EQ(audio.play(sound), channel);
    }
    EXPECT_EQ(audio.play(sound), 3);
    EXPECT_EQ(audio.play(sound), 0);
    EXPECT_EQ(audio.play(sound, {.channel = 33}), 0);
    // A reserved channel is still to be had by asking for its number.
    EXPECT_EQ(audio.play(sound, {.channel = 1}), 1);
    // Dozens of tones of level 0.5 in step would add up far beyond 1, so the mixer has to hold the
    // sum down.
    EXPECT_LE(std::ranges::max(listen(50)), 1);
}

TEST_F(AudioTest, ASoundtrackPlaysFromItsPlaceWhileItIsKept) {
    const auto sound = tone(1);
    // Starts 800 ms into a one-second tone, which leaves 200 ms: heard at 190 ms, silent at 220.
    Subscription track = audio.playSoundtrack(sound, 800);
    EXPECT_NEAR(gainAfter(190), 1, 0.02);
    EXPECT_EQ(gainAfter(30), 0);
    track = audio.playSoundtrack(sound, 0);
    EXPECT_NEAR(gainAfter(50), 1, 0.02);
    track.cancel();
    EXPECT_EQ(gainAfter(30), 0);
}

TEST_F(AudioTest, ABadFileGivesOneLineAndNoSound) {
    addResource("empty.mp3", "");
    addResource("text.mp3", std::string(5000, 'x'));
    // Thirty bytes are less than a plain WAV header of 44.
    addResource("cut.wav", test::toneFile("wav", 0.1).substr(0, 30));
    const std::string whole = test::toneFile("mp3", 1);
    addResource("half.mp3", whole.substr(0, whole.size() / 2));
    for (const char* name : {"missing.mp3", "empty.mp3", "text.mp3", "half.mp3", "cut.wav"}) {
        log.clearProblems();
        EXPECT_EQ(audio.play(audio.load(name)), 0);
        // Exactly one problem line per file, and it must name the file. Half an MP3 is refused as
        // a whole, not played as far as it goes.
        EXPECT_THAT(log.problems(), ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace romp
