#pragma once

#include <string>

#include "platform/files/TemporaryFolder.h"

namespace romp::test {

/// The game's resources as the build left them, but for one file cut in half, as a broken download leaves it: a folder
/// of links to the real ones, with a real folder on the way to the damaged copy.
class DamagedResources {
public:
    /// `damaged` within the resources, such as "sheets/s_natives.json".
    explicit DamagedResources(const std::string& damaged);

    const std::string& path() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
};

}  // namespace romp::test
