#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/display/Geometry.h"
#include "platform/display/render/GpuTexture.h"
#include "platform/files/Files.h"

namespace romp {

class Texture;

/// A picture file in the art set in force.
struct Picture {
    /// Null when the file is missing or is no picture.
    Ref<Texture> texture;
    /// The size of the full-size file, whichever was loaded.
    Size fullSize;
};

/// Finds picture files and shares their textures. A texture lives as long as something shows it.
class TextureCache {
public:
    /// A file with `suffix` before its extension is preferred, and is taken to be half as large.
    TextureCache(const Files& files, std::string_view suffix) : files_(files), suffix_(suffix) {}

    /// A file that cannot be read, one missing, damaged or cut short, is reported the first time in the run, by its
    /// name within its folder: the half-size file's, when that is the one that is damaged.
    Picture load(const std::string& name, Folder folder = Folder::Resources);

    /// Told the name of the game's own picture (from the resources) each time a load finds it unreadable, whether or
    /// not that was reported.
    Signal<const std::string&> unreadable;

    /// The pictures in use.
    int count() const;

    /// From now on pictures are decoded on other threads as soon as they are loaded. Until something is drawn, as in
    /// most tests, only their headers are read.
    void startPrefetching();
    /// Hands some decoded pictures to the driver before they come into view, which frees their memory.
    void uploadPrefetched(const Ref<RetiredTextures>& retired);

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        Size fullSize;
    };

    /// `tried` becomes the name of the file that was read, the half-size one when there is one.
    Picture open(const std::string& name, Folder folder, std::string& tried) const;

    const Files& files_;
    std::string suffix_;
    std::map<std::pair<Folder, std::string>, Entry> entries_;
    std::set<std::string> reported_;
    bool prefetches_ = false;
};

}  // namespace romp
