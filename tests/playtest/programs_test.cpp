// The finished programs, run as a user runs them.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/checked.h"
#include "platform/files/FolderLock.h"
#include "platform/files/Json.h"
#include "platform/files/locations.h"
#include "shell/GameData.h"
#include "shell/map/mapLayout.h"
#include "shell/mapPlaces.h"
#include "support/ScratchFiles.h"
#include "support/SlowDisk.h"
#include "support/VirtualScreen.h"
#include "support/commands.h"
#include "toolkit/Settings.h"

namespace romp {
namespace {

using namespace std::chrono_literals;
using testing::MatchesRegex;

struct ProgramsTest : testing::Test, test::ScratchFiles {
    const std::string game = programFolder() + "/romp-ahoy";
    const std::string playtest = programFolder() + "/playtest";
};

/// A program started with its standard input and output through pipes of the test's own.
struct Conversation {
    explicit Conversation(const std::vector<std::string>& command) {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
        program = fork();
        if (program == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            std::freopen("/dev/null", "w", stderr);
            std::vector<char*> arguments;
            for (const std::string& argument : command)
                arguments.push_back(const_cast<char*>(argument.c_str()));
            arguments.push_back(nullptr);
            execv(arguments[0], arguments.data());
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        toProgram = fdopen(input[1], "w");
        fromProgram = fdopen(output[0], "r");
    }
    ~Conversation() {
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
        std::fclose(toProgram);
        std::fclose(fromProgram);
    }

    void tell(const std::string& line) {
        std::fputs((line + "\n").c_str(), toProgram);
        std::fflush(toProgram);
    }
    /// Sends one line and waits for the line that answers it.
    std::string ask(const std::string& line) {
        tell(line);
        char answer[4096] = "";
        if (!std::fgets(answer, sizeof answer, fromProgram)) return "";
        return answer;
    }

    pid_t program = -1;
    FILE* toProgram = nullptr;
    FILE* fromProgram = nullptr;
};

/// The real game as a desktop starts it, on the virtual screen, with its data in `home` and its standard error in
/// `errors`.
pid_t startDesktopGame(const std::string& game, const std::string& home, const std::string& errors = "/dev/null") {
    const pid_t started = fork();
    if (started != 0) return started;
    // A test run from a shell in the background would pass on signals ignored, which a game keeps ignoring.
    for (const int heard : {SIGTERM, SIGINT, SIGHUP})
        std::signal(heard, SIG_DFL);
    // The window system's libraries are unloaded as the game ends, and the leak checker cannot tell whose the few
    // blocks are that they keep; the exit itself is what is checked here.
    const std::string leaks = kCheckedBuild ? " ASAN_OPTIONS=detect_leaks=0" : "";
    const std::string run = "exec env XDG_DATA_HOME=" + home + " SDL_AUDIODRIVER=dummy" + leaks + " " + game;
    execl("/bin/sh", "sh", "-c", (run + " >/dev/null 2>" + errors).c_str(), nullptr);
    _exit(127);
}

/// Waits up to a while for the game to end, and answers its status, or nothing while it plays on.
std::optional<int> awaitEnd(pid_t game, std::chrono::milliseconds patience) {
    int status = 0;
    for (const auto end = std::chrono::steady_clock::now() + patience;; std::this_thread::sleep_for(10ms)) {
        if (waitpid(game, &status, WNOHANG) == game) return status;
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    }
}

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

TEST_F(ProgramsTest, KillingTheGameAtAnyMomentOfTheGoldCavesPayoutsLeavesAWholeFileOfAPlayedState) {
    // A dead game's pipe is no reason for the test to die too.
    std::signal(SIGPIPE, SIG_IGN);
    const Settings settings{{}, {"none", "linux"}};
    std::minstd_rand draw(3);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        const std::string data = paths.documents + "/" + std::to_string(round);
        {
            // Four minutes in, the walkthrough has opened the door and the gold cave has paid a few times.
            Conversation cave(
                {playtest, "--size", "160x120", "--walkthrough", "a_treasure", "--pause", "240", "--data", data});
            ASSERT_THAT(cave.ask("wait 100"), testing::HasSubstr("\"ok\":true"));
            // The writer may still be some way behind the game on a busy disk; the kills are to come among the
            // payouts' writes.
            const auto paidOnDisk = [&] {
                const auto text = Files({.documents = data}, log).read("progress.json", Folder::Documents);
                const auto saved = text ? Json::parse(*text) : std::nullopt;
                return saved && (*saved)["coinsEarned"].integer().value_or(0) > 0;
            };
            for (const auto end = std::chrono::steady_clock::now() + 30s;
                 !paidOnDisk() && std::chrono::steady_clock::now() < end;)
                std::this_thread::sleep_for(1ms);
            ASSERT_TRUE(paidOnDisk());
            // The gold at hand, a tap at a time, the taps as a child's come, and the end at any moment among them.
            const auto aWhile = [&](int mostMicroseconds) {
                return std::chrono::microseconds(std::uniform_int_distribution(0, mostMicroseconds)(draw));
            };
            for (int tap = std::uniform_int_distribution(1, 10)(draw); tap > 0; --tap) {
                cave.tell("tap 704 1446");
                cave.tell("wait 600");
                std::this_thread::sleep_for(aWhile(3000));
            }
            std::this_thread::sleep_for(aWhile(6000));
        }
        // What the next run would start with.
        Files disk({.documents = data}, log);
        GameData saved(disk, settings, test::kMapPlaces);
        saved.loadPersistentData();
        ASSERT_THAT(log.problems(), testing::IsEmpty());
        EXPECT_TRUE(saved.getIsGameComplete());
        EXPECT_GT(saved.getCoinsEarned(), 0);
        // Each coin is either still in the pool or earned.
        EXPECT_EQ(saved.getCoinsEarned() + saved.getCoinsToGiveAtFinalCave(), 20000);
    }
}

TEST_F(ProgramsTest, TheGamePlaysOnWhileItsSaveWaitsForTheDiskAndWhenTheSystemEndsItWritesItFirst) {
    const test::VirtualScreen screen(640, 480);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const std::string home = paths.documents + "/" + std::to_string(signal);
        const std::string data = home + "/romp-ahoy";
        test::SlowDisk disk(data, 120s);
        const pid_t first = startDesktopGame(game, home);
        ASSERT_GE(first, 0);
        // The first run saves its starting state at once; the disk holds it, and the splash plays all the same.
        bool isShown = false;
        for (const auto end = std::chrono::steady_clock::now() + 60s;
             !isShown && std::chrono::steady_clock::now() < end;)
            isShown = screen.colourAt(320, 240) != 0;
        ASSERT_TRUE(isShown);
        EXPECT_FALSE(std::filesystem::exists(data + "/progress.json"));

        kill(first, signal);
        // It has heard the signal within a tick or two, and ends only once its save is on the disk.
        int status = 0;
        for (const auto end = std::chrono::steady_clock::now() + 1s; std::chrono::steady_clock::now() < end;) {
            ASSERT_EQ(waitpid(first, &status, WNOHANG), 0);
            std::this_thread::sleep_for(10ms);
        }
        disk.letGo();
        ASSERT_EQ(waitpid(first, &status, 0), first);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const auto saved =
            Json::parse(Files({.documents = data}, log).read("progress.json", Folder::Documents).value_or(""));
        ASSERT_TRUE(saved);
        EXPECT_EQ((*saved)["unlockedLevel"].integer(), 1);
    }
}

/// The window library ends the process at once, through `exit`, when its display goes: a server that stops, or a
/// session torn down before its signal comes.
TEST_F(ProgramsTest, WhenItsDisplayGoesTheGameSaysSoInOneLineAndEndsOnlyOnceItsSaveIsOnTheDisk) {
    // The window fills the screen, at 0.3125 pixels a unit.
    const auto pixel = [](Point content) {
        return std::pair(static_cast<int>(content.x * 0.3125), static_cast<int>(content.y * 0.3125));
    };
    const auto channels = [](int colour) { return std::array{colour >> 16 & 0xff, colour >> 8 & 0xff, colour & 0xff}; };
    const auto isShowing = [&](const test::VirtualScreen& screen, Point content, auto isIt) {
        const auto [x, y] = pixel(content);
        const auto [red, green, blue] = channels(screen.colourAt(x, y));
        return isIt(red, green, blue);
    };
    const auto isGreen = [](int red, int green, int blue) { return green > red + 40 && green > blue + 40; };
    const auto isRed = [](int red, int green, int blue) { return red > green + 100 && red > blue + 100; };
    // The home screen's play button, and the green of its ring; the cross of the third level on the map.
    constexpr Point kPlayButton{1027, 960};
    constexpr Point kPlayButtonRing{930, 960};
    const Point kThirdMark = levelMark(3).place;
    const auto until = [](std::chrono::seconds patience, auto isDone) {
        for (const auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;)
            if (isDone()) return true;
        return false;
    };

    const struct {
        const char* moment;
        std::optional<std::string> savedBefore;
        /// Plays up to a save, and holds the disk before it.
        std::function<void(const test::VirtualScreen&, std::optional<test::SlowDisk>&, const std::string& data)> play;
        const char* member;
        int saved;
    } cases[] = {
        {"a first run's start-up save", std::nullopt,
         [&](const test::VirtualScreen& screen, std::optional<test::SlowDisk>& disk, const std::string& data) {
             // The first run saves its starting state at once, while its splash plays.
             disk.emplace(data, 120s);
             ASSERT_TRUE(until(60s, [&] { return screen.colourAt(320, 240) != 0; }));
         },
         "unlockedLevel", 1},
        {"a level chosen on the map of a complete game",
         R"({"unlockedLevel": 8, "currentLevel": 8, "gameComplete": true, "music": true, "coinsEarned": 0,
             "coinsToGiveAtFinalCave": 20000, "levelProgress": [0, 0, 0, 0, 0, 0, 0, 0]})",
         [&](const test::VirtualScreen& screen, std::optional<test::SlowDisk>& disk, const std::string& data) {
             ASSERT_TRUE(until(60s, [&] { return isShowing(screen, kPlayButtonRing, isGreen); }));
             const auto tap = [&](Point content) {
                 const auto [x, y] = pixel(content);
                 screen.act("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
             };
             // A tap on the home screen's button, again should the button not yet take it, and on to the map.
             ASSERT_TRUE(until(30s, [&] {
                 if (isShowing(screen, kPlayButtonRing, isGreen)) tap(kPlayButton);
                 return isShowing(screen, kThirdMark, isRed);
             }));
             // The flag flies to the mark, and there the level is saved as the current one.
             disk.emplace(data, 120s);
             tap(kThirdMark);
         },
         "currentLevel", 3},
    };
    for (const auto& [moment, savedBefore, play, member, saved] : cases) {
        SCOPED_TRACE(moment);
        const std::string home = paths.documents + "/" + member;
        const std::string data = home + "/romp-ahoy";
        if (savedBefore) Files({.documents = data}, log).write("progress.json", Folder::Documents, *savedBefore);
        std::optional<test::SlowDisk> disk;
        test::VirtualScreen screen(640, 480);
        const pid_t game = startDesktopGame(this->game, home, home + "/errors");
        ASSERT_GE(game, 0);
        play(screen, disk, data);
        if (HasFatalFailure() || !disk || !until(10s, [&] { return disk->isAwaitedBy(game); })) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
            FAIL() << "the game never came to the save";
        }

        screen.stop();
        // It has lost its display at once, and ends only once its save is on the disk.
        const std::optional<int> early = awaitEnd(game, 1s);
        EXPECT_FALSE(early);
        disk->letGo();
        const std::optional<int> status = early ? early : awaitEnd(game, 30s);
        if (!status) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
        ASSERT_TRUE(status) << "still there 30 s after the disk let go";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
        EXPECT_THAT(Files({.resources = home}, log).read("errors").value_or(""),
                    MatchesRegex("Romp Ahoy ends: the connection to its display :[0-9]+ was lost\n"));
        const auto progress =
            Json::parse(Files({.documents = data}, log).read("progress.json", Folder::Documents).value_or(""));
        EXPECT_EQ(progress ? (*progress)[member].integer() : std::nullopt, saved);
    }
}

}  // namespace
}  // namespace romp
