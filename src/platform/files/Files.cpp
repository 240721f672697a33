#include "platform/files/Files.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace romp {
namespace {

namespace fs = std::filesystem;

/// An open file descriptor, closed with its owner.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    int number() const { return number_; }
    bool isOpen() const { return number_ >= 0; }
    bool close() { return isOpen() && ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

bool staysInside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != name.npos) return false;
    return ("/" + std::string(name) + "/").find("/../") == std::string::npos;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const fs::path& path, std::string_view bytes) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.isOpen()) return lastError();
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return lastError();
        // A disk that takes nothing and names no fault would take nothing the next time either.
        if (written == 0) return make_error_code(std::errc::io_error);
        bytes.remove_prefix(written);
    }
    if (::fsync(file.number()) != 0 || !file.close()) return lastError();
    return {};
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // The draft has a fixed name, so that crashes leave no litter; the lock keeps a second game from sharing it.
    const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    ::flock(folder.number(), LOCK_EX);
    const fs::path draft = path.string() + ".new";
    error = writeToDisk(draft, bytes);
    if (!error && ::rename(draft.c_str(), path.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    ::fsync(folder.number());
    return {};
}

}  // namespace

/// The thread that writes the saves, one at a time, and what it has still to do and has done. It starts at the first
/// save and ends with its owner, once it has written all that it was handed.
class Files::Writer {
public:
    struct Ended {
        std::string name;
        std::error_code fault;
    };

    Writer() { ofThisProcess().add(this); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    ~Writer() {
        ofThisProcess().remove(this);
        {
            const std::lock_guard lock(mutex_);
            isEnding_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void add(std::string name, std::string path, std::string bytes) {
        {
            const std::lock_guard lock(mutex_);
            const auto older = std::ranges::find(waiting_, path, &Save::path);
            if (older != waiting_.end()) {
                older->name = std::move(name);
                older->bytes = std::move(bytes);
            } else {
                waiting_.push_back({std::move(name), std::move(path), std::move(bytes)});
            }
            if (!thread_.joinable()) start();
        }
        changed_.notify_all();
    }

    /// For a save that cannot be written at all.
    void refuse(std::string name, std::error_code fault) {
        const std::lock_guard lock(mutex_);
        ended_.push_back({std::move(name), fault});
    }

    /// Until nothing is waiting or being written: everything, or only the saves of that path.
    void await(const std::optional<std::string>& path = std::nullopt) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] {
            if (!path) return waiting_.empty() && !writing_;
            return writing_ != path && std::ranges::find(waiting_, *path, &Save::path) == waiting_.end();
        });
    }

    std::vector<Ended> takeEnded() {
        const std::lock_guard lock(mutex_);
        return std::exchange(ended_, {});
    }

private:
    /// The writers alive in the process. It belongs to the process rather than to a game, since an end of the process
    /// through `exit`, which a library may call from any thread at any moment (as Xlib does when it loses its display),
    /// runs a handler of the process: that handler waits here for every save handed over to reach the disk or fail, as
    /// an end of the game's own does. It is made with the first writer and never destroyed, so that the handler finds
    /// it, and a writer can still leave it, whichever statics have gone before.
    class Living {
    public:
        void add(Writer* writer) {
            const std::lock_guard lock(mutex_);
            writers_.push_back(writer);
        }
        void remove(Writer* writer) {
            const std::lock_guard lock(mutex_);
            std::erase(writers_, writer);
        }
        void finishAll() {
            const std::lock_guard lock(mutex_);
            for (Writer* writer : writers_) {
                writer->finishBeforeExit();
            }
        }

    private:
        std::mutex mutex_;
        std::vector<Writer*> writers_;
    };

    static Living& ofThisProcess() {
        static Living& living = []() -> Living& {
            auto* made = new Living;
            std::atexit([] { ofThisProcess().finishAll(); });
            return *made;
        }();
        return living;
    }

    /// Waits as `await` does, unless it is the writer's own thread that ends the process, in the middle of a save:
    /// that save will not end, and the rest cannot be written while its folder stays locked.
    void finishBeforeExit() {
        // Asked before the lock, which that thread might hold.
        if (self_ == std::this_thread::get_id()) return;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    }

    struct Save {
        std::string name;
        std::string path;
        std::string bytes;
    };

