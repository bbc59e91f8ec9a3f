/*
 * Keeps each secret as one file named after its key, directly inside a root folder that SetRoot
 * has to supply first. Save, Load and Remove check the key, take one shared mutex, and give up
 * while the root is still empty. Save writes a temporary file beside the target and renames it
 * into place, so a failed write leaves the earlier value as it was.
 */
#include "platform/social/ProtectedStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <mutex>

namespace Social {
namespace {

std::mutex g_mutex;
std::filesystem::path g_root;

// The key becomes a file name, so dots and slashes are refused: no key can lead out of the root
// folder or match the ".tmp" file of another key.
bool ValidKey(std::string_view key) {
    if (key.empty() || key.size() > 64) return false;
    for (const char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // write may take fewer bytes than offered, so the rest is offered again until none is
        // left. An empty value needs no write and succeeds.
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

void ProtectedStore::SetRoot(std::filesystem::path root) {
    std::lock_guard lock(g_mutex);
    g_root = std::move(root);
}

const std::filesystem::path& ProtectedStore::Root() {
    return g_root;
}

bool ProtectedStore::Save(std::string_view key, std::string_view value) {
    if (!ValidKey(key)) return false;
    std::lock_guard lock(g_mutex);
    if (g_root.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(g_root, ec);
    if (ec) return false;
    ::chmod(g_root.c_str(), S_IRWXU);
    const auto target = g_root / std::string(key);
    const auto temp = g_root / (std::string(key) + ".tmp");
    // Created owner-only from the start, so the secret is never readable by others, not even
    // for a moment between writing and a later chmod.
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    // The bytes have to be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    const bool written = WriteAll(fd, value) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

std::optional<std::string> ProtectedStore::Load(std::string_view key) {
    if (!ValidKey(key)) return std::nullopt;
    std::lock_guard lock(g_mutex);
    if (g_root.empty()) return std::nullopt;
    std::ifstream in(g_root / std::string(key), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ProtectedStore::Remove(std::string_view key) {
    if (!ValidKey(key)) return false;
    std::lock_guard lock(g_mutex);
    if (g_root.empty()) return false;
    std::error_code ec;
    // A key without a file also gives false, since nothing was removed.
    return std::filesystem::remove(g_root / std::string(key), ec);
}

}  // namespace Social
