// The data agent's machine content: the one-at-a-time asset-bundle download queue, the loaded
// bundle, and the machine data files. Everything is checked before it is stored or used: the
// machine id must have its form, and bytes must read as their format.
#include <exception>

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageFileNames.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

// Version 2 of "s4" gives "s4_2". This is the key of loadedAssetBundle as well as the name used in
// log lines, so two versions of one machine count as different bundles.
std::string BundleKey(std::string_view gameId, std::int32_t ver) {
    return std::string(gameId) + "_" + std::to_string(ver);
}

// The bundle in `bytes` (not loaded) when it reads as one and is the bundle of this machine and
// version.
std::shared_ptr<Engine::AssetBundle> CheckedBundle(const Bytes& bytes, std::string_view gameId,
                                                   std::int32_t ver) {
    std::string error;
    auto bundle = Engine::AssetBundle::Read(bytes, &error);
    if (!bundle) {
        Engine::Log::Error("bad asset bundle " + BundleKey(gameId, ver) + ": " + error);
        return nullptr;
    }
    // A readable bundle can still belong to another machine or version, so the id and version it
    // carries are compared with those asked for. Without this it would be stored or loaded under
    // the wrong key.
    if (bundle->gameId() != gameId || bundle->version() != ver) {
        Engine::Log::Error("asset bundle " + BundleKey(bundle->gameId(), bundle->version()) + " is not " +
                           BundleKey(gameId, ver));
        return nullptr;
    }
    return bundle;
}

// Tests the format by unpacking in full. That runs on a copy, because gdUnpack gets a pointer to
// its buffer and the callers go on to store or return the packed bytes.
bool IsGameDataFormat(const Bytes& bytes) {
    Bytes copy = bytes;
    return Utilities::gdUnpack(&copy).has_value();
}

}  // namespace

// Tells only that a file exists; its content is checked when GetGameAssetBundle reads it, so
// loading can still fail after a true here.
bool DataStoreAgent::IsGameAssetBundleCached(std::string_view gameId, std::int32_t ver) {
    return IsMachineId(gameId) && LocalStorageHelper::GameAssetBundleFileExist(gameId, ver);
}

bool DataStoreAgent::IsInDownloadQueue(std::string_view gameId) const {
    return downloads_.IsQueued(gameId);
}

void DataStoreAgent::DelGabDownloadCtxFromQueue(std::string_view gameId) {
    downloads_.Remove(gameId);
}

void DataStoreAgent::FetchAndCacheRemoteAssetBundle(std::string gameId, std::int32_t ver,
                                                    std::optional<std::string> downloadURL,
                                                    ProgressCallback onProgress, DoneCallback callback,
                                                    const void* requester) {
    // A refused id is reported through the callback before this call returns, so callers must be
    // ready for an immediate answer.
    if (!IsMachineId(gameId)) {
        Engine::Log::Error("refuse asset bundle download for bad machine id " + gameId);
        if (callback) callback(false);
        return;
    }
    GabDownloadContext ctx;
    ctx.gameId = std::move(gameId);
    ctx.ver = ver;
    ctx.downloadURL = std::move(downloadURL);
    // The single fields take copies first, since the same two functions are moved into the lists
    // below and are unspecified afterwards. FinishDownload calls the ones in the list.
    ctx.onProgress = onProgress;
    ctx.callback = callback;
    ctx.requester = requester;
    ctx.listOnProgress.push_back(std::move(onProgress));
    ctx.listCallBack.push_back(std::move(callback));

    WebServiceClient* web = WebServiceClient::Instance();
    // Without a web client, no download counts as running.
    const auto running = web ? web->isDownloadingGab() : std::nullopt;
    if (downloads_.Add(std::move(ctx), running) == BundleDownloadQueue::Added::JoinedRunning) StartDownload();
}

void DataStoreAgent::StartDownload() {
    WebServiceClient* web = WebServiceClient::Instance();
    const GabDownloadContext* current = downloads_.Current();
    if (!web || !current) {
        Engine::Log::Error("start gab download failed: no web client");
        return;
    }
    // The answer may come after the agent is destroyed; the reference then yields null and the
    // answer is dropped.
    Engine::Ref<DataStoreAgent> self(this);
    // Copied so that the answer is matched to the request as it stood at the start, whatever
    // happens to the queue meanwhile. The callbacks told at the end are the ones in this copy.
    const GabDownloadContext ctx = *current;
    web->GetGameAssetBundle(ctx.gameId, ctx.ver, ctx.downloadURL, ctx.listOnProgress,
                            [self, ctx](const std::string&, const std::optional<Bytes>& bytes) {
                                if (DataStoreAgent* agent = self.get()) agent->FinishDownload(ctx, bytes);
                            });
}

// Success means that the bytes arrived, passed the check and were written. Failing at any of these
// steps reports false to the listed callbacks.
void DataStoreAgent::FinishDownload(const GabDownloadContext& ctx, const std::optional<Bytes>& bytes) {
    bool ok = false;
    if (bytes) {
        // Stored only as the bundle of the machine and version it was asked for, and only when
        // it reads as a bundle of exactly those.
        ok = CheckedBundle(*bytes, ctx.gameId, ctx.ver) != nullptr &&
             LocalStorageHelper::UpdateGameAssetBundle(ctx.gameId, ctx.ver, *bytes);
    }
    for (const DoneCallback& callback : ctx.listCallBack) {
        // A request made without a callback still put an empty entry in the list, and calling an
        // empty std::function throws.
        if (!callback) continue;
        // Caught one by one, so that a callback that throws a standard exception does not keep the
        // later ones from hearing the result.
        try {
            callback(ok);
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("gab download callback failed ") + e.what());
        }
    }
}

