/*
 * Ties the catalogue, the pictures, the loader and the corner icon together. `loadMoreAppsIcon`
 * starts the loader, whose result arrives in `onIconFetched`, perhaps much later, so the current
 * scene is asked only then whether an icon may be built and shown. A tap goes through the adult
 * check if it leads to a direct link and the setting asks for it, and ends in `doAction`.
 * `cornerIcon_` is empty until a build succeeds, and the methods that use it allow for that.
 */
#include "moreApps/MoreApps.h"

#include "platform/Native.h"
#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/files/Json.h"
#include "shell/AdultCheck.h"
#include "shell/Language.h"
#include "shell/Navigation.h"
#include "shell/ShellScene.h"
#include "toolkit/Toolkit.h"

namespace romp {
namespace {

constexpr double kAlphaUnderLock = 0.4;

AppsData loadBuiltInData(const Toolkit& toolkit) {
    // A missing or unreadable file gives an empty catalogue and not an error.
    const Json record = Json::load(toolkit.runtime.files(), kMoreAppsDir + "appsData.json").value_or(Json());
    const std::string storeKey = storeKeyOf(toolkit.settings.getStoreAndPlatform().store);
    AppsData data = AppsData::fromJson(record, storeKey).value_or(AppsData{});
    // Whatever folder the file names is replaced, since these pictures lie among the resources.
    data.graphicsDir = kMoreAppsDir;
    return data;
}

}  // namespace

// The pictures and the loader keep references to the catalogue, so `catalogue_` must stay declared
// before them, and `pictures_` before `loader_`.
MoreApps::MoreApps(const ShellContext& shell, AdultCheck& lock)
    : shell_(shell),
      lock_(lock),
      catalogue_(shell.toolkit, shell.language, loadBuiltInData(shell.toolkit)),
      pictures_(shell.toolkit.runtime, catalogue_),
      loader_(shell.toolkit, catalogue_, pictures_, std::bind_front(&MoreApps::onIconFetched, this)) {}

void MoreApps::loadMoreAppsIcon() {
    const Settings& settings = shell_.toolkit.settings;
    // `NoIcon` still loads, which brings the data into force; only `onIconFetched` then leaves out
    // the icon.
    if (settings.externalLinksAllowed && settings.showMoreApps != ShowMoreApps::Off) loader_.load();
}

std::vector<std::string> MoreApps::getAppNames() {
    Toolkit& toolkit = shell_.toolkit;
    // The connection is tested last, and only if remote data are in force. The switch to the
    // built-in data lasts until another load.
    if (!toolkit.settings.loadMoreAppsFromServer || !catalogue_.isRemote() || !toolkit.probes.testConnection())
        catalogue_.useBuiltIn();
    return catalogue_.appList();
}

ShellScene* MoreApps::iconScene() const {
    const auto& names = shell_.toolkit.settings.moreAppsIconScenes;
    const bool hostsIcon = std::ranges::count(names, shell_.toolkit.runtime.scenes().currentName()) > 0;
    return hostsIcon ? shell_.navigation.currentScene() : nullptr;
}

bool MoreApps::sceneAllowsIcon() const {
    const ShellScene* scene = iconScene();
    return scene && scene->getAllowMoreAppsIcon();
}

void MoreApps::onIconFetched(const FeaturedChoice& choice, const FetchedGraphic& graphic) {
    // When nothing can be built, an icon left from an earlier load slides out but is kept.
    if (shell_.toolkit.settings.showMoreApps != ShowMoreApps::NoIcon)
        buildIcon(choice, graphic) ? showMoreAppsIcon() : hideMoreAppsIcon();
    shell_.language.unloadStringsOfGroup(Language::kMoreAppsGroup);
}

bool MoreApps::buildIcon(const FeaturedChoice& choice, const FetchedGraphic& graphic) {
    const ShellScene* scene = iconScene();
    // Leave to create is asked apart from leave to show, so an icon can be built here and stay
    // hidden until `showMoreAppsIcon` is called again.
    if (!scene || !scene->getAllowCreateMoreAppsIcon()) return false;
    Toolkit& toolkit = shell_.toolkit;
    // The picture lies on the stage itself until `CornerIcon` takes it into its group, so a new
    // reason to give up belongs before this line.
    const auto picture = graphic.addTo(toolkit.runtime.stage(), CornerIcon::kPictureSize);
    if (graphic.isLocal()) toolkit.mOut(picture ? "Icon fetched locally" : "Home icon not found in the local folder");
    if (!picture) return false;

    // An earlier icon is destroyed first, which removes its group from the stage. Both conditions
    // are asked at each touch, so a change of scene or an opened lock counts at once.
    cornerIcon_.emplace(
        toolkit, picture, choice, [this] { return sceneAllowsIcon() && !lock_.isOpen(); },
        [this, link = choice.directLink] { onIconTapped(link); });
    return true;
}

void MoreApps::showMoreAppsIcon() {
    if (!cornerIcon_ || !sceneAllowsIcon()) return;
    cornerIcon_->fadeTo(lock_.isOpen() ? kAlphaUnderLock : 1);
    cornerIcon_->slideIn();
}

void MoreApps::hideMoreAppsIcon() {
    if (!cornerIcon_) return;
    cornerIcon_->stopTouch();
    cornerIcon_->slideOut();
}

void MoreApps::alphaMoreAppsIcon(double alpha) {
    if (cornerIcon_) cornerIcon_->fadeTo(alpha);
}

void MoreApps::onIconTapped(const std::string& directLink) {
    const auto onResult = [this, directLink](bool passed) {
        if (passed) doAction(directLink);
        // The icon gets its full alpha back whether or not the check was passed.
        alphaMoreAppsIcon(1);
    };
    // The more-apps scene needs no lock: its links are locked one by one.
    if (directLink.empty() || !shell_.toolkit.settings.parentsGate) return onResult(true);
    // The tap was accepted only because `iconScene` found a scene, so the pointer is not null
    // here. The guard ties the answer to this object's lifetime.
    lock_.show({.groupToInsert = &iconScene()->view(), .returnFunc = lifetime_.guard(onResult)});
    alphaMoreAppsIcon(kAlphaUnderLock);
}

void MoreApps::doAction(const std::string& directLink) {
    if (cornerIcon_) cornerIcon_->stopTouch();
    if (directLink.empty()) return shell_.navigation.loadMoreAppsScene();
    shell_.toolkit.runtime.native().openUrl(directLink);
}

void MoreApps::destroy() {
    // Cancelled before the icon goes, so that no late answer builds a new one.
    loader_.cancel();
    cornerIcon_.reset();
}

}  // namespace romp
