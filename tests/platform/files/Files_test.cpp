/*
 * Checks that files keep their promises when writes fail, processes die, disks stall or the game
 * exits. Direct writes answer at once, while saves are handed to a writer and report later through
 * signals. Slow disks are simulated to hold that writer back, and child processes stand in for
 * games that are killed or that exit. Where a test must know what is really on the disk, it reads
 * through another Files object, which has no saves pending.
 */
#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <thread>

#include "platform/Runtime.h"
#include "platform/headless/Headless.h"
#include "support/ScratchFiles.h"
#include "support/SlowDisk.h"

namespace romp {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct FilesTest : testing::Test, test::ScratchFiles {};

TEST_F(FilesTest, WritesReadsAndRemoves) {
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(files.write("saves/one", Folder::Documents, bytes));
    EXPECT_EQ(files.read("saves/one", Folder::Documents), bytes);
    // A file of 3 bytes exceeds the limit of 2, so the read gives nothing rather than a part.
    EXPECT_FALSE(files.read("saves/one", Folder::Documents, 2));
    EXPECT_FALSE(files.read("saves", Folder::Documents));
    EXPECT_FALSE(files.exists("saves/one", Folder::Temporary));
    EXPECT_TRUE(files.remove("saves/one", Folder::Documents));
    // An empty folder also shows that writing left no helper file behind.
    EXPECT_TRUE(std::filesystem::is_empty(paths.documents + "/saves"));
}

TEST_F(FilesTest, StaysInsideItsFoldersAndLeavesResourcesAlone) {
    addResource("secret", "old");
    // This creates the folder a, so that the second name below leads through a folder that exists.
    ASSERT_TRUE(files.write("a/b", Folder::Temporary, ""));
    const std::string names[] = {"../resources/secret", "a/../../resources/secret", paths.resources + "/secret", ".."};
    for (const std::string& name : names) {
        EXPECT_FALSE(files.read(name, Folder::Temporary)) << name;
        EXPECT_FALSE(files.write(name, Folder::Temporary, "new")) << name;
        EXPECT_FALSE(files.remove(name, Folder::Temporary)) << name;
    }
    EXPECT_FALSE(files.write("secret", Folder::Resources, "new"));
    EXPECT_FALSE(files.remove("secret", Folder::Resources));
    EXPECT_EQ(files.read("secret"), "old");
}

TEST_F(FilesTest, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
    files.write("save", Folder::Documents, "old");
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. Keeping the hard one lets the process raise it again
    // afterwards.
    const rlimit tight{1000, before.rlim_max};
    // By default this signal ends the process when a file outgrows the limit. Ignored, it leaves
    // the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files.write("save", Folder::Documents, std::string(5000, 'x'));
    // The limit holds for the whole process, so it is lifted before anything is checked or
    // reported.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("save", Folder::Documents), "old");
    EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("save")));
}

TEST_F(FilesTest, BeingKilledWhileWritingLeavesTheOldOrTheNewFile) {
    // The two versions differ in length and letters, so a cut or mixed file equals neither.
    const std::string versions[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
    files.write("save", Folder::Documents, versions[0]);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child enters this loop, and it never leaves it; the parent goes straight on to
        // the wait and the kill.
        for (size_t i = 0; writer == 0; ++i) {
            files.write("save", Folder::Documents, versions[i % 2]);
        }
        // The delay grows from 500 to 5430 microseconds over the rounds, so the kill falls at
        // different moments of a write.
        usleep(500 + round * 170);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const auto found = files.read("save", Folder::Documents);
        ASSERT_TRUE(found == versions[0] || found == versions[1]);
    }
}

