#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/display/Geometry.h"
#include "platform/files/Folder.h"

namespace romp {

class AppCatalogue;
class Group;
class Image;
class Runtime;
struct HttpRequest;

enum class AppPicture { Icon, Banner };

/// Where an app's picture lies: among the resources or, once downloaded, in the temporary folder.
struct FetchedGraphic {
    std::string path;
    Folder folder = Folder::Resources;

    bool isLocal() const { return folder == Folder::Resources; }
    /// Stretched to the size; null when it cannot be made.
    Ref<Image> addTo(Group& group, Size size) const;
};

/// A request to the maker's server. Its time stamp gets it past every cache on the way.
HttpRequest freshRequest(const std::string& url, size_t maxBytes);

/// Finds the icons and banners of the listed apps. A file name stands for one version of a picture, so only what the
/// remote copy names differently from the built-in data is downloaded.
class AppPictures {
public:
    using Listener = std::function<void(const FetchedGraphic&)>;
    /// The graphic is absent unless a whole, undamaged picture came.
    using DownloadListener = std::function<void(int status, const std::optional<FetchedGraphic>&)>;

    AppPictures(Runtime& runtime, const AppCatalogue& catalogue) : runtime_(runtime), catalogue_(catalogue) {}

    /// Delivers the picture at once, or later while the subscription lasts, or never when there is none. A failed
    /// download gives the built-in picture.
    Subscription get(AppPicture kind, const std::string& id, Listener listener) const;

    /// Whether the data in force say where the picture is.
    bool isNamed(AppPicture kind, const std::string& id) const;
    bool needsDownload(AppPicture kind, const std::string& id) const;
    std::optional<FetchedGraphic> builtIn(AppPicture kind, const std::string& id) const;
    Subscription download(AppPicture kind, const std::string& id, DownloadListener listener) const;

private:
    Runtime& runtime_;
    const AppCatalogue& catalogue_;
};

}  // namespace romp
