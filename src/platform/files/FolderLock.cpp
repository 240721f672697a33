#include "platform/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace romp {
namespace {

constexpr const char* kLockName = "game.lock";

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string file = folder + "/" + kLockName;
    // Not handed to the programs that the game starts, such as a browser, which would hold it after the game ended.
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor_ < 0) descriptor_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor_ < 0) return;
    int answer = 0;
    do {
        answer = ::flock(descriptor_, LOCK_EX | LOCK_NB);
    } while (answer != 0 && errno == EINTR);
    isHeldElsewhere_ = answer != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace romp