    void start() {
        // The signals that the game hears, such as the one that ends it, are left to its own thread, and never cut
        // short a wait of the writer's on the disk.
        sigset_t all;
        sigset_t before;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &before);
        thread_ = std::thread([this] { run(); });
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }

    void run() {
        self_ = std::this_thread::get_id();
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return isEnding_ || !waiting_.empty(); });
            if (waiting_.empty()) return;
            Save save = std::move(waiting_.front());
            waiting_.pop_front();
            writing_ = save.path;
            lock.unlock();
            const std::error_code fault = replaceFile(save.path, save.bytes);
            lock.lock();
            writing_.reset();
            ended_.push_back({std::move(save.name), fault});
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Save> waiting_;
    std::optional<std::string> writing_;  ///< The path of the save on its way to the disk.
    std::vector<Ended> ended_;
    bool isEnding_ = false;
    std::thread thread_;
    std::atomic<std::thread::id> self_;  ///< The writer's thread, as it knows itself.
};

Files::Files(FolderPaths paths, Log& log) : paths_(std::move(paths)), log_(log), writer_(std::make_unique<Writer>()) {}

Files::~Files() = default;

std::optional<std::string> Files::path(std::string_view name, Folder folder) const {
    const std::string& root = folder == Folder::Resources   ? paths_.resources
                              : folder == Folder::Documents ? paths_.documents
                                                            : paths_.temporary;
    if (root.empty() || !staysInside(name)) return std::nullopt;
    return root + "/" + std::string(name);
}

bool Files::exists(std::string_view name, Folder folder) const {
    const auto full = path(name, folder);
    awaitSaves(writablePath(name, folder));
    std::error_code error;
    return full && fs::is_regular_file(*full, error);
}

std::optional<std::string> Files::read(std::string_view name, Folder folder, size_t maxBytes) const {
    const auto full = path(name, folder);
    if (!full) return std::nullopt;
    awaitSaves(writablePath(name, folder));
    // Sizing and reading through one descriptor sees one version of the file, even while another game replaces it.
    const Descriptor file(*full, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<size_t>(status.st_size) > maxBytes)
        return std::nullopt;

    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t got = ::read(file.number(), bytes.data() + done, bytes.size() - done);
        if (got == 0 || (got < 0 && errno != EINTR)) return std::nullopt;
        if (got > 0) done += got;
    }
    return bytes;
}

bool Files::isTaken(std::string_view name, Folder folder) const {
    const auto full = path(name, folder);
    awaitSaves(writablePath(name, folder));
    std::error_code error;
    return full && fs::symlink_status(*full, error).type() != fs::file_type::not_found && !error;
}

bool Files::write(std::string_view name, Folder folder, std::string_view bytes) {
    const std::error_code error = replace(name, folder, bytes);
    if (error) log_.report("ERROR: cannot write " + std::string(name) + ": " + error.message());
    return !error;
}

std::optional<std::string> Files::writablePath(std::string_view name, Folder folder) const {
    return folder == Folder::Resources ? std::nullopt : path(name, folder);
}

void Files::awaitSaves(const std::optional<std::string>& path) const {
    if (path) writer_->await(path);
}

std::error_code Files::replace(std::string_view name, Folder folder, std::string_view bytes) {
    const auto full = writablePath(name, folder);
    awaitSaves(full);
    const std::error_code error = full ? replaceFile(*full, bytes) : make_error_code(std::errc::permission_denied);
    if (!error) replaced.emit(name);
    return error;
}

void Files::save(std::string_view name, Folder folder, std::string bytes) {
    auto full = writablePath(name, folder);
    if (!full) return writer_->refuse(std::string(name), make_error_code(std::errc::permission_denied));
    writer_->add(std::string(name), std::move(*full), std::move(bytes));
}

void Files::flush() {
    writer_->await();
    update();
}

void Files::update() {
    for (const Writer::Ended& save : writer_->takeEnded()) {
        if (!save.fault) replaced.emit(save.name);
        saveEnded.emit(save.name, save.fault);
    }
}

bool Files::remove(std::string_view name, Folder folder) {
    const auto full = writablePath(name, folder);
    awaitSaves(full);
    return full && ::unlink(full->c_str()) == 0;
}

bool Files::rename(std::string_view name, std::string_view newName, Folder folder) {
    const auto from = writablePath(name, folder);
    const auto to = from ? path(newName, folder) : std::nullopt;
    if (!to) return false;
    awaitSaves(from);
    awaitSaves(to);
    if (::renameat2(AT_FDCWD, from->c_str(), AT_FDCWD, to->c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // A file system that cannot refuse to replace: a second link fails where the new name is taken, and only then is
    // the old one let go. A folder cannot have a second link, and is moved only while the new name is free.
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(*from, error))) {
        return ::link(from->c_str(), to->c_str()) == 0 && ::unlink(from->c_str()) == 0;
    }
    return !isTaken(newName, folder) && ::rename(from->c_str(), to->c_str()) == 0;
}

}  // namespace romp
