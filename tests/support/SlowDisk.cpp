/*
 * Holds an exclusive lock on a folder until `letGo`, the destructor or the timer thread closes the
 * descriptor, whichever comes first. `mutex_` guards that choice, and -1 in `descriptor_` marks
 * the lock as released.
 */
#include "support/SlowDisk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace romp::test {

SlowDisk::SlowDisk(const std::string& folder, std::chrono::milliseconds patience) {
    std::filesystem::create_directories(folder);
    // A program started meanwhile must not inherit the descriptor, as its copy would keep the lock
    // held after this one is closed.
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX) != 0 || ::fstat(descriptor_, &status) != 0)
        throw std::runtime_error("cannot hold " + folder);
    folder_ = status.st_ino;
    patience_ = std::thread([this, patience] {
        std::unique_lock lock(mutex_);
        letGo_.wait_for(lock, patience, [this] { return descriptor_ < 0; });
        if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    });
}

SlowDisk::~SlowDisk() {
    letGo();
    // `letGo` has already woken the timer, so this does not sit out the patience.
    patience_.join();
}

void SlowDisk::letGo() {
    {
        const std::lock_guard lock(mutex_);
        if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    }
    letGo_.notify_all();
}

bool SlowDisk::isAwaitedBy(pid_t process) const {
    // The kernel lists each lock that is held, and after it each request that waits for it: "1: -> FLOCK ADVISORY
    // WRITE <process> <device>:<inode> 0 EOF".
    std::ifstream locks("/proc/locks");
    // The spaces keep process 12 from matching 123.
    const std::string waiter = " " + std::to_string(process) + " ";
    const std::string inode = ":" + std::to_string(folder_) + " ";
    for (std::string line; std::getline(locks, line);) {
        if (line.find("-> FLOCK") != line.npos && line.find(waiter) != line.npos && line.find(inode) != line.npos)
            return true;
    }
    return false;
}

}  // namespace romp::test
