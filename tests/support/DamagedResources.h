#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/files/TemporaryFolder.h"

namespace romp::test {

/// The game's resources as the build left them, but for some damaged files: a folder of links to the real ones, with
/// real folders on the way to the damaged copies.
class DamagedResources {
public:
    /// What becomes of a file's bytes; nothing for a file that is lost.
    using Damage = std::function<std::optional<std::string>(std::string)>;

    /// Cuts the file in half, as a broken download leaves it.
    static std::optional<std::string> cutShort(std::string bytes);
    static std::optional<std::string> lost(std::string);
    /// Takes one frame out of a sheet's data file, of a sheet without sequences.
    static Damage withoutFrame(std::string frame);

    /// `damaged` within the resources, such as "sheets/s_natives.json", cut in half.
    explicit DamagedResources(const std::string& damaged);
    /// Each file within the resources with its damage.
    explicit DamagedResources(const std::map<std::string, Damage>& damages);

    const std::string& path() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
};

}  // namespace romp::test
