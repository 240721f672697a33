/*
 * Checks that a lock on a folder shuts out a second one, within a process and between two, and
 * that it goes with its holder, whether that is destroyed or killed. Both tests lock the same path
 * below the scratch documents folder.
 */
#include "platform/files/FolderLock.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/ScratchFiles.h"

namespace romp {
namespace {

struct FolderLockTest : testing::Test, test::ScratchFiles {
    const std::string data = paths.documents + "/romp-ahoy";
};

TEST_F(FolderLockTest, OneCopyHoldsAFolderUntilItGoes) {
    std::optional<FolderLock> first(std::in_place, data);
    EXPECT_FALSE(first->isHeldElsewhere());
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_TRUE(FolderLock(data).isHeldElsewhere());
    EXPECT_FALSE(FolderLock(paths.temporary).isHeldElsewhere());
    first.reset();
    EXPECT_FALSE(FolderLock(data).isHeldElsewhere());
    // Nowhere to put the lock is no reason not to play.
    for (const char* nowhere : {"", "/dev/null/romp-ahoy", "/proc/romp-ahoy"})
        EXPECT_FALSE(FolderLock(nowhere).isHeldElsewhere()) << nowhere;
}

TEST_F(FolderLockTest, AKilledCopyLetsGoOfItsFolder) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The child keeps this lock until it is killed, so its destructor never runs.
        const FolderLock lock(data);
        const char held = lock.isHeldElsewhere() ? 'n' : 'y';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        for (;;)
            pause();
    }
    char held = 0;
    // Blocks until the child has tried for the lock, so the check below cannot run too early.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_TRUE(FolderLock(data).isHeldElsewhere());
    kill(holder, SIGKILL);
    // Once the child is reaped, its descriptors are closed.
    waitpid(holder, nullptr, 0);
    EXPECT_FALSE(FolderLock(data).isHeldElsewhere());
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace romp
