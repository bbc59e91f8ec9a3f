// The picture cache: raw bytes per key and the JSON index "cache_meta" of write times.
#include "core/store/LocalStorageFileNames.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/JsonValue.h"
#include "core/util/Utilities.h"
#include "platform/engine/Log.h"

namespace {

// "ctime" of an index entry. Read 64-bit so stamps past 2038 keep working.
std::optional<std::int64_t> CreationTime(const Json& entry) {
    // Gives nothing for a missing or unreadable stamp, and only the unreadable one is logged. Both
    // callers then treat the entry as expired, so a damaged stamp cannot keep a picture alive.
    const Json* value = JsonValue::Member(entry, "ctime");
    if (!value) return std::nullopt;
    std::string error;
    auto ctime = JsonValue::ToInt64(*value, &error);
    if (!ctime) Engine::Log::Error("parse int err " + error);
    return ctime;
}

// Were the lifetime 100, an entry written at 1000 would be fresh at 1099 and stale at 1100. An
// entry that is not an object counts as stale, so the walk clears junk as well.
bool FreshForWalk(const Json& entry, std::int64_t now) {
    if (!entry.is_object()) return false;
    const auto ctime = CreationTime(entry);
    return ctime && *ctime + LocalStorageHelper::CACHE_LIFETIME > now;
}

// Removes the first stale entry and its file; one write drops at most one.
void DropFirstStale(Json& meta, std::int64_t now) {
    for (std::size_t i = 0; i < meta.size(); ++i) {
        if (FreshForWalk(meta[i], now)) continue;
        const Json* keyValue = JsonValue::Member(meta[i], "key");
        // Copied out before the erase, because keyValue points into the entry that the erase
        // destroys.
        const std::optional<std::string> key =
            keyValue && keyValue->is_string() ? std::optional(keyValue->get<std::string>()) : std::nullopt;
        meta.erase(i);
        // An index entry names its file only through a safe key: a damaged index never leads a
        // delete out of the store.
        if (key) {
            if (const auto file = LocalStorageFileNames::getCacheFileFullName(*key))
                LocalStorageHelper::purgeFile(*file);
        }
        return;
    }
}

}  // namespace

Json LocalStorageHelper::loadCacheMeta() {
    const auto text = getFile(LocalStorageFileNames::getCacheMetaFullName());
    // A missing index, or one that is not an array, reads as empty, so callers can rely on getting
    // an array.
    if (!text) return Json::array();
    Json meta = JsonText::Parse(*text);
    return meta.is_array() ? meta : Json::array();
}

bool LocalStorageHelper::saveCacheMeta(const Json& metaArray) {
    return saveFile(LocalStorageFileNames::getCacheMetaFullName(), JsonText::Dump(metaArray), false);
}

int LocalStorageHelper::findKeyInMetaArray(const Json& metaArray, std::string_view key) {
    if (!metaArray.is_array()) return -1;
    for (std::size_t i = 0; i < metaArray.size(); ++i) {
        const Json* k = JsonValue::Member(metaArray[i], "key");
        if (k && k->is_string() && k->get_ref<const std::string&>() == key) return static_cast<int>(i);
    }
    return -1;
}

// Replacing in place keeps one entry per key, with its position unchanged. An item without a
// string key matches nothing and is appended.
bool LocalStorageHelper::updateMetaItemArray(Json& metaArray, const Json& item) {
    if (!metaArray.is_array()) metaArray = Json::array();
    const Json* key = JsonValue::Member(item, "key");
    const int index = key && key->is_string() ? findKeyInMetaArray(metaArray, key->get<std::string>()) : -1;
    if (index >= 0) {
        metaArray[static_cast<std::size_t>(index)] = item;
    } else {
        metaArray.push_back(item);
    }
    return true;
}

bool LocalStorageHelper::UpdateCache(std::string_view key, const Bytes& data) {
    const auto name = LocalStorageFileNames::getCacheFileFullName(key);
    if (!name) return false;
    Engine::Log::Warning("saving " + *name);
    // The picture goes first and the index second, so a failed write leaves the index as it was
    // and lists nothing new.
    if (!saveFile(*name, data, false)) {
        Engine::Log::Error("write cache for " + std::string(key) + " failed");
        return false;
    }
    const std::int64_t now = Utilities::GetTimeStamp();
    Json meta = loadCacheMeta();
    Json item = Json::object();
    item["key"] = std::string(key);
    item["ctime"] = now;
    updateMetaItemArray(meta, item);
    // Must follow the update: a rewritten key carries its new stamp by now. In the other order its
    // old, stale entry could be picked, and the walk would delete the file just saved.
    DropFirstStale(meta, now);
    return saveCacheMeta(meta);
}

std::optional<Bytes> LocalStorageHelper::GetCache(std::string_view key) {
    const auto name = LocalStorageFileNames::getCacheFileFullName(key);
    if (!name) return std::nullopt;
    const Json meta = loadCacheMeta();
    const int index = findKeyInMetaArray(meta, key);
    // The index decides, not the file: a picture without an entry is not served even if its bytes
    // are on disk.
    if (index < 0) return std::nullopt;
    const auto ctime = CreationTime(meta[static_cast<std::size_t>(index)]);
    // An expired picture is withheld here but not deleted; removal is left to the walk in
    // UpdateCache.
    if (!ctime || *ctime + CACHE_LIFETIME < Utilities::GetTimeStamp()) return std::nullopt;
    return getFileBinary(*name);
}
