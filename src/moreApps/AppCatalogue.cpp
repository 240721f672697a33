/*
 * Supplies the list of apps on offer, the texts and links of each, the banners and the featured
 * app. The data is the built-in set or the server's, and each switch between them rebuilds
 * appList_, against which ids are checked before their entries are read. chooseFeatured has to
 * succeed before there are banners, since getBannersData returns none while selectedApp_ is empty.
 */
#include "moreApps/AppCatalogue.h"

#include <algorithm>
#include <utility>

#include "moreApps/appList.h"
#include "platform/Runtime.h"
#include "shell/Language.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/random.h"

namespace romp {
namespace {

// An empty key gives a blank entry without asking the language, so an app with no caption simply
// yields empty text.
TextEntry lookUp(Language& language, const std::string& key) {
    return key.empty() ? TextEntry{} : language.getString(key, Language::kMoreAppsGroup);
}

std::string buttonKeyFor(const std::string& acquireType) {
    return acquireType == "buy" ? "more" : acquireType == "get" ? "try for free short" : "";
}

}  // namespace

AppCatalogue::AppCatalogue(Toolkit& toolkit, Language& language, AppsData builtIn)
    : toolkit_(toolkit), language_(language), ownId_(toolkit.settings.appLocalName), builtIn_(std::move(builtIn)) {
    rebuildList();
}

void AppCatalogue::useRemote(AppsData serverData) {
    serverData_ = std::move(serverData);
    rebuildList();
}

void AppCatalogue::useBuiltIn() {
    serverData_.reset();
    rebuildList();
}

// Has to run after every change of data: getAppData and getBannersData dereference what find
// returns for a listed id, so the list must match the data in force.
void AppCatalogue::rebuildList() {
    appList_ = buildAppList(inForce(), storeKeyOf(toolkit_.settings.getStoreAndPlatform().store), ownId_);
}

bool AppCatalogue::isListed(const std::string& id) const {
    return std::ranges::find(appList_, id) != appList_.end();
}

// Server texts are stored per language and used as they are. Built-in ones sit under "local", and
// what is stored there is a key into the language's texts.
std::string AppCatalogue::localised(const AppEntry::Texts& texts, const std::string& languageId) const {
    const auto found = texts.find(isRemote() ? languageId : "local");
    if (found == texts.end()) return {};
    return isRemote() ? found->second : lookUp(language_, found->second).text;
}

AppData AppCatalogue::getAppData(const std::string& id) const {
    if (!isListed(id)) return {};
    const AppEntry& app = *inForce().find(id);
    const bool isThisGame = id == ownId_;
    const TextEntry button = lookUp(language_, isThisGame ? "review" : buttonKeyFor(app.store.acquireType));
    const std::string title = localised(app.titles, language_.getLanguage());
    // Only the title falls back to en_us; a missing description stays empty.
    return {.title = title.empty() ? localised(app.titles, "en_us") : title,
            .description = isThisGame ? lookUp(language_, "write a review").text
                                      : localised(app.descriptions, language_.getLanguage()),
            .isBundle = app.isBundle,
            .isFree = app.store.acquireType == "get",
            .buttonText = button.text,
            .sizeOff = button.number("sizeOff"),
            .appStoreLink = app.store.appStoreLink,
            .videoLink = app.store.videoLink};
}

std::vector<BannerData> AppCatalogue::getBannersData() const {
    std::vector<BannerData> banners;
    if (selectedApp_.empty()) return banners;
    for (const std::string& id : appList_) {
        const AppEntry& app = *inForce().find(id);
        if (id == ownId_ || app.bannerGraphic.empty()) continue;
        // The selected app's banner goes to the front and the others keep the list's order: a, b,
        // c with b selected gives b, a, c.
        banners.insert(id == selectedApp_ ? banners.begin() : banners.end(),
                       {id, app.bannerGraphicLink.empty() ? app.store.appStoreLink : app.bannerGraphicLink});
    }
    return banners;
}

std::string AppCatalogue::pickFrom(const std::vector<std::string>& ids, const std::string& avoided) const {
    for (const std::string& id : common::shuffleTable(toolkit_.runtime.random(), ids)) {
        if (id != ownId_ && id != avoided && isListed(id)) return id;
    }
    return {};
}

std::optional<FeaturedChoice> AppCatalogue::chooseFeatured(const std::string& place) {
    const std::string previous = std::exchange(selectedApp_, {});
    // This game's own entry is dereferenced below for its features, so it must be listed.
    if (!isListed(ownId_)) {
        toolkit_.mOut("There is no app called " + ownId_ + " " + place);
        return {};
    }

    const AppsData& data = inForce();
    const bool hasGlobalFeature = data.globalFeature != ownId_ && isListed(data.globalFeature);
    // A global feature wins, then this game's own features, then the whole list. Only the last
    // step avoids the previous choice, so the first two can repeat it.
    selectedApp_ = hasGlobalFeature ? data.globalFeature : pickFrom(data.find(ownId_)->store.features);
    if (selectedApp_.empty()) selectedApp_ = pickFrom(appList_, previous);
    if (selectedApp_.empty()) return {};

    const TextEntry caption = lookUp(language_, data.find(selectedApp_)->store.appIconText);
    return FeaturedChoice{.selectedApp = selectedApp_,
                          .appIconText = caption.text.empty() ? lookUp(language_, "more apps").text : caption.text,
                          .sizeOff = caption.number("sizeOff"),
                          .directLink = hasGlobalFeature ? data.directLink : ""};
}

}  // namespace romp
