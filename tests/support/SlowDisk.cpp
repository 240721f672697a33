#include "support/SlowDisk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace romp::test {

SlowDisk::SlowDisk(const std::string& folder, std::chrono::milliseconds patience) {
    std::filesystem::create_directories(folder);
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX) != 0) throw std::runtime_error("cannot hold " + folder);
    patience_ = std::thread([this, patience] {
        std::unique_lock lock(mutex_);
        letGo_.wait_for(lock, patience, [this] { return descriptor_ < 0; });
        if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    });
}

SlowDisk::~SlowDisk() {
    letGo();
    patience_.join();
}

void SlowDisk::letGo() {
    {
        const std::lock_guard lock(mutex_);
        if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    }
    letGo_.notify_all();
}

}  // namespace romp::test
