#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/Signal.h"
#include "platform/files/Folder.h"

namespace romp {

class Log;

/// Where the three folders lie on this machine. The writable ones are made at the first write.
struct FolderPaths {
    std::string resources;
    std::string documents;
    std::string temporary;
};

/// The game's files, named relative to one of its folders. A name that would leave its folder names no file.
class Files {
public:
    static constexpr size_t kDefaultMaxBytes = 256 << 20;

    Files(FolderPaths paths, Log& log);

    /// Whether a file by that name can be read: a folder or a device by that name is none.
    bool exists(std::string_view name, Folder folder = Folder::Resources) const;
    /// Whether anything at all has that name: a file, a folder, a link (even one to nothing) or a device.
    bool isTaken(std::string_view name, Folder folder) const;
    /// The file's bytes; nothing when it is missing, unreadable or too large. Logs nothing: the caller knows whether
    /// that is an error.
    std::optional<std::string> read(std::string_view name, Folder folder = Folder::Resources,
                                    size_t maxBytes = kDefaultMaxBytes) const;
    /// Replaces the file in one step: whatever happens, it holds either its old or its new bytes. A failure logs one
    /// error line and answers false.
    bool write(std::string_view name, Folder folder, std::string_view bytes);
    /// The same, but the caller hears the cause of a failure instead of a line in the log.
    std::error_code replace(std::string_view name, Folder folder, std::string_view bytes);
    /// Answers whether a file was removed.
    bool remove(std::string_view name, Folder folder);
    /// Gives a file, a folder or whatever has the name another name in its folder, in one step; false, and nothing
    /// logged, when it cannot or when anything has that name already, which is never replaced.
    bool rename(std::string_view name, std::string_view newName, Folder folder);

    /// The file's full path, whether or not it exists; nothing for a name that would leave the folder.
    std::optional<std::string> path(std::string_view name, Folder folder = Folder::Resources) const;

    Log& log() const { return log_; }

    /// Told the name of each file that a write has replaced, once the new bytes are on the disk: there a game killed at
    /// once would leave it.
    Signal<std::string_view> replaced;

private:
    FolderPaths paths_;
    Log& log_;
};

}  // namespace romp
