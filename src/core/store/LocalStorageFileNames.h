#pragma once
// Full names of the local file store's files: the persistent data directory, "/", a prefix and
// a key. A key or machine id that would lead the name out of the directory ("/", "..", a NUL
// or an empty text) gives no name and logs an error.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class LocalStorageFileNames {
  public:
    static constexpr const char* CONF_PREFIX = "conf_";
    static constexpr const char* MISC_CONF_I_PREFIX = "mci_";
    static constexpr const char* MISC_CONF_S_PREFIX = "mcs_";
    static constexpr const char* LOG_PREFIX = "lg_";
    static constexpr const char* CACHE_PREFIX = "cache_";
    static constexpr const char* CACHE_META = "cache_meta";
    static constexpr const char* GAME_ASSETBUNDLE_PREFIX = "gab_";
    static constexpr const char* GAME_DATA_PREFIX = "gd_";

    // The directory every file lies in; while unset (or set to ""), the engine's persistent data
    // directory.
    static void SetRootDirectory(std::string directory);
    // The directory followed by "/".
    static std::string getDir();

    static std::optional<std::string> getConfFileFullName(std::string_view key);
    static std::optional<std::string> getMiscConfIntFullName(std::string_view key);
    static std::optional<std::string> getMiscConfStringFullName(std::string_view key);
    static std::optional<std::string> getLogFullName(std::string_view key);
    static std::optional<std::string> getCacheFileFullName(std::string_view key);
    static std::string getCacheMetaFullName();
    static std::optional<std::string> getGameAssetBundleFullName(std::string_view gameId, std::int32_t ver);
    static std::optional<std::string> getGameDataFullName(std::string_view gameId, std::int32_t ver);

    // The key's UTF-8 bytes in URL- and file-name-safe Base64 with "=" padding.
    static std::string encryptFileName(std::string_view plain);

    // Whether `key` may go into a file name as it is; logs an error when not.
    static bool IsSafeKey(std::string_view key);
};
