/*
 * Carries one load from the choice of a source to a delivered icon. `load` prefers the stored
 * copy, then the server if there is a connection, then the built-in data. A text from either of
 * the first two goes through `takeDataText` and `settleIcon`, and a refusal there sends the caller
 * to `useBuiltInData`. `pending_` holds the request being waited for, first that for the data and
 * later that for the icon.
 */
#include "moreApps/FeaturedAppLoader.h"

#include "platform/Runtime.h"
#include "platform/files/Json.h"
#include "platform/net/Network.h"
#include "toolkit/Toolkit.h"

namespace romp {
namespace {

const std::string kDataFile = "more_apps_info.txt";
const std::string kCacheFile = "serverData.json";
constexpr size_t kMaxDataBytes = 1 << 20;

std::string statusText(int status) {
    return status == 0 ? "" : std::to_string(status);
}

}  // namespace

FeaturedAppLoader::FeaturedAppLoader(Toolkit& toolkit, AppCatalogue& catalogue, const AppPictures& pictures,
                                     Receiver receiver)
    : toolkit_(toolkit), catalogue_(catalogue), pictures_(pictures), receiver_(std::move(receiver)) {
    if (!toolkit.settings.getTestMode()) return;
    const std::string source = toolkit.settings.loadMoreAppsFromServer ? kDataFile : "the local database";
    toolkit.runtime.log().report("WARNING: In Test Mode. We are reading from " + source);
}

void FeaturedAppLoader::load() {
    // Cancelling comes first, or the answer to an earlier load could still reach the receiver
    // after this one has settled.
    cancel();
    const Settings& settings = toolkit_.settings;
    if (!settings.loadMoreAppsFromServer || settings.webHost.empty()) return useBuiltInData();

    // The setting decides whether the file is looked at. If it is set but the file cannot be read,
    // the load goes on to the connection test as if there were no copy.
    const auto cached = settings.getRemoteDataStoredLocally()
                            ? toolkit_.runtime.files().read(kCacheFile, Folder::Documents, Json::kMaxBytes)
                            : std::nullopt;
    if (cached) {
        // A copy that was read but not accepted leads straight to the built-in data, without
        // asking the server.
        if (!takeDataText(*cached, Source::Sandbox)) useBuiltInData();
    } else if (toolkit_.probes.testConnection()) {
        fetchRemoteData();
    } else {
        useBuiltInData();
    }
}

void FeaturedAppLoader::fetchRemoteData() {
    toolkit_.mOut("Fetching remote txt...");
    const std::string url = "https://" + toolkit_.settings.webHost + "/more-apps/data/" + kDataFile;
    pending_ = toolkit_.runtime.network().request(freshRequest(url, kMaxDataBytes), [this](const HttpResponse& answer) {
        toolkit_.mOut("Remote txt fetched. Event status: " + statusText(answer.status));
        const auto record = answer.ok() ? takeDataText(answer.body, Source::Remote) : std::nullopt;
        // Only an accepted record is stored. Its icon may still be on the way at this point.
        record ? storeLocally(*record) : useBuiltInData();
    });
}

void FeaturedAppLoader::storeLocally(const Json& record) {
    // The setting is changed only after a successful write, so it does not announce a copy that
    // was never made. The whole record is written, not just this store's part.
    if (!toolkit_.runtime.files().write(kCacheFile, Folder::Documents, record.dumpIndented())) return;
    toolkit_.settings.setRemoteDataStoredLocally(true);
    toolkit_.mOut("Data from remote txt were stored locally in sandbox.");
}

std::optional<Json> FeaturedAppLoader::takeDataText(const std::string& text, Source source) {
    const bool isRemote = source == Source::Remote;
    auto record = Json::parse(text);
    const std::string storeKey = storeKeyOf(toolkit_.settings.getStoreAndPlatform().store);
    auto data = record ? AppsData::fromJson(*record, storeKey) : std::nullopt;
    if (!data) {
        toolkit_.mOut(isRemote ? "Remote txt could not be read." : "Local json file could not be read.");
        return {};
    }
    toolkit_.mOut(std::string("More Apps Data txt or json was read successfully from ") +
                  (isRemote ? "remote" : "sandbox"));
    // The data go into force before the choice, because both the choice and the picture lookup
    // read them from the catalogue. A failure after this line therefore leaves them in force until
    // the caller restores the built-in ones.
    catalogue_.useRemote(std::move(*data));
    const auto choice =
        catalogue_.chooseFeatured(isRemote ? "on the server" : "on the sandbox data stored from server");
    if (!choice || !settleIcon(*choice, source)) return {};
    return record;
}

// True means that the icon was delivered or its download begun, not that it has arrived.
bool FeaturedAppLoader::settleIcon(const FeaturedChoice& choice, Source source) {
    if (!pictures_.isNamed(AppPicture::Icon, choice.selectedApp)) return false;
    if (!pictures_.needsDownload(AppPicture::Icon, choice.selectedApp)) {
        toolkit_.mOut(
            "Home icon version in hardcoded database matches remote icon version, so local version will be used");
        // The built-in picture is certain to exist here: `isNamed` found the app listed with a
        // file name, and `needsDownload` found the built-in name to be the same.
        receiver_(choice, *pictures_.builtIn(AppPicture::Icon, choice.selectedApp));
        return true;
    }
    // Remote data have just come over the network, so only a stored copy needs the connection
    // test.
    if (source == Source::Sandbox && !toolkit_.probes.testConnection()) return false;
    toolkit_.mOut(
        "Home icon version in hardcoded database does not match remote icon version, so remote version will be "
        "downloaded.");
    downloadIcon(choice, source);
    return true;
}

void FeaturedAppLoader::downloadIcon(const FeaturedChoice& choice, Source source) {
    toolkit_.mOut("Fetching home icon from server...");
    const std::string ending = source == Source::Sandbox ? " (From Server Using Sandbox Data)" : "";
    // The choice is captured by copy, because the caller's own is gone when the answer comes.
    const auto onAnswer = [=, this](int status, const std::optional<FetchedGraphic>& icon) {
        toolkit_.mOut("Home icon download status: " + statusText(status) + ending);
        // A failed icon gives up the server's data as a whole, so another app may be featured
        // instead. A stored copy stays and is tried again by the next load.
        if (!icon) return useBuiltInData();
        toolkit_.mOut("Remote home icon fetched successfully" + ending);
        receiver_(choice, *icon);
    };
    pending_ = pictures_.download(AppPicture::Icon, choice.selectedApp, onAnswer);
}

// The last resort, with nothing to fall back on: if no app is chosen or it has no built-in icon,
// the load ends without calling the receiver.
void FeaturedAppLoader::useBuiltInData() {
    catalogue_.useBuiltIn();
    const auto choice = catalogue_.chooseFeatured("in the hardcoded database");
    if (!choice) return;
    if (const auto icon = pictures_.builtIn(AppPicture::Icon, choice->selectedApp)) receiver_(*choice, *icon);
}

}  // namespace romp
