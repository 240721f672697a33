#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/core/Signal.h"
#include "platform/display/render/Bitmap.h"

namespace romp {

class Network;

/// The style sheets and pictures of one web page. Each is fetched when it is first asked for, and counts as empty until
/// it has come, or for good if it fails. A page gets a limited number of files and of pixels.
class PageResources {
public:
    explicit PageResources(Network& network) : network_(network) {}

    const std::string& sheet(const std::string& url);
    const Bitmap& picture(const std::string& url);

    bool awaitsSheets() const { return awaitedSheets_ > 0; }
    /// Whether a picture has come since the last call.
    bool takeNewPictures() { return std::exchange(hasNewPictures_, false); }

private:
    template <class Content>
    struct File {
        Content content;
        Subscription download;
    };

    bool mayFetch(const std::string& url) const;

    Network& network_;
    std::map<std::string, File<std::string>> sheets_;
    std::map<std::string, File<Bitmap>> pictures_;
    int awaitedSheets_ = 0;
    int pixelsHeld_ = 0;
    bool hasNewPictures_ = false;
};

}  // namespace romp
