#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace romp::test {

/// A disk that keeps each replacement of a file in a folder waiting, as a slow card or a busy one would, until it lets
/// go: it holds the lock that a replacement takes on its folder, as a second game would. It lets go by itself after a
/// while, from a thread of its own, so that a test of code that waits for the disk fails rather than hangs.
class SlowDisk {
public:
    /// Makes the folder when it is missing.
    explicit SlowDisk(const std::string& folder, std::chrono::milliseconds patience = std::chrono::milliseconds(3000));
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;
    ~SlowDisk();

    void letGo();
    /// Whether that process waits for the disk now: a replacement of a file in the folder, which takes its lock.
    bool isAwaitedBy(pid_t process) const;

private:
    std::mutex mutex_;
    std::condition_variable letGo_;
    int descriptor_ = -1;
    ino_t folder_ = 0;
    std::thread patience_;
};

}  // namespace romp::test
