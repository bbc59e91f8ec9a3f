#include "core/store/OpenLogFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>

#include "core/store/FileIo.h"
#include "platform/engine/Log.h"

namespace OpenLogFiles {
namespace {

struct OpenFile {
    int fd = -1;
    bool dirty = false;
};

struct Registry {
    std::map<std::string, OpenFile, std::less<>> open;
    std::set<std::string, std::less<>> unsynced;  // renamed into place, not yet flushed
    std::set<std::string, std::less<>> dirs;      // directories that gained an entry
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

// Opens `path` (with the extra open flags) and flushes it; one that is gone since is no failure.
bool SyncPath(const std::string& path, int flags) {
    const FileIo::Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags));
    return fd.get() < 0 || SyncFd(fd.get(), path);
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

bool Sync() {
    Registry& r = State();
    bool ok = true;
    for (auto& [path, file] : r.open) {
        if (!file.dirty) continue;
        ok = SyncFd(file.fd, path) && ok;
        file.dirty = false;
    }
    for (const std::string& path : r.unsynced)
        ok = SyncPath(path, 0) && ok;
    r.unsynced.clear();
    // New names and renames are durable only once their directory is.
    for (const std::string& dir : r.dirs)
        ok = SyncPath(dir, O_DIRECTORY) && ok;
    r.dirs.clear();
    return ok;
}

}  // namespace OpenLogFiles
