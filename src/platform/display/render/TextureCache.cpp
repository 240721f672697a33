/*
 * Turns picture names into shared textures while holding only weak references, so a texture goes
 * when its last user does. A load first looks for a living texture, then opens the file, where a
 * half-size variant wins over the full-size one, and records the result. Once prefetching is
 * switched on, loaded pictures decode ahead, and the upload pass hands finished ones to the driver
 * within a pixel budget.
 */
#include "platform/display/render/TextureCache.h"

#include "platform/core/Log.h"
#include "platform/display/render/Texture.h"
#include "platform/display/render/pictureFiles.h"

namespace romp {
namespace {

/// About as much as can be copied without the frame being late.
constexpr int kUploadPixelsPerFrame = 1 << 20;

// Without a dot `rfind` gives `npos`, which `min` turns into the end of the name: with the suffix
// "-half", "ship.png" becomes "ship-half.png" and "ship" becomes "ship-half".
std::string withSuffix(std::string name, const std::string& suffix) {
    return name.insert(std::min(name.rfind('.'), name.size()), suffix);
}

Size scaled(PixelSize size, double factor) {
    return {size.width * factor, size.height * factor};
}

}  // namespace

Picture TextureCache::load(const std::string& name, Folder folder) {
    // Only the game's own files never change; any other may have been downloaded anew.
    const bool isOurs = folder == Folder::Resources;
    if (const auto known = entries_.find({folder, name}); isOurs && known != entries_.end()) {
        if (auto texture = known->second.texture.lock()) return {std::move(texture), known->second.fullSize};
    }

    std::string tried = name;
    const Picture picture = open(name, folder, tried);
    if (!picture.texture) {
        if (reported_.insert(tried).second)
            files_.log().report("ERROR: the picture " + tried + " is missing or damaged");
        if (isOurs) unreadable.emit(tried);
        return {};
    }
    // Whoever shows a download needs to know at once whether it is whole.
    if (!isOurs && picture.texture->pixels().empty()) return {};
    if (prefetches_) picture.texture->prefetch();

    // Dropping dead entries at each new load keeps the map from growing with names that nothing
    // shows any more.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.texture.expired(); });
    entries_[{folder, name}] = {picture.texture, picture.fullSize};
    return picture;
}

Picture TextureCache::open(const std::string& name, Folder folder, std::string& tried) const {
    const auto fullFile = files_.path(name, folder);
    if (!fullFile) return {};
    const auto fullSize = readPictureSize(*fullFile);

    if (const std::string halfName = withSuffix(name, suffix_); !suffix_.empty() && files_.exists(halfName, folder)) {
        const std::string halfFile = *files_.path(halfName, folder);
        tried = halfName;
        const auto halfSize = readPictureSize(halfFile);
        // An unreadable half-size file fails the load even beside a good full-size one; `tried`
        // already names it for the report.
        if (!halfSize) return {};
        // Doubling is only the fallback, as it cannot restore an odd size: a full width of 101
        // with a half file of 51 would come out as 102.
        return {std::make_shared<Texture>(halfFile, halfName, *halfSize, files_.log()),
                fullSize ? scaled(*fullSize, 1) : scaled(*halfSize, 2)};
    }
    if (!fullSize) return {};
    return {std::make_shared<Texture>(*fullFile, name, *fullSize, files_.log()), scaled(*fullSize, 1)};
}

int TextureCache::count() const {
    return static_cast<int>(
        std::ranges::count_if(entries_, [](const auto& entry) { return !entry.second.texture.expired(); }));
}

void TextureCache::startPrefetching() {
    prefetches_ = true;
    for (const auto& [key, entry] : entries_) {
        if (const auto texture = entry.texture.lock()) texture->prefetch();
    }
}

void TextureCache::uploadPrefetched(const Ref<RetiredTextures>& retired) {
    int budget = kUploadPixelsPerFrame;
    for (const auto& [key, entry] : entries_) {
        const auto texture = entry.texture.lock();
        if (!texture || !texture->isPrefetched()) continue;
        texture->onGpu(retired);
        // Charged after the upload, so a picture above the whole budget still gets through: one of
        // 2048 by 1024 takes 2097152 from 1048576 and ends the pass.
        budget -= texture->width() * texture->height();
        if (budget <= 0) return;
    }
}

}  // namespace romp
