#pragma once
// The local file store: confs, misc values, logs, the picture cache and downloaded machine
// files, each a flat file in the persistent data directory. Nothing is kept in memory between
// calls but the records of the logs as last read (LogReadCache.h, checked against the file on
// every read). Texts are stored as Base64 of UTF-8 and one line end; bytes as they are. Every write
// goes to a side file that is then moved over the target, so a crash never leaves half a file;
// log appends go to the end of the open file, one write per record (OpenLogFiles.h), and reach
// the disk with the next SyncPending(). Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Bytes.h"
#include "core/util/Json.h"

class LocalStorageHelper {
  public:
    static constexpr std::int64_t CACHE_LIFETIME = 600;

    // The store's directory (tests pass a fresh temporary one).
    static void SetRootDirectory(std::string directory);

    // --- Confs: a text per key.
    static bool UpdateConf(std::string_view key, std::string_view content);
    static bool UpdateConfToFile(std::string_view key, std::string_view content);
    // The same, without waiting for the disk: the next SyncPending() flushes it.
    static bool UpdateConfUnsynced(std::string_view key, std::string_view content);
    // Flushes to the disk what was appended or written unsynced since the last call.
    static bool SyncPending();
    // Missing: none. Undecodable: the file is deleted, none.
    static std::optional<std::string> GetConf(std::string_view key);
    static void PurgeConf(std::string_view key);

    // --- Misc values; a 32-bit and a 64-bit value under one key share the "mci_" file.
    static void UpdateMiscIntConf(std::string_view key, std::int32_t v);
    static void UpdateMiscInt64Conf(std::string_view key, std::int64_t v);
    static std::optional<std::int32_t> GetMiscIntConf(std::string_view key);
    static std::optional<std::int64_t> GetMiscInt64Conf(std::string_view key);
    static void ClearMiscIntConf(std::string_view key);
    static void ClearMiscInt64Conf(std::string_view key);
    // No value deletes the file.
    static void UpdateMiscStringConf(std::string_view key, const std::optional<std::string>& v);
    static std::optional<std::string> GetMiscStringConf(std::string_view key);
    static void ClearMiscStringConf(std::string_view key);

    // --- Logs: ordered text records, one Base64 line each, ended by a line end.
    static bool appendLog(std::string_view key, std::string_view plain);
    // Missing: none. A line that does not decode stands as an empty element at its place; a
    // last line without its line end (a torn write) is no record.
    static std::optional<std::vector<std::optional<std::string>>> readLog(std::string_view key);
    static bool overrideLog(std::string_view key, std::string_view content);
    // The log becomes exactly `records`, in one atomic replace; none deletes it.
    static bool writeLog(std::string_view key, const std::vector<std::string>& records);
    static void purgeLog(std::string_view key);
    // Removes the first record; the file goes with the last one.
    static void popLog(std::string_view key);

    // --- Picture cache: bytes per key, fresh for CACHE_LIFETIME seconds.
    static bool UpdateCache(std::string_view key, const Bytes& data);
    static std::optional<Bytes> GetCache(std::string_view key);

    // --- Downloaded machine asset bundles and data files.
    static bool UpdateGameAssetBundle(std::string_view gameId, std::int32_t ver, const Bytes& content);
    static bool UpdateGameData(std::string_view gameId, std::int32_t ver, const Bytes& content);
    static std::optional<Bytes> GetGameAssetBundle(std::string_view gameId, std::int32_t ver);
    static std::optional<Bytes> GetGameData(std::string_view gameId, std::int32_t ver);
    static bool GameAssetBundleFileExist(std::string_view gameId, std::int32_t ver);
    static bool GameDataFileExist(std::string_view gameId, std::int32_t ver);
    static void DeleteGameAssetBundle(std::string_view gameId, std::int32_t ver);

    // Deletes every file directly in the directory.
    static void ClearAll();

    // --- Building blocks.
    // Writes the text and one "\n"; appends when the file exists and `appendIfExist` is set.
    static bool saveFile(const std::string& fullpath, std::string_view content, bool appendIfExist);
    static bool saveFile(const std::string& fullpath, const Bytes& content, bool appendIfExist);
    // Missing: none, silently.
    static std::optional<std::string> getFile(const std::string& fullpath);
    // Missing: none, with the error "get file failed " + name.
    static std::optional<Bytes> getFileBinary(const std::string& fullpath);
    static void purgeFile(const std::string& fullname);
    // Writes head + tail to a side file and renames it over `path`; flushed first when `sync`.
    static bool WriteAtomically(const std::string& path, std::string_view head, std::string_view tail,
                                bool sync);

    // The cache index: a JSON array of {"key", "ctime"} in first-cached order.
    static Json loadCacheMeta();
    static bool saveCacheMeta(const Json& metaArray);
    static int findKeyInMetaArray(const Json& metaArray, std::string_view key);
    static bool updateMetaItemArray(Json& metaArray, const Json& item);
};
