/*
 * Decides whether an app's picture can come from the resources or must be downloaded, by comparing
 * the file names that the data in force and the built-in data give it. `get` makes the whole
 * decision and falls back on the built-in picture, while `download` checks an answer and stores
 * it. The catalogue is read anew at each step, so a switch of data also changes what is found.
 */
#include "moreApps/AppPictures.h"

#include <ctime>

#include "moreApps/AppCatalogue.h"
#include "platform/Runtime.h"
#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/display/render/pictureFiles.h"
#include "platform/net/Network.h"
#include "toolkit/common/mOut.h"

namespace romp {
namespace {

constexpr double kTimeoutMs = 5000;
constexpr size_t kMaxPictureBytes = 8 << 20;
constexpr int kMaxPicturePixels = 2048 * 2048;

std::string fileNameIn(const AppsData& data, AppPicture kind, const std::string& id) {
    const AppEntry* app = data.find(id);
    if (!app) return {};
    return kind == AppPicture::Icon ? app->store.appIcon : app->bannerGraphic;
}

}  // namespace

Ref<Image> FetchedGraphic::addTo(Group& group, Size size) const {
    // The image joins the group before it is known to have loaded, so a failed one has to be taken
    // out again.
    const auto image = group.add<Image>(path, size.width, size.height, folder);
    if (image->isLoaded()) return image;
    image->removeSelf();
    return nullptr;
}

HttpRequest freshRequest(const std::string& url, size_t maxBytes) {
    // The time counts whole seconds, so two requests within one second share a URL. `url` must
    // have no query of its own, because the "?" is added blindly.
    return {url + "?timeStamp=" + std::to_string(std::time(nullptr)), kTimeoutMs, maxBytes};
}

Subscription AppPictures::get(AppPicture kind, const std::string& id, Listener listener) const {
    if (!isNamed(kind, id)) return {};
    const auto deliver = [=, this](int, const std::optional<FetchedGraphic>& downloaded) {
        // Without a download the built-in picture is looked up only now. An app that the built-in
        // data lack has none, and then the listener is not called.
        if (const auto graphic = downloaded ? downloaded : builtIn(kind, id)) listener(*graphic);
    };
    if (needsDownload(kind, id)) return download(kind, id, deliver);
    if (kind == AppPicture::Banner && catalogue_.isRemote())
        common::mOut(runtime_, "Local banner " + id + " matches remote and is used instead");
    deliver(0, std::nullopt);
    return {};
}

bool AppPictures::isNamed(AppPicture kind, const std::string& id) const {
    const AppsData& data = catalogue_.inForce();
    return catalogue_.isListed(id) && !data.graphicsDir.empty() && !fileNameIn(data, kind, id).empty();
}

bool AppPictures::needsDownload(AppPicture kind, const std::string& id) const {
    // With "a2.png" in force and "a1.png" built in, the picture is downloaded. An app unknown to
    // the built-in data gives an empty name there, so its named pictures are downloaded too.
    return fileNameIn(catalogue_.inForce(), kind, id) != fileNameIn(catalogue_.builtIn(), kind, id);
}

std::optional<FetchedGraphic> AppPictures::builtIn(AppPicture kind, const std::string& id) const {
    const std::string fileName = fileNameIn(catalogue_.builtIn(), kind, id);
    if (fileName.empty() || !catalogue_.isListed(id)) return {};
    return FetchedGraphic{kMoreAppsDir + fileName};
}

Subscription AppPictures::download(AppPicture kind, const std::string& id, DownloadListener listener) const {
    const AppsData& data = catalogue_.inForce();
    // The stored name is made from the id and not from the server's file name, so a newer version
    // overwrites the older one.
    const FetchedGraphic graphic{id + (kind == AppPicture::Icon ? "_icon.png" : "_banner.jpg"), Folder::Temporary};
    const auto onAnswer = [=, this](const HttpResponse& answer) {
        // The order matters: bytes that do not decode within the pixel limit are never written.
        const bool isStored = answer.ok() && decodePicture(answer.body, kMaxPicturePixels) &&
                              runtime_.files().write(graphic.path, graphic.folder, answer.body);
        listener(answer.status, isStored ? std::optional(graphic) : std::nullopt);
    };
    return runtime_.network().request(freshRequest(data.graphicsDir + fileNameIn(data, kind, id), kMaxPictureBytes),
                                      onAnswer);
}

}  // namespace romp