// Calls the callback exactly once, before returning, with null when there is no bundle to give.
// The callback itself is not tested, so it must not be empty.
void DataStoreAgent::GetGameAssetBundle(
    std::string_view gameId, const std::function<void(std::shared_ptr<Engine::AssetBundle>)>& callback) {
    const auto lobby = GetLobbyData();
    if (!lobby) {
        Engine::Log::Warning("dont have lobby data");
        callback(nullptr);
        return;
    }
    // Version 1 applies when the lobby does not list the machine. The loop runs to the end, so
    // with duplicate ids the last item's version counts.
    std::int32_t ver = 1;
    if (lobby->items) {
        for (const LobbyItemData& item : *lobby->items)
            if (item.gameId && *item.gameId == gameId) ver = item.sceneVersion;
    }
    if (IsBuiltinGame(gameId) || !IsMachineId(gameId)) {
        callback(nullptr);
        return;
    }
    const std::string key = BundleKey(gameId, ver);
    // A bundle the engine has unloaded since (an engine reset) is read again.
    if (const auto it = loadedAssetBundle.find(key);
        it != loadedAssetBundle.end() && it->second->isLoaded()) {
        callback(it->second);
        return;
    }
    // What is held is unloaded before the next bundle is read, so the map never has more than one
    // entry. Moving from "s4_1" to "s4_2" releases the old version here.
    DisposeGameAssetBundle();
    const auto bytes = LocalStorageHelper::GetGameAssetBundle(gameId, ver);
    if (!bytes) {
        callback(nullptr);
        return;
    }
    // Checked again although FinishDownload checked before storing, as the file may have changed
    // on disk since.
    auto bundle = CheckedBundle(*bytes, gameId, ver);
    if (!bundle) {
        // Never loaded: the file goes, so that the lobby offers the download again.
        LocalStorageHelper::DeleteGameAssetBundle(gameId, ver);
        callback(nullptr);
        return;
    }
    // A good file stays even when its scenes cannot be added now (the same machine is loaded
    // by someone else).
    if (std::string error; !bundle->Load(&error)) {
        Engine::Log::Error("asset bundle " + key + " not loaded: " + error);
        callback(nullptr);
        return;
    }
    // Kept only after a successful load, so a failed one is tried again from the file on the next
    // call.
    loadedAssetBundle[key] = bundle;
    callback(bundle);
}

// Unloads even bundles that a caller still holds: clearing the map gives up only the agent's share
// of the object, which then remains but is unloaded.
void DataStoreAgent::DisposeGameAssetBundle() {
    for (auto& [key, bundle] : loadedAssetBundle)
        if (bundle) bundle->Unload();
    loadedAssetBundle.clear();
}

// Reads data built into the app, not the downloaded files that GetCachedGameData returns. The
// lobby record only has to exist; its content is not used.
std::optional<Bytes> DataStoreAgent::GetGameData(std::string_view gameId) const {
    if (!GetLobbyData()) {
        Engine::Log::Warning("dont have lobby data");
        return std::nullopt;
    }
    // "s3" is looked up as "Data/s3_9". The id is checked before it becomes part of a path.
    const auto resource =
        IsMachineId(gameId) ? Engine::Resources::Load("Data/" + std::string(gameId) + "_9") : nullptr;
    if (!resource) {
        Engine::Log::Error("load game data for " + std::string(gameId) + "failed");
        return std::nullopt;
    }
    return Bytes(resource->text().begin(), resource->text().end());
}

// Returns the bytes still packed, as they were stored; the caller has to unpack them.
std::optional<Bytes> DataStoreAgent::GetCachedGameData(std::string_view gameId, std::int32_t ver) {
    if (!IsMachineId(gameId)) return std::nullopt;
    auto bytes = LocalStorageHelper::GetGameData(gameId, ver);
    if (!bytes) return std::nullopt;
    if (!IsGameDataFormat(*bytes)) {
        Engine::Log::Error("bad game data " + BundleKey(gameId, ver) + " deleted");
        // With the bad file removed, IsGameDataCached can report false and the data can be fetched
        // again.
        if (const auto name = LocalStorageFileNames::getGameDataFullName(gameId, ver))
            LocalStorageHelper::purgeFile(*name);
        return std::nullopt;
    }
    return bytes;
}

bool DataStoreAgent::IsGameDataCached(std::string_view gameId, std::int32_t ver) {
    return IsMachineId(gameId) && LocalStorageHelper::GameDataFileExist(gameId, ver);
}

void DataStoreAgent::FetchAndCacheRemoteGameData(std::string gameId, std::int32_t ver,
                                                 std::function<void(const std::optional<Bytes>&)> callback) {
    // A malformed id and a missing web client share one refusal, answered at once with none.
    WebServiceClient* web = IsMachineId(gameId) ? WebServiceClient::Instance() : nullptr;
    if (!web) {
        Engine::Log::Error("refuse game data download for " + gameId);
        if (callback) callback(std::nullopt);
        return;
    }
    // The id is copied into the handler, not moved, because it is also an argument of this same
    // call. The handler does not use the agent, so it still works if the agent is gone by then.
    web->GetGameData(gameId, ver, [gameId, ver, cb = std::move(callback)](const std::optional<Bytes>& bytes) {
        if (bytes && !IsGameDataFormat(*bytes)) {
            Engine::Log::Error("bad game data " + BundleKey(gameId, ver) + " not stored");
            if (cb) cb(std::nullopt);
            return;
        }
        // The result of the write is not looked at: the callback gets good bytes even when they
        // could not be stored, and none when the download brought nothing.
        if (bytes) LocalStorageHelper::UpdateGameData(gameId, ver, *bytes);
        if (cb) cb(bytes);
    });
}
