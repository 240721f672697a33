// The finished programs, run as a user runs them.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/files/FolderLock.h"
#include "platform/files/Json.h"
#include "platform/files/locations.h"
#include "support/ScratchFiles.h"
#include "support/VirtualScreen.h"
#include "support/commands.h"

namespace romp {
namespace {

using testing::MatchesRegex;

struct ProgramsTest : testing::Test, test::ScratchFiles {
    const std::string game = programFolder() + "/romp-ahoy";
    const std::string playtest = programFolder() + "/playtest";
};

TEST_F(ProgramsTest, PlaytestGivesTheSameAnswersAndPictureForTheSameSeed) {
    std::filesystem::create_directory(paths.resources);
    const auto play = [&](const std::string& picture) {
        return test::runCommand("printf 'wait 8000\\ntap 600 900\\nwait 500\\nshot " + paths.resources + "/" + picture +
                                "\\nstate\\n' | " + playtest + " --size 320x180 --seed 5 --language de_DE");
    };
    const test::CommandResult first = play("first.png");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_THAT(first.output, MatchesRegex("(\\{\"ok\":true[^\n]*\n){4}\\{\"time\"[^\n]*\"errors\":\\[]}\n"));
    EXPECT_EQ(play("second.png").output, first.output);
    EXPECT_TRUE(files.read("first.png").value() == files.read("second.png").value());
}

TEST_F(ProgramsTest, PlaytestsFirstPictureIsLikeAnyOther) {
    std::filesystem::create_directory(paths.resources);
    const std::string shot = "shot " + paths.resources;
    test::runCommand("printf 'wait 8000\\n" + shot + "/1.png\\n" + shot + "/2.png\\n' | " + playtest +
                     " --size 320x180");
    EXPECT_TRUE(files.read("1.png").value() == files.read("2.png").value());
}

TEST_F(ProgramsTest, PlaytestFailsOnBadOptionsAndOnALevelThatItCannotWin) {
    for (const char* options :
         {"--size 100", "--size 0x0", "--seed", "--data", "--store corner", "--fast 1", "--monkey -1",
          "--walkthrough nowhere", "--level nowhere", "--level nowhere --monkey 0.1", "--interrupt 3,4",
          "--walkthrough all --interrupt 3,4", "--walkthrough a_fishing --interrupt 3",
          "--walkthrough nowhere --interrupt 3,4", "--pause 3", "--walkthrough all --pause 3",
          "--walkthrough a_fishing --pause -1", "--walkthrough a_fishing --pause 3 --interrupt 3,4",
          "--walkthrough nowhere --pause 3"}) {
        EXPECT_GT(test::runCommand(playtest + " " + options + " </dev/null 2>&1").exitCode, 0) << options;
    }
}

TEST_F(ProgramsTest, TheMonkeyPlaysItsTimeAndTakesPictures) {
    EXPECT_EQ(test::runCommand(playtest + " --size 160x120 --monkey 0.25 --shots " + paths.resources).exitCode, 0);
    EXPECT_TRUE(files.exists("0007.png"));
    EXPECT_FALSE(files.exists("0008.png"));
}

TEST_F(ProgramsTest, TheMonkeyFindsNoFaultFromANewGameOrEitherLevel) {
    for (const char* start : {"", "--level a_fishing", "--level a_digging"}) {
        for (const char* seed : {"1", "2"}) {
            const std::string run =
                playtest + " " + start + " --seed " + seed + " --monkey 2 --data " + paths.documents;
            const test::CommandResult result = test::runCommand(run + " 2>&1");
            EXPECT_EQ(result.exitCode, 0) << run;
            EXPECT_THAT(result.output, MatchesRegex("\\{\"ok\":true,\"errors\":\\[],\"finished\":\\[[^]]*]}\n")) << run;
        }
    }
}

TEST_F(ProgramsTest, AnInterruptedWalkthroughWinsAfterTheMonkeyAndFailsWhenItWonFirst) {
    const std::string run = playtest + " --size 160x120 --seed 1 --walkthrough a_fishing --interrupt ";
    // With this seed the monkey stays in the level.
    const test::CommandResult interrupted = test::runCommand(run + "6.8,3 2>/dev/null");
    EXPECT_EQ(interrupted.exitCode, 0);
    EXPECT_EQ(interrupted.output, "{\"ok\":true,\"errors\":[],\"finished\":[\"a_fishing\"]}\n");

    const test::CommandResult tooLate = test::runCommand(run + "200,3 2>/dev/null");
    EXPECT_EQ(tooLate.exitCode, 1);
    EXPECT_THAT(tooLate.output, testing::HasSubstr("over before its break"));
}

TEST_F(ProgramsTest, APausedWalkthroughHandsTheLevelToTheConsoleAndFailsWhenItWonFirst) {
    const std::string run = playtest + " --size 160x120 --seed 1 --walkthrough a_fishing --pause ";
    // Twenty seconds in, the girl is still fishing.
    const test::CommandResult paused = test::runCommand("printf 'state\\nfind rod\\n' | " + run + "20 2>/dev/null");
    EXPECT_EQ(paused.exitCode, 0);
    EXPECT_THAT(paused.output, MatchesRegex("\\{\"time\":[0-9]+,\"scene\":\"game\"[^\n]*\"errors\":\\[]}\n"
                                            "\\{\"found\":\\[\\{[^\n]*}]}\n"));

    const test::CommandResult tooLate = test::runCommand("printf 'state\\n' | " + run + "200 2>/dev/null");
    EXPECT_EQ(tooLate.exitCode, 1);
    EXPECT_THAT(tooLate.output, testing::HasSubstr("over before its pause"));
}

TEST_F(ProgramsTest, TheSpriteBenchmarkTimesEveryModeAndAWindowOnAScreenOfItsSize) {
    const test::VirtualScreen screen(1024, 768);
    const test::CommandResult run = test::runCommand(programFolder() + "/benchmark sprites");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::optional<Json> figures = Json::parse(run.output);
    ASSERT_TRUE(figures) << run.output;
    for (const char* figure : {"ms", "floorMs", "sustainedMs", "sustainedFloorMs", "windowMs", "windowFloorMs"}) {
        EXPECT_GT((*figures)[figure].number().value_or(0), 0) << figure << " in " << run.output;
    }
}

TEST_F(ProgramsTest, TheGameSaysInOneLineWhyItCannotStart) {
    const std::string blind = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
    const test::CommandResult withoutDisplay = test::runCommand(blind + game + " 2>&1");
    EXPECT_EQ(withoutDisplay.exitCode, 1);
    EXPECT_THAT(withoutDisplay.output, MatchesRegex("[^\n]*no display[^\n]*\n"));

    std::filesystem::create_directory(paths.temporary);
    std::filesystem::copy(game, paths.temporary);
    const test::CommandResult alone = test::runCommand(blind + paths.temporary + "/romp-ahoy 2>&1");
    EXPECT_EQ(alone.exitCode, 1);
    EXPECT_THAT(alone.output, MatchesRegex("[^\n]*no resource folder[^\n]*\n"));
}

TEST_F(ProgramsTest, ASecondCopyOnTheSameSavedGameSaysSoInOneLineAndEndsWhileTheFirstPlaysOn) {
    const test::VirtualScreen screen(640, 480);
    const std::string data = paths.documents + "/romp-ahoy";
    const std::string environment = "env XDG_DATA_HOME=" + paths.documents + " SDL_AUDIODRIVER=dummy ";
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        execl("/bin/sh", "sh", "-c", ("exec " + environment + game + " >/dev/null 2>&1").c_str(), nullptr);
        _exit(127);
    }
    // The saved game is written once its folder is held.
    for (int waitedMs = 0; waitedMs < 30000 && !std::filesystem::exists(data + "/progress.json"); waitedMs += 10)
        usleep(10'000);
    ASSERT_TRUE(std::filesystem::exists(data + "/progress.json"));

    // Without the lock it would play on, as long as the time-out lets it.
    const test::CommandResult second = test::runCommand("timeout 20 " + environment + game + " 2>&1");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_THAT(second.output,
                MatchesRegex("Romp Ahoy cannot start: it is running already, on the saved game in " + data + "\n"));
    EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0);

    // However the first one ends, the next finds the folder free.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_FALSE(FolderLock(data).isHeldElsewhere());
}

}  // namespace
}  // namespace romp
