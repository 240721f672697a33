#pragma once

#include <memory>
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

/// The game's files, named relative to one of its folders. A name that would leave its folder names no file. Saves are
/// written on a thread of their own, which the game does not wait for while it plays; all else works on the caller's
/// thread, and first waits for the saves of the files that it names that were handed over before it, so that the game
/// always finds what it saved last. An end of the process through `exit`, from any thread but the writer's, first
/// waits until every save handed over is on the disk or has failed. Another run, such as one started after a kill, may
/// find less.
class Files {
public:
    static constexpr size_t kDefaultMaxBytes = 256 << 20;

    Files(FolderPaths paths, Log& log);
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    /// Waits until every save handed over is on the disk.
    ~Files();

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
    /// Hands the bytes to the writer, which replaces the file with them as `replace` does, and answers at once. One
    /// file is written at a time, in the order handed over; a newer save of a file that is still waiting takes the
    /// older one's place, so that a slow disk gets only the newest bytes. `update` tells how it ended.
    void save(std::string_view name, Folder folder, std::string bytes);
    /// Waits until every save handed over is on the disk or has failed, and tells of them as `update` does.
    void flush();
    /// On the game's thread, once a tick: tells `replaced` and `saveEnded` of each save that has ended since.
    void update();

    /// Answers whether a file was removed.
    bool remove(std::string_view name, Folder folder);
    /// Gives a file, a folder or whatever has the name another name in its folder, in one step; false, and nothing
    /// logged, when it cannot or when anything has that name already, which is never replaced.
    bool rename(std::string_view name, std::string_view newName, Folder folder);

    /// The file's full path, whether or not it exists; nothing for a name that would leave the folder.
    std::optional<std::string> path(std::string_view name, Folder folder = Folder::Resources) const;

    const FolderPaths& folders() const { return paths_; }
    Log& log() const { return log_; }

    /// Told the name of each file that a write has replaced, once the new bytes are on the disk: there a game killed at
    /// once would leave it. A save's replacement is told on the game's thread, by `update` or `flush`.
    Signal<std::string_view> replaced;
    /// Told, by `update` or `flush`, the name of each file whose save has ended, and the cause when it failed.
    Signal<std::string_view, std::error_code> saveEnded;

private:
    class Writer;

    /// The full path of a file that the game may change.
    std::optional<std::string> writablePath(std::string_view name, Folder folder) const;
    void awaitSaves(const std::optional<std::string>& path) const;

    FolderPaths paths_;
    Log& log_;
    std::unique_ptr<Writer> writer_;
};

}  // namespace romp
