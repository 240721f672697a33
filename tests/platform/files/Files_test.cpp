#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "support/ScratchFiles.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct FilesTest : testing::Test, test::ScratchFiles {};

TEST_F(FilesTest, WritesReadsAndRemoves) {
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(files.write("saves/one", Folder::Documents, bytes));
    EXPECT_EQ(files.read("saves/one", Folder::Documents), bytes);
    EXPECT_FALSE(files.read("saves/one", Folder::Documents, 2));
    EXPECT_FALSE(files.read("saves", Folder::Documents));
    EXPECT_FALSE(files.exists("saves/one", Folder::Temporary));
    EXPECT_TRUE(files.remove("saves/one", Folder::Documents));
    EXPECT_TRUE(std::filesystem::is_empty(paths.documents + "/saves"));
}

TEST_F(FilesTest, StaysInsideItsFoldersAndLeavesResourcesAlone) {
    addResource("secret", "old");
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
    const rlimit tight{1000, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files.write("save", Folder::Documents, std::string(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("save", Folder::Documents), "old");
    EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("save")));
}

TEST_F(FilesTest, BeingKilledWhileWritingLeavesTheOldOrTheNewFile) {
    const std::string versions[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
    files.write("save", Folder::Documents, versions[0]);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (size_t i = 0; writer == 0; ++i) {
            files.write("save", Folder::Documents, versions[i % 2]);
        }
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
        misread += found != versions[0] && found != versions[1];
    }
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(misread, 0);
}

}  // namespace
}  // namespace romp
