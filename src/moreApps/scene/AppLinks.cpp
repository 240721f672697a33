/*
 * Puts two checks, the parental lock and a connection test, in front of opening an address or
 * playing a film. Each check takes the next step as a callback and runs it on success, so a store
 * link nests one inside the other. The answers pass through `lifetime_`, which `stop` renews.
 */
#include "moreApps/scene/AppLinks.h"

#include "platform/Native.h"
#include "platform/Runtime.h"
#include "platform/net/urls.h"
#include "platform/video/FullScreenFilm.h"
#include "shell/AdultCheck.h"
#include "shell/Language.h"
#include "shell/Navigation.h"
#include "shell/connection.h"
#include "toolkit/Toolkit.h"

namespace romp {

bool isFilmLink(const std::string& link) {
    const auto url = HttpsUrl::parse(link);
    return url && (url->path.ends_with(".mp4") || url->path.ends_with(".m4v"));
}

void AppLinks::openStoreLink(const std::string& link) {
    afterLock([this, link] { whenConnected([this, link] { view_.runtime().native().openUrl(link); }); });
}

void AppLinks::playTrailer(const std::string& link) {
    // A film plays inside the game, so it needs a connection but no lock; any other link leaves
    // the game and gets the lock without a connection test.
    if (isFilmLink(link)) return whenConnected([this, link] { playFilm(link); });
    afterLock([this, link] { view_.runtime().native().openUrl(link); });
}

void AppLinks::afterLock(Callback action) {
    if (!shell_.toolkit.settings.parentsGate) return action();
    lock_.show({.groupToInsert = &view_, .returnFunc = lifetime_.guard([action](bool passed) {
                    if (passed) action();
                })});
}

void AppLinks::whenConnected(Callback action) {
    checkConnection(shell_.toolkit, lifetime_.guard([this, action](bool isConnected) {
        isConnected ? action() : alertNoConnection();
    }));
}

void AppLinks::alertNoConnection() {
    Language& language = shell_.language;
    alert_ = view_.runtime().native().showAlert(
        {.title = language.getLanguage() == "en_us" ? "Warning" : "",
         .message = language.getString("no internet b", Language::kMoreAppsGroup).text},
        [this] { shell_.navigation.hideNavigationBar(); });
}

void AppLinks::playFilm(const std::string& link) {
    // The player has gone on to something else while the connection was tested.
    if (lock_.isOpen() || isTrailerOpen()) return;
    if (shell_.toolkit.settings.getStoreAndPlatform().platform == "ios") {
        fullScreenFilm_ = FullScreenFilm::show(view_.runtime(), link);
    } else {
        // A closed window stays in `trailer_` until this replaces it, which is why `isTrailerOpen`
        // also asks the window itself.
        trailer_.emplace(view_, shell_.toolkit.screen, link);
    }
}

bool AppLinks::closeTopmost() {
    if (lock_.isOpen()) {
        lock_.onExitTouched();
    } else if (isTrailerOpen()) {
        trailer_->close();
    } else {
        return false;
    }
    return true;
}

void AppLinks::stop() {
    // This runs when the scene hides and again from the destructor, so each step has to bear
    // repeating.
    lifetime_.renew();
    if (trailer_) trailer_->destroyFilm();
    if (fullScreenFilm_) fullScreenFilm_->removeSelf();
}

}  // namespace romp
