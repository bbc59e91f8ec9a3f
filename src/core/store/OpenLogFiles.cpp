#include "core/store/OpenLogFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "core/store/FileIo.h"
#include "platform/engine/Log.h"

namespace OpenLogFiles {
namespace {

struct OpenFile {
    int fd = -1;
    bool dirty = false;
};

bool SyncFd(int fd, const std::string& what);

// Flushes logs off the main thread: each job is a duplicate of a log's descriptor, so the log may
// be closed meanwhile; what was written before the job was queued is on the disk once it ran.
class BackgroundSync {
  public:
    ~BackgroundSync() {
        if (!Mine()) {
            (void)worker_.release();  // the parent's thread: this process has none to join
            return;
        }
        Wait();
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (worker_) worker_->join();
    }
    // Called on the main thread only, as Wait().
    void Queue(int fd, std::string path) {
        if (owner_ != 0 && !Mine()) {
            // A child process (fork) has no worker: it flushes in place.
            const bool ok = SyncFd(fd, path);
            ::close(fd);
            if (!ok) childFailed_ = true;
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back({fd, std::move(path)});
            if (!worker_) {
                owner_ = ::getpid();
                worker_ = std::make_unique<std::thread>([this] { Run(); });
            }
        }
        wake_.notify_all();
    }
    // Until every queued flush ran; false when one failed since the last call.
    bool Wait() {
        if (owner_ != 0 && !Mine()) {
            const bool ok = !childFailed_;
            childFailed_ = false;
            return ok;
        }
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
        const bool ok = !failed_;
        failed_ = false;
        return ok;
    }

  private:
    struct Job {
        int fd;
        std::string path;
    };
    bool Mine() const { return owner_ == 0 || owner_ == ::getpid(); }
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            const bool ok = SyncFd(job.fd, job.path);
            ::close(job.fd);
            lock.lock();
            busy_ = false;
            if (!ok) failed_ = true;
            if (jobs_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool failed_ = false;
    bool stop_ = false;
    pid_t owner_ = 0;  // the process whose worker runs the jobs
    bool childFailed_ = false;
    std::unique_ptr<std::thread> worker_;
};

struct Registry {
    std::map<std::string, OpenFile, std::less<>> open;
    std::set<std::string, std::less<>> unsynced;  // renamed into place, not yet flushed
    std::set<std::string, std::less<>> dirs;      // directories that gained an entry
    BackgroundSync background;                    // its jobs hold descriptors of their own
    ~Registry() {
        for (auto& [path, file] : open)
            ::close(file.fd);
    }
};

Registry& State() {
    static Registry registry;
    return registry;
}

std::string DirOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

using FileIo::WriteAll;

// Cuts the file back to its last line end, when its last byte is not one.
void CutTornTail(int fd, const std::string& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size == 0) return;
    char last = 0;
    if (::pread(fd, &last, 1, st.st_size - 1) != 1 || last == '\n') return;
    off_t keep = st.st_size - 1;
    char buf[4096];
    while (keep > 0) {
        const off_t from = keep > static_cast<off_t>(sizeof buf) ? keep - static_cast<off_t>(sizeof buf) : 0;
        const ssize_t n = ::pread(fd, buf, static_cast<std::size_t>(keep - from), from);
        if (n <= 0) return;
        bool found = false;
        for (ssize_t i = n - 1; i >= 0; --i) {
            if (buf[i] == '\n') {
                keep = from + i + 1;
                found = true;
                break;
            }
        }
        if (found) break;
        keep = from;
    }
    if (::ftruncate(fd, keep) == 0) {
        Engine::Log::Warning("log " + path + " torn last record dropped");
    }
}

bool SyncFd(int fd, const std::string& what) {
    if (::fdatasync(fd) == 0) return true;
    Engine::Log::Error("sync " + what + " failed: " + std::strerror(errno));
    return false;
}

}  // namespace

bool Append(const std::string& path, std::string_view bytes) {
    Registry& r = State();
    auto it = r.open.find(path);
    if (it == r.open.end()) {
        struct stat st {};
        const bool existed = ::stat(path.c_str(), &st) == 0;
        const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            Engine::Log::Error("write " + path + " failed: " + std::strerror(errno));
            return false;
        }
        if (existed)
            CutTornTail(fd, path);
        else
            r.dirs.insert(DirOf(path));
        it = r.open.emplace(path, OpenFile{fd, false}).first;
    }
    // One write per record: a process that dies keeps whole records only.
    if (!WriteAll(it->second.fd, bytes)) {
        Engine::Log::Error("write " + path + " failed: " + std::strerror(errno));
        return false;
    }
    it->second.dirty = true;
    return true;
}

void MarkUnsynced(const std::string& path) {
    Registry& r = State();
    r.unsynced.insert(path);
    r.dirs.insert(DirOf(path));
}

void Forget(const std::string& path) {
    Registry& r = State();
    if (const auto it = r.open.find(path); it != r.open.end()) {
        // What it holds is about to be replaced or deleted; a flush would be wasted.
        ::close(it->second.fd);
        r.open.erase(it);
    }
    r.unsynced.erase(path);
}

void ForgetAll() {
    Registry& r = State();
    for (auto& [path, file] : r.open)
        ::close(file.fd);
    r.open.clear();
    r.unsynced.clear();
    r.dirs.clear();
}

bool Pending() {
    const Registry& r = State();
    if (!r.unsynced.empty() || !r.dirs.empty()) return true;
    for (const auto& [path, file] : r.open) {
        if (file.dirty) return true;
    }
    return false;
}

bool Sync(bool inBackground) {
    Registry& r = State();
    // A flush that must hold before something else happens waits for the queued ones too.
    bool ok = inBackground || r.background.Wait();
    // The worker runs its jobs in order: files first, then the directories that name them.
    const auto flush = [&](int fd, const std::string& what, bool owned) {
        if (fd < 0) return;  // gone since: nothing to flush
        if (inBackground) {
            const int job = owned ? fd : ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
            if (job >= 0) {
                r.background.Queue(job, what);
                return;
            }
        }
        ok = SyncFd(fd, what) && ok;
        if (owned) ::close(fd);
    };
    for (auto& [path, file] : r.open) {
        if (!file.dirty) continue;
        file.dirty = false;
        flush(file.fd, path, false);
    }
    for (const std::string& path : r.unsynced)
        flush(::open(path.c_str(), O_RDONLY | O_CLOEXEC), path, true);
    r.unsynced.clear();
    // New names and renames are durable only once their directory is.
    for (const std::string& dir : r.dirs)
        flush(::open(dir.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY), dir, true);
    r.dirs.clear();
    return ok;
}

}  // namespace OpenLogFiles
