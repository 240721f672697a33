/*
 * Keeps a page's files by address and starts one download for each at the first request. The
 * caller gets a reference to the stored content at once, empty at first, and asks again later for
 * what has come.
 */
#include "platform/web/PageResources.h"

#include "platform/display/render/pictureFiles.h"
#include "platform/net/Network.h"

namespace romp {
namespace {

constexpr size_t kMaxFiles = 64;
constexpr size_t kMaxSheetBytes = 1 << 20;
// 33,554,432 pixels for all pictures of a page together, such as eight of 2048 by 2048.
constexpr int kMaxPixels = 32 << 20;
/// The page waits for its style sheets, but not for its pictures.
constexpr double kSheetTimeoutMs = 5000;

const std::string kNoSheet;
const Bitmap kNoPicture;

}  // namespace

bool PageResources::mayFetch(const std::string& url) const {
    // Failed files keep their entries, so they count too and are not requested again.
    return !url.empty() && sheets_.size() + pictures_.size() < kMaxFiles;
}

const std::string& PageResources::sheet(const std::string& url) {
    if (const auto known = sheets_.find(url); known != sheets_.end()) return known->second.content;
    if (!mayFetch(url)) return kNoSheet;

    auto& file = sheets_[url];
    ++awaitedSheets_;
    // The answer may keep a reference to the entry, because a map does not move its entries when
    // others are added.
    file.download = network_.request({url, kSheetTimeoutMs, kMaxSheetBytes}, [this, &file](const HttpResponse& answer) {
        if (answer.ok()) file.content = answer.body;
        // Counted down on failure too, or a missing sheet would hold the page back for good.
        --awaitedSheets_;
    });
    return file.content;
}

const Bitmap& PageResources::picture(const std::string& url) {
    if (const auto known = pictures_.find(url); known != pictures_.end()) return known->second.content;
    if (!mayFetch(url)) return kNoPicture;

    auto& file = pictures_[url];
    file.download = network_.request({url}, [this, &file](const HttpResponse& answer) {
        // Each picture may use only the pixels that the earlier ones have left.
        auto pixels = answer.ok() ? decodePicture(answer.body, kMaxPixels - pixelsHeld_) : std::nullopt;
        if (!pixels) return;
        pixelsHeld_ += pixels->width() * pixels->height();
        file.content = std::move(*pixels);
        hasNewPictures_ = true;
    });
    return file.content;
}

}  // namespace romp
