#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace romp {

class Json;

/// The folder of the built-in data and pictures.
inline const std::string kMoreAppsDir = "moreApps/";

/// One app on one store. Here and below, an empty text means that there is none.
struct StoreEntry {
    std::vector<std::string> features;
    std::string acquireType;
    std::string appStoreLink;
    std::string videoLink;
    std::string appIcon;
    std::string appIconText;  ///< A text key; "appIconText2" of the file, where it has that.
};

struct AppEntry {
    /// By language id; the built-in data hold a text key under "local".
    using Texts = std::map<std::string, std::string>;

    std::string id;
    std::optional<double> index;
    std::string bannerGraphic;
    std::string bannerGraphicLink;
    Texts titles;
    Texts descriptions;
    bool isBundle = false;
    StoreEntry store;
};

/// The cross-promotion's records as one store sees them; docs/promotion.md describes the file. Whatever the file held,
/// every id in here is safe as a file name and every link is one that may be opened.
struct AppsData {
    static constexpr size_t kMaxApps = 100;

    std::string globalFeature;
    std::string directLink;
    std::string graphicsDir;
    std::vector<AppEntry> apps;

    /// Nothing unless "apps" is an object of at most `kMaxApps` records. A record with a bad id is dropped, and a field
    /// of the wrong kind counts as absent.
    static std::optional<AppsData> fromJson(const Json& json, const std::string& storeKey);

    /// Null when there is none.
    const AppEntry* find(std::string_view id) const;
};

/// The key of a store's entries in the data.
std::string storeKeyOf(const std::string& store);

}  // namespace romp
