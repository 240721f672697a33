#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/BuildSwitches.h"

namespace romp {

struct StoreAndPlatform {
    std::string store;     ///< "apple", "google", "amazon", "samsung" or "none"
    std::string platform;  ///< "ios", "android", "macos", "win32", "linux"

    bool operator==(const StoreAndPlatform&) const = default;
};

/// NoIcon loads the cross-promotion's data without ever showing its icon.
enum class ShowMoreApps { Off, On, NoIcon };

/// What follows from the build's switches on this device. The Toolkit owns the one in force.
class Settings {
public:
    /// Loads the test defaults in test mode, else the normal ones.
    Settings(BuildSwitches switches, StoreAndPlatform device);

    bool getTestMode() const { return switches_.testMode; }
    StoreAndPlatform getStoreAndPlatform() const;
    bool getMusicEnabled() const { return !switches_.musicOff; }
    std::optional<double> getMusicVolume() const { return switches_.musicVolume; }
    bool getHelpEnabled() const { return !switches_.helpOff; }
    bool getForVideoCaptures() const { return switches_.forVideoCaptures; }
    bool getAllowReviews() const { return !switches_.reviewsOff; }

    /// Whether the cross-promotion has stored the server's data during this run. Never saved.
    bool getRemoteDataStoredLocally() const { return remoteDataStoredLocally_; }
    void setRemoteDataStoredLocally(bool stored) { remoteDataStoredLocally_ = stored; }

    /// The ids of the game's languages; the first is the fallback.
    static constexpr std::array<std::string_view, 17> getLanguages() {
        return {"en_us", "ch_si", "ch_tr", "da", "de", "es", "fi", "fr", "it",
                "ja",    "ko",    "nb",    "nl", "pl", "pt", "ru", "sv"};
    }

    std::string appLocalName;  ///< The game's id among the maker's apps.
    bool forBeta = false;
    bool showSplash = false;
    bool parentsGate = false;
    bool externalLinksAllowed = false;
    bool showParentsButton = false;
    bool showCornerPlayButton = false;
    bool singleXmlTexts = true;

    ShowMoreApps showMoreApps = ShowMoreApps::On;
    std::vector<std::string> moreAppsIconScenes{"navHome"};
    bool loadMoreAppsFromServer = false;
    std::string webHost;
    std::string probeHost;

    // Aids for testing.
    bool skipReadingGameData = false;
    bool unlockAllLevels = false;
    bool instantUnlockNextLevel = false;
    bool cheatSling = false;
    bool printsEnabled = false;
    bool manualAppStore = false;  ///< Pretends to be an Android build for the Google store.
    bool selectLanguage = false;
    bool drawValRegs = false;         ///< A drag shows the valid region that holds it.
    std::string drawMode = "normal";  ///< The physics world's debug drawing: "normal", "hybrid" or "debug".
    std::string testLanguageID;       ///< In test mode, a language id that overrides the device's.

private:
    void loadDefaults();
    void loadTestDefaults();
    std::string editionSuffix() const;
    bool mayLinkOut() const;

    BuildSwitches switches_;
    StoreAndPlatform device_;
    bool remoteDataStoredLocally_ = false;
};

}  // namespace romp
