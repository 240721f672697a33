#pragma once

#include "moreApps/AppsData.h"

namespace romp {

class Language;
class Toolkit;

/// One app as the more-apps list shows it. Any field may be empty.
struct AppData {
    std::string title;
    std::string description;
    bool isBundle = false;
    bool isFree = false;
    std::string buttonText;
    double sizeOff = 0;
    std::string appStoreLink;
    std::string videoLink;
};

struct BannerData {
    std::string id;
    std::string link;

    bool operator==(const BannerData&) const = default;
};

/// The app for the corner icon, with the icon's caption.
struct FeaturedChoice {
    std::string selectedApp;
    std::string appIconText;
    double sizeOff = 0;
    std::string directLink;  ///< Opened in place of the more-apps scene.
};

/// The promotion data in force, which are the built-in ones or a remote copy, and all that is read from them.
class AppCatalogue {
public:
    AppCatalogue(Toolkit& toolkit, Language& language, AppsData builtIn);

    void useRemote(AppsData serverData);
    void useBuiltIn();
    bool isRemote() const { return serverData_.has_value(); }
    const AppsData& builtIn() const { return builtIn_; }
    const AppsData& inForce() const { return serverData_ ? *serverData_ : builtIn_; }

    /// The apps that can be shown, in order.
    const std::vector<std::string>& appList() const { return appList_; }
    bool isListed(const std::string& id) const;
    /// Empty for an app that is not listed.
    AppData getAppData(const std::string& id) const;
    /// The featured app's banner first; none at all while no app is featured.
    std::vector<BannerData> getBannersData() const;

    /// Chooses anew. `place` names the data in a log line.
    std::optional<FeaturedChoice> chooseFeatured(const std::string& place);

private:
    void rebuildList();
    /// The first of the ids, shuffled, that is listed and is neither this game's nor `avoided`.
    std::string pickFrom(const std::vector<std::string>& ids, const std::string& avoided = {}) const;
    std::string localised(const AppEntry::Texts& texts, const std::string& languageId) const;

    Toolkit& toolkit_;
    Language& language_;
    const std::string ownId_;
    AppsData builtIn_;
    std::optional<AppsData> serverData_;
    std::vector<std::string> appList_;
    std::string selectedApp_;
};

}  // namespace romp
