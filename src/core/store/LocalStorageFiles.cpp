// The store's file building blocks: whole-file reads, atomic writes, deletes.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/store/FileIo.h"
#include "core/store/LocalStorageFileNames.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/LogReadCache.h"
#include "core/store/OpenLogFiles.h"
#include "platform/crypto/Utf8.h"
#include "platform/engine/Log.h"

namespace {

std::string SystemMessage(int error) {
    return std::strerror(error);
}

using FileDescriptor = FileIo::Descriptor;

enum class ReadResult { Ok, Missing, Failed };

ReadResult ReadWhole(const std::string& path, std::string& out, int& error) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        error = errno;
        return error == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = EISDIR;
        return ReadResult::Failed;
    }
    out.clear();
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return ReadResult::Failed;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    return ReadResult::Ok;
}

using FileIo::WriteAll;

// The side file lies beside the target; its leading "." keeps it apart from every store name.
std::string SidePath(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::size_t cut = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, cut) + ".tmp_" + path.substr(cut);
}

}  // namespace

// Writes `head` + `tail` to the side file and moves it over `path`; flushed to the disk first
// unless `sync` is off (then the next OpenLogFiles::Sync() flushes it).
bool LocalStorageHelper::WriteAtomically(const std::string& path, std::string_view head,
                                         std::string_view tail, bool sync) {
    const std::string side = SidePath(path);
    int error = 0;
    {
        FileDescriptor fd(::open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0) {
            error = errno;
        } else if (!WriteAll(fd.get(), head) || !WriteAll(fd.get(), tail) ||
                   (sync && ::fsync(fd.get()) != 0)) {
            error = errno;
        } else if (fd.Close() != 0) {
            error = errno;
        }
    }
    // An append descriptor kept open on the old file would write into a file that is gone.
    if (error == 0) OpenLogFiles::Forget(path);
    LogReadCache::Forget(path);
    if (error == 0 && ::rename(side.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(side.c_str());
        Engine::Log::Error("write " + path + " failed: " + SystemMessage(error));
        return false;
    }
    if (!sync) OpenLogFiles::MarkUnsynced(path);
    return true;
}

namespace {

bool Save(const std::string& fullpath, std::string_view content, std::string_view lineEnd,
          bool appendIfExist) {
    if (fullpath.empty()) return false;
    if (!appendIfExist) {
        std::string joined(content);
        joined += lineEnd;
        return LocalStorageHelper::WriteAtomically(fullpath, joined, {}, true);
    }
    std::string existing;
    int error = 0;
    const ReadResult read = ReadWhole(fullpath, existing, error);
    if (read == ReadResult::Failed) {
        Engine::Log::Error("write " + fullpath + " failed: " + SystemMessage(error));
        return false;
    }
    existing += content;
    OpenLogFiles::Forget(fullpath);
    return LocalStorageHelper::WriteAtomically(fullpath, existing, lineEnd, true);
}

}  // namespace

bool LocalStorageHelper::saveFile(const std::string& fullpath, std::string_view content, bool appendIfExist) {
    return Save(fullpath, content, "\n", appendIfExist);
}

bool LocalStorageHelper::saveFile(const std::string& fullpath, const Bytes& content, bool appendIfExist) {
    return Save(fullpath, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()), {},
                appendIfExist);
}

std::optional<std::string> LocalStorageHelper::getFile(const std::string& fullpath) {
    std::string raw;
    int error = 0;
    switch (ReadWhole(fullpath, raw, error)) {
        case ReadResult::Missing:
            return std::nullopt;
        case ReadResult::Failed:
            Engine::Log::Error("read error " + SystemMessage(error));
            return std::nullopt;
        case ReadResult::Ok:
            break;
    }
    return Crypto::Utf8DecodeInPlace(std::move(raw));
}

std::optional<Bytes> LocalStorageHelper::getFileBinary(const std::string& fullpath) {
    std::string raw;
    int error = 0;
    switch (ReadWhole(fullpath, raw, error)) {
        case ReadResult::Missing:
            Engine::Log::Error("get file failed " + fullpath);
            return std::nullopt;
        case ReadResult::Failed:
            Engine::Log::Error("read error " + SystemMessage(error));
            return std::nullopt;
        case ReadResult::Ok:
            break;
    }
    return Bytes(raw.begin(), raw.end());
}

void LocalStorageHelper::purgeFile(const std::string& fullname) {
    if (fullname.empty()) return;
    OpenLogFiles::Forget(fullname);
    LogReadCache::Forget(fullname);
    if (::unlink(fullname.c_str()) != 0 && errno != ENOENT)
        Engine::Log::Error("purge File err " + SystemMessage(errno));
}

void LocalStorageHelper::SetRootDirectory(std::string directory) {
    OpenLogFiles::ForgetAll();
    LogReadCache::ForgetAll();
    LocalStorageFileNames::SetRootDirectory(std::move(directory));
}

void LocalStorageHelper::ClearAll() {
    OpenLogFiles::ForgetAll();
    LogReadCache::ForgetAll();
    std::string dir = LocalStorageFileNames::getDir();
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> files;
    while (const dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        const std::string full = dir + name;
        if (::lstat(full.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) files.push_back(full);
    }
    ::closedir(d);
    for (const auto& f : files)
        purgeFile(f);
}
