#pragma once

#include <optional>
#include <string>

#include "moreApps/scene/TrailerWindow.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Signal.h"
#include "shell/ShellContext.h"

namespace romp {

class AdultCheck;

/// Whether the link is an https address of a film file, which plays inside the game.
bool isFilmLink(const std::string& link);

/// Follows the links of the more-apps scene. Whatever leaves the game passes the parental lock first.
class AppLinks {
public:
    /// The lock and the trailer window go into `view`.
    AppLinks(const ShellContext& shell, AdultCheck& lock, Group& view) : shell_(shell), lock_(lock), view_(view) {}
    ~AppLinks() { stop(); }

    void openStoreLink(const std::string& link);
    void playTrailer(const std::string& link);

    /// Closes the lock or else the trailer window, and answers whether either was open.
    bool closeTopmost();
    /// For a scene that is leaving: ends the film, and makes every answer still to come do nothing.
    void stop();

private:
    void afterLock(Callback action);
    void whenConnected(Callback action);
    void alertNoConnection();
    void playFilm(const std::string& link);
    bool isTrailerOpen() const { return trailer_ && trailer_->isOpen(); }

    ShellContext shell_;
    AdultCheck& lock_;
    Group& view_;
    std::optional<TrailerWindow> trailer_;
    Ref<Group> fullScreenFilm_;
    Subscription alert_;
    Lifetime lifetime_;
};

}  // namespace romp
