#pragma once

#include <optional>
#include <string>

namespace romp {

/// Underground and Freetime are editions for the Amazon store, Paid is one for the Google store.
enum class Edition { Normal, Underground, Freetime, Paid };

/// What a build of the game is set to. The defaults are those of the release.
struct BuildSwitches {
    bool testMode = false;
    bool forBeta = false;
    std::string store{};  ///< Empty takes the store that the platform reports.
    Edition edition = Edition::Normal;
    bool showParentsButton = false;
    bool showCornerPlayButton = false;
    std::string webHost{};    ///< The maker's web host. Empty keeps the game off the network.
    std::string probeHost{};  ///< What the connection probes try. Empty answers "no connection" at once.
    bool linksAllowed = true;
    bool musicOff = false;
    std::optional<double> musicVolume{};
    bool helpOff = false;
    bool forVideoCaptures = false;
    bool reviewsOff = false;
};

/// The switches chosen by the options of cmake/Settings.cmake.
BuildSwitches compiledSwitches();

}  // namespace romp
