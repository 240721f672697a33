#pragma once

#include "moreApps/CornerIcon.h"
#include "moreApps/FeaturedAppLoader.h"
#include "platform/core/Lifetime.h"
#include "shell/Promotion.h"
#include "shell/ShellContext.h"

namespace romp {

class AdultCheck;
class ShellScene;

/// The cross-promotion of the maker's other apps: it keeps their data and pictures for the more-apps scene, and puts
/// the featured one into the home screen's corner. The application owns it.
class MoreApps : public Promotion {
public:
    MoreApps(const ShellContext& shell, AdultCheck& lock);

    void loadMoreAppsIcon() override;
    void showMoreAppsIcon();
    void hideMoreAppsIcon() override;
    void alphaMoreAppsIcon(double alpha) override;
    void destroy() override;

    /// The apps to list. Without a connection the built-in data are put back in force first.
    std::vector<std::string> getAppNames();
    const AppCatalogue& catalogue() const { return catalogue_; }
    const AppPictures& pictures() const { return pictures_; }

private:
    /// The current scene if it may host the icon, else null.
    ShellScene* iconScene() const;
    bool sceneAllowsIcon() const;
    void onIconFetched(const FeaturedChoice& choice, const FetchedGraphic& graphic);
    bool buildIcon(const FeaturedChoice& choice, const FetchedGraphic& graphic);
    void onIconTapped(const std::string& directLink);
    void doAction(const std::string& directLink);

    ShellContext shell_;
    AdultCheck& lock_;
    AppCatalogue catalogue_;
    AppPictures pictures_;
    FeaturedAppLoader loader_;
    std::optional<CornerIcon> cornerIcon_;
    Lifetime lifetime_;
};

}  // namespace romp
