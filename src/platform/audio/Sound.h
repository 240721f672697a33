#pragma once

#include <memory>
#include <string>

namespace romp {

/// A loaded sound. It stays compressed and is decoded as it plays, so loading is cheap and a song costs no more
/// than its file. Dropping the last reference releases it.
struct Sound {
    std::string path;
    std::shared_ptr<const std::string> bytes;
    double durationMs = 0;

    /// Null when the bytes hold no sound that can be played.
    static std::shared_ptr<const Sound> fromBytes(std::string path, std::shared_ptr<const std::string> bytes);
};

}  // namespace romp
