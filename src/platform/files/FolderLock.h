#pragma once

#include <string>

namespace romp {

/// Keeps a second copy of the game off a data folder while the first plays on it: a lock on a file in the folder,
/// which the system lets go when the game ends, however it ends.
class FolderLock {
public:
    /// Takes the lock of `folder`, making the folder when it is missing. A folder that cannot hold the lock, such as
    /// one that cannot be made, counts as free: a lock is never what keeps the game from starting alone.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Another copy holds the folder.
    bool isHeldElsewhere() const { return isHeldElsewhere_; }

private:
    int descriptor_ = -1;
    bool isHeldElsewhere_ = false;
};

}  // namespace romp
