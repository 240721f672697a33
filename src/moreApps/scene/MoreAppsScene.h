#pragma once

#include "moreApps/scene/AppLinks.h"
#include "moreApps/scene/BannerCarousel.h"
#include "moreApps/scene/PageScroller.h"
#include "shell/ShellScene.h"

namespace romp {

class MoreApps;

/// The maker's apps: under a header, a scrolling page with a carousel of banners and one row for each app.
class MoreAppsScene : public ShellScene {
public:
    MoreAppsScene(const ShellContext& shell, MoreApps& moreApps, AdultCheck& lock, Ref<Group> view);
    ~MoreAppsScene() override;

    bool backFunction(bool fromDevice) override { return fromDevice && links_.closeTopmost(); }

private:
    /// Measured down from the page's top.
    struct ListExtent {
        double bottom = 0;
        std::optional<double> bundlesTop;
    };

    void onShow(ScenePhase phase) override;
    void onHide(ScenePhase phase) override;

    ListExtent addRows(const MoreApps& moreApps, std::vector<std::string> ids);
    void addBackgrounds(const ListExtent& list);
    void addHeader();

    ShellContext shell_;
    AppLinks links_;
    double listTop_;
    double scrollRange_ = 0;
    Ref<Group> page_;
    std::optional<BannerCarousel> carousel_;
    std::optional<PageScroller> scroller_;
};

}  // namespace romp
