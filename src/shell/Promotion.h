#pragma once

namespace romp {

/// What the shell asks of the cross-promotion, which lies in a layer above it.
class Promotion {
public:
    virtual ~Promotion() = default;

    /// Chooses an app and slides its icon into the corner, if there is one to show.
    virtual void loadMoreAppsIcon() = 0;
    virtual void hideMoreAppsIcon() = 0;
    virtual void alphaMoreAppsIcon(double alpha) = 0;
    /// At the application's exit: removes the icon.
    virtual void destroy() = 0;
};

}  // namespace romp