TEST_F(FilesTest, AReadWhileAnotherGameReplacesTheFileGivesTheOldOrTheNewFile) {
    const std::string versions[] = {std::string(2000, 'a'), std::string(3000, 'b')};
    files.write("save", Folder::Documents, versions[0]);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    for (size_t i = 0; writer == 0; ++i) {
        files.write("save", Folder::Documents, versions[i % 2]);
    }
    int misread = 0;
    for (int read = 0; read < 20'000; ++read) {
        const auto found = files.read("save", Folder::Documents);
        // An absent file counts as misread too, since an empty optional equals neither version.
        // Misreads are counted rather than asserted here, so that the writer is killed before the
        // test can end.
        misread += found != versions[0] && found != versions[1];
    }
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(misread, 0);
}

TEST_F(FilesTest, ASaveNeverWaitsForASlowDiskAndOnlyTheNewestBytesFollowTheOnesOnTheirWay) {
    files.write("save", Folder::Documents, "old");
    std::vector<std::thread::id> toldOn;
    const Subscription told =
        files.replaced.connect([&](std::string_view) { toldOn.push_back(std::this_thread::get_id()); });
    test::SlowDisk disk(paths.documents);
    // From here on the list holds only what is told while the disk is slow and after it is let go.
    toldOn.clear();

    const auto start = std::chrono::steady_clock::now();
    for (int save = 1; save <= 100; ++save) {
        files.save("save", Folder::Documents, "save " + std::to_string(save));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    files.update();
    // A read through files itself would wait for the pending save. This second object has none and
    // so shows what is on the disk.
    EXPECT_EQ(Files(paths, log).read("save", Folder::Documents), "old");

    disk.letGo();
    files.flush();
    EXPECT_EQ(files.read("save", Folder::Documents), "save 100");
    // The one that the disk held, if the writer had begun it, and the newest.
    EXPECT_THAT(toldOn.size(), testing::AllOf(testing::Ge(1u), testing::Le(2u)));
    // Listeners run on the thread that calls update() or flush(), not on the writer's, so they
    // need no locks against the game.
    EXPECT_THAT(toldOn, testing::Each(std::this_thread::get_id()));
}

TEST_F(FilesTest, ASaveThatCannotBeWrittenSaysWhyOnTheNextUpdate) {
    std::vector<std::pair<std::string, std::error_code>> ended;
    const Subscription told =
        files.saveEnded.connect([&](std::string_view name, std::error_code fault) { ended.emplace_back(name, fault); });
    // New bytes go to a neighbouring file ending in .new first. A folder of that name makes
    // opening it fail, which is the cause expected below.
    std::filesystem::create_directories(paths.documents + "/save.new");
    files.save("save", Folder::Documents, "new");
    // save() itself returns before the outcome is known, so even a name that is refused is
    // reported through saveEnded.
    files.save("../resources/secret", Folder::Documents, "new");
    files.save("secret", Folder::Resources, "new");
    files.flush();
    EXPECT_THAT(ended, testing::UnorderedElementsAre(
                           testing::Pair("save", std::make_error_code(std::errc::is_a_directory)),
                           testing::Pair("../resources/secret", std::make_error_code(std::errc::permission_denied)),
                           testing::Pair("secret", std::make_error_code(std::errc::permission_denied))));
    EXPECT_FALSE(files.exists("save", Folder::Documents));
}

/// A disk that takes none of the bytes of a write of `size` bytes and names no fault, in this thread and the threads
/// that it starts from now on.
void refuseWritesOfSize(unsigned size) {
    // Each jump counts the instructions to skip. A call other than write skips 3 and lands on the
    // last line, which allows it; a write of another length skips 1 and lands there too. The third
    // argument of write is its byte count.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, size, 0, 1),
        // A call refused with no error number answers 0.
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{std::size(program), program};
    // Without the first call, a process lacking privileges may not install a filter. The exit code
    // 100 tells a failed set-up from the results that the test expects.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        _exit(100);
}

TEST_F(FilesTest, AWriteThatTheDiskTakesNothingOfFailsAndKeepsTheOldFile) {
    constexpr unsigned kSize = 4321;
    files.write("saved", Folder::Documents, "old");
    files.write("written", Folder::Documents, "old");
    // In a process of its own, which the test can end when it never finishes.
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        // The filter can't be taken off again and reaches only threads started after it, so it
        // comes before the Files object that will do the writing.
        refuseWritesOfSize(kSize);
        Log childLog;
        Files disk(paths, childLog);
        std::error_code fault;
        const Subscription told = disk.saveEnded.connect([&](std::string_view, std::error_code why) { fault = why; });
        disk.save("saved", Folder::Documents, std::string(kSize, 'x'));
        disk.flush();
        const bool written = disk.write("written", Folder::Documents, std::string(kSize, 'x'));
        const bool logged =
            childLog.problems().size() == 1 && childLog.problems()[0].find("written") != std::string::npos;
        // Each bit records one success: 1 for a save that ended with io_error, 2 for a write that
        // returned false, 4 for a log with a single line naming the written file. _exit leaves
        // without running the exit handlers copied from the test program.
        _exit((fault == std::errc::io_error) | !written << 1 | logged << 2);
    }
    int status = 0;
    for (const auto end = std::chrono::steady_clock::now() + 10s;
         waitpid(game, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(10ms);
    // Once waitpid has collected the child, kill finds no such process and status keeps the real
    // result. Otherwise the child is still running, is killed here, and the next check fails.
    if (kill(game, SIGKILL) == 0) waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "still writing after 10 s";
    // The save ended with its cause, and the write failed with a line in the log.
    EXPECT_EQ(WEXITSTATUS(status), 0b111);
    for (const char* name : {"saved", "written"}) {
        EXPECT_EQ(files.read(name, Folder::Documents), "old") << name;
        // A failed write must also clear away its unfinished .new file.
        EXPECT_FALSE(files.isTaken(std::string(name) + ".new", Folder::Documents)) << name;
    }
}

// Each case queues two saves on a slow disk and then acts on the file at once. The action must
// find the second save finished, and left is what the file should hold in the end, or nothing when
// it was removed or renamed.
TEST_F(FilesTest, WhateverIsDoneToAFileAfterASaveFindsTheSaveDone) {
    const struct {
        const char* what;
        std::function<void()> act;
        std::optional<std::string> left;
    } cases[] = {
        {"read", [&] { EXPECT_EQ(files.read("save", Folder::Documents), "saved again"); }, "saved again"},
        {"looked for", [&] { EXPECT_TRUE(files.exists("save", Folder::Documents)); }, "saved again"},
        {"written", [&] { files.write("save", Folder::Documents, "written"); }, "written"},
        {"removed", [&] { EXPECT_TRUE(files.remove("save", Folder::Documents)); }, std::nullopt},
        {"renamed", [&] { EXPECT_TRUE(files.rename("save", "kept", Folder::Documents)); }, std::nullopt},
    };
    for (const auto& [what, act, left] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(paths.documents);
        {
            // This disk is slow for a limited time, as nothing lets it go while act() waits for
            // the saves.
            const test::SlowDisk disk(paths.documents, 100ms);
            files.save("save", Folder::Documents, "saved");
            files.save("save", Folder::Documents, "saved again");
            act();
        }
        // A save that was still pending would land by now and overwrite the later write or bring
        // the removed file back.
        files.flush();
        EXPECT_EQ(files.read("save", Folder::Documents), left);
    }
    EXPECT_EQ(files.read("kept", Folder::Documents), "saved again");
}

/// However the game ends, short of a kill, the saves that it handed over reach the disk first.
TEST_F(FilesTest, TheLastSaveIsOnTheDiskBeforeTheGameGoesHoweverItEnds) {
    const struct {
        const char* end;
        std::function<void(std::unique_ptr<Headless>&)> ending;
    } cases[] = {
        {"put aside", [](std::unique_ptr<Headless>& game) { game->runtime().suspend(); }},
        {"ended by its back end", [](std::unique_ptr<Headless>& game) { game->runtime().end(); }},
        {"destroyed", [](std::unique_ptr<Headless>& game) { game.reset(); }},
    };
    for (const auto& [end, ending] : cases) {
        SCOPED_TRACE(end);
        auto game = std::make_unique<Headless>(HeadlessOptions{.documents = paths.documents});
        const test::SlowDisk disk(paths.documents, 200ms);
        // A writer that finished only the save in progress would leave first or second on the
        // disk.
        for (const char* state : {"first", "second", "last"}) {
            game->runtime().files().save(std::string(end), Folder::Documents, state);
        }
        ending(game);
        // This Files object is not the game's and knows nothing of its saves, so last can only
        // come from the disk.
        EXPECT_EQ(files.read(end, Folder::Documents), "last");
    }
}

constexpr const char* kEndingFolder = "ROMP_TEST_ENDING_FOLDER";
constexpr const char* kEndingThread = "ROMP_TEST_ENDING_THREAD";

/// The game of the test below, in a process of its own: it hands three saves to the writer and ends through `exit`, as
/// a library may, on its own thread or another.
[[noreturn]] void saveAndExit(const std::string& documents, std::string_view thread) {
    Log log;
    // std::exit does not destroy local objects, so this destructor never runs. The saves have to
    // be waited for by something that exit itself sets off.
    Files ending({.documents = documents}, log);
    for (const char* state : {"first", "second", "last"}) {
        ending.save("save", Folder::Documents, state);
    }
    if (thread == "game's") std::exit(3);
    // The first thread stays in the loop below, so that the exit truly comes from another thread
    // while this one still lives.
    std::thread([] { std::exit(3); }).detach();
    for (;;)
        pause();
}

/// However abruptly a library ends the process, and from whichever thread, the saves handed over reach the disk first.
TEST(FilesEndTest, AnEndThroughExitFromAnyThreadWaitsUntilTheSavesAreOnTheDisk) {
    // The same test plays both parts: with the folder set in its environment, the process becomes
    // the game and does not return from this call.
    if (const char* folder = std::getenv(kEndingFolder)) saveAndExit(folder, std::getenv(kEndingThread));
    test::ScratchFiles scratch;
    for (const char* thread : {"game's", "another"}) {
        SCOPED_TRACE(thread);
        const std::string documents = scratch.paths.documents + "/" + thread;
        // The disk is let go by hand below. The 30 s are longer than all the waits here, so the
        // time running out can't pass for a correct ending.
        test::SlowDisk disk(documents, 30s);
        // A fresh copy of this program plays the game: one forked from it would have the threads of whatever the tests
        // before ran, such as the graphics driver's, which its exit handlers wait for.
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // Set after the fork, these variables reach the child alone, and the test's own
            // process keeps its part.
            setenv(kEndingFolder, documents.c_str(), 1);
            setenv(kEndingThread, thread, 1);
            std::freopen("/dev/null", "w", stdout);
            // The filter makes the new copy run just this test, where it finds the variables and
            // turns into the game. Should the start fail, 127 differs from the expected 3.
            execl("/proc/self/exe", "platform_tests", "--gtest_filter=FilesEndTest.*", nullptr);
            _exit(127);
        }
        int status = 0;
        std::this_thread::sleep_for(500ms);
        // Zero means that the game is still running: it has had half a second to exit and must be
        // waiting for the held disk.
        EXPECT_EQ(waitpid(game, &status, WNOHANG), 0);
        disk.letGo();
        for (const auto until = std::chrono::steady_clock::now() + 10s;
             waitpid(game, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(10ms);
        if (kill(game, SIGKILL) == 0) waitpid(game, &status, 0);
        // Exit code 3 shows that the game left through its own call to exit, not by the kill above
        // or a crash.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
        EXPECT_EQ(Files({.documents = documents}, scratch.log).read("save", Folder::Documents), "last");
    }
}

}  // namespace
}  // namespace romp
