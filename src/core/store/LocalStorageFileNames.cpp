/*
 * Builds the path of each stored file from one process-wide root directory, a prefix for the kind
 * of file and a key. Conf, log and cache keys and machine ids go into the name as they are, so
 * they pass IsSafeKey first; misc keys are Base64-encoded instead. The root is read anew for each
 * name, so SetRootDirectory affects only names built after it.
 */
#include "core/store/LocalStorageFileNames.h"

#include <cstdio>

#include "platform/crypto/Base64.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace {

std::string& RootDirectory() {
    // Created on first use, so it is ready even if another file's static initializer asks for a
    // path.
    static std::string root;
    return root;
}

// The key in a log line, with control characters written as \xNN.
std::string Printable(std::string_view key) {
    std::string out;
    // Unsigned, so UTF-8 bytes from 0x80 up are not taken for negative control characters and pass
    // through unchanged. A line feed becomes \x0A, which keeps a key from breaking the log line.
    for (unsigned char c : key) {
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::optional<std::string> Named(std::string_view prefix, std::string_view key) {
    if (!LocalStorageFileNames::IsSafeKey(key)) return std::nullopt;
    return LocalStorageFileNames::getDir() + std::string(prefix) + std::string(key);
}

}  // namespace

void LocalStorageFileNames::SetRootDirectory(std::string directory) {
    // "/data/store//" becomes "/data/store". A lone "/" is kept, because an empty root would mean
    // unset to getDir.
    while (directory.size() > 1 && directory.back() == '/')
        directory.pop_back();
    RootDirectory() = std::move(directory);
}

std::string LocalStorageFileNames::getDir() {
    if (RootDirectory().empty()) return Engine::Application::persistentDataPath().string() + "/";
    return RootDirectory() + "/";
}

bool LocalStorageFileNames::IsSafeKey(std::string_view key) {
    // The ".." test covers the whole key, so "a..b" is refused too. A NUL would end the path early
    // in C calls such as stat.
    const bool safe = !key.empty() && key.find('/') == std::string_view::npos &&
                      key.find("..") == std::string_view::npos && key.find('\0') == std::string_view::npos;
    if (!safe) Engine::Log::Error("invalid store key \"" + Printable(key) + "\"");
    return safe;
}

std::optional<std::string> LocalStorageFileNames::getConfFileFullName(std::string_view key) {
    return Named(CONF_PREFIX, key);
}

// Misc keys are encoded, so their form never holds "/" or ".."; only the empty key, which would
// name the bare prefix, is refused.
static std::optional<std::string> NamedMisc(std::string_view prefix, std::string_view key) {
    if (key.empty()) {
        Engine::Log::Error("invalid store key \"\"");
        return std::nullopt;
    }
    return LocalStorageFileNames::getDir() + std::string(prefix) +
           LocalStorageFileNames::encryptFileName(key);
}

std::optional<std::string> LocalStorageFileNames::getMiscConfIntFullName(std::string_view key) {
    return NamedMisc(MISC_CONF_I_PREFIX, key);
}

std::optional<std::string> LocalStorageFileNames::getMiscConfStringFullName(std::string_view key) {
    return NamedMisc(MISC_CONF_S_PREFIX, key);
}

std::optional<std::string> LocalStorageFileNames::getLogFullName(std::string_view key) {
    return Named(LOG_PREFIX, key);
}

std::optional<std::string> LocalStorageFileNames::getCacheFileFullName(std::string_view key) {
    return Named(CACHE_PREFIX, key);
}

std::string LocalStorageFileNames::getCacheMetaFullName() {
    return getDir() + CACHE_META;
}

std::optional<std::string> LocalStorageFileNames::getGameAssetBundleFullName(std::string_view gameId,
                                                                             std::int32_t ver) {
    if (!IsSafeKey(gameId)) return std::nullopt;
    // Id "7" with version 3 gives "gab_7_3" after the directory.
    return getDir() + GAME_ASSETBUNDLE_PREFIX + std::string(gameId) + "_" + std::to_string(ver);
}

std::optional<std::string> LocalStorageFileNames::getGameDataFullName(std::string_view gameId,
                                                                      std::int32_t ver) {
    if (!IsSafeKey(gameId)) return std::nullopt;
    return getDir() + GAME_DATA_PREFIX + std::string(gameId) + "_" + std::to_string(ver);
}

std::string LocalStorageFileNames::encryptFileName(std::string_view plain) {
    // An encoding, not a secret: "a" becomes "YQ==" and anyone can turn it back. Changing the
    // alphabet or padding would leave existing misc files unfound under their keys.
    return Crypto::Base64Encode(plain, Crypto::Base64Alphabet::UrlSafe);
}
