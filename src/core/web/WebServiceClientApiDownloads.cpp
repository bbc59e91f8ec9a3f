// The static downloads of WebServiceClient: machine data files and asset bundles.
//
// Each running bundle transfer carries a token; its completion is delivered only to the entry
// of the same token. A cancel removes the entry and abandons the exchange, so a cancelled
// transfer can never hand its bytes to a later request of the same machine.
#include <algorithm>

#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"

namespace {

// Fetches machine data files and asset bundles as binary replies and reports to the caller's
// callbacks. A data file is one request with one answer, while a bundle transfer lives in
// gabDownloading_ from its start until FinishGab or DeleteGameFromQueue removes it. Both of these
// take the handler out, erase the entry, refresh isDownloading and call the handler last, so a
// callback sees the finished state and may request the same game again.
constexpr const char* kCancel = "cancel";

// Walks the caller's list by reference, so the list must outlive the calls even if a listener
// cancels the transfer that owns it.
void Tell(const std::vector<WebServiceClient::ProgressCallback>& listeners, float value) {
    for (const auto& listener : listeners)
        if (listener) listener(value);
}

}  // namespace

void WebServiceClient::GetGameData(std::string gameId, std::int32_t ver, BytesCallback onFinish) {
    const std::string address = URLs::getGameDataURL(gameId, ver);
    Engine::Log::Info("GetGameData url " + address);
    StartCoroutine(
        GetBinary(address, std::nullopt, std::nullopt, HTTP_BINARY_TIMEOUT, nullptr,
                  [cb = std::move(onFinish)](const std::string& error, const std::optional<Bytes>& bytes,
                                             const std::optional<HeaderMap>&) {
                      if (!error.empty()) {
                          Engine::Log::Error("get game data err");
                          if (cb) cb(std::nullopt);
                          return;
                      }
                      // An empty body counts as a failure, so onFinish receives either at least
                      // one byte or none.
                      if (!bytes || bytes->empty()) {
                          Engine::Log::Error("got game data null");
                          if (cb) cb(std::nullopt);
                          return;
                      }
                      if (cb) cb(bytes);
                  }));
}

void WebServiceClient::GetGameAssetBundle(std::string gameId, std::int32_t ver,
                                          std::optional<std::string> url,
                                          std::vector<ProgressCallback> listOnProgress,
                                          GabFinishCallback onFinish) {
    // A given url wins over the address built from gameId and ver.
    const std::string address = url ? URLs::getFullURL(*url) : URLs::getGameAssetBundleURL(gameId, ver);
    // Turns every ending into a last progress value and one answer: 1 and ("", bytes) on success,
    // 0 and (error, none) otherwise. It owns a copy of the listeners because it runs after the
    // entry has been erased.
    BinaryCallback handler = [listeners = listOnProgress, cb = std::move(onFinish)](
                                 const std::string& error, const std::optional<Bytes>& bytes,
                                 const std::optional<HeaderMap>&) {
        if (error.empty() && bytes && !bytes->empty()) {
            Tell(listeners, 1.0f);
            if (cb) cb("", bytes);
            return;
        }
        Tell(listeners, 0.0f);
        if (error.empty()) Engine::Log::Error("got gab null");
        // A reply without error but with missing or empty bytes is reported as "null", so an empty
        // error text always means usable bytes.
        if (cb) cb(error.empty() ? "null" : error, std::nullopt);
    };

    // The search is by game id, which keeps gabDownloading_ at one entry per game. When one is
    // found, the ver and url of this call have no effect.
    const auto running = std::find_if(gabDownloading_.begin(), gabDownloading_.end(),
                                      [&](const auto& entry) { return entry.first == gameId; });
    if (running != gabDownloading_.end()) {
        // The running transfer reports to the newest caller; no second transfer starts.
        running->second.listeners = std::move(listOnProgress);
        // Listeners and handler are replaced together, so progress and the final answer go to the
        // same caller.
        running->second.handler = std::move(handler);
        return;
    }

    // Tokens tell apart two transfers of one game: if transfer 5 is cancelled and 6 started, a
    // late end of 5 finds no entry and leaves 6 alone.
    const std::uint64_t token = nextGabToken_++;
    GabTransfer transfer;
    transfer.token = token;
    transfer.listeners = std::move(listOnProgress);
    transfer.handler = std::move(handler);
    // The entry must exist before the coroutine starts, because onProgress and onDone look it up
    // by token.
    gabDownloading_.emplace_back(gameId, std::move(transfer));
    isDownloading = true;

    auto onProgress = [this, gameId, token](float progress) {
        for (const auto& [id, entry] : gabDownloading_) {
            if (id != gameId || entry.token != token) continue;
            const auto listeners = entry.listeners;  // a listener may cancel the download
            Tell(listeners, progress);
            // Leaving at once matters: a listener may have erased the entry, and the loop must not
            // go on over the changed container.
            return;
        }
    };
    auto onDone = [this, gameId, token](const std::string& error, const std::optional<Bytes>& bytes,
                                        const std::optional<HeaderMap>& headers) {
        FinishGab(gameId, token, error, bytes, headers);
    };
    const Engine::RoutineRef routine = StartCoroutine(
        GetBinary(address, std::nullopt, std::nullopt, HTTP_BINARY_TIMEOUT, onProgress, onDone));
    // Looked up again by token because the entry may have moved or gone since it was added.
    for (auto& [id, entry] : gabDownloading_)
        if (entry.token == token) entry.routine = routine;
}

void WebServiceClient::FinishGab(const std::string& gameId, std::uint64_t token, const std::string& error,
                                 const std::optional<Bytes>& bytes, const std::optional<HeaderMap>& headers) {
    const auto it = std::find_if(gabDownloading_.begin(), gabDownloading_.end(),
                                 [&](const auto& entry) { return entry.second.token == token; });
    if (it == gabDownloading_.end()) return;  // cancelled: nobody waits for it
    // Moved out before the erase, which destroys the entry.
    BinaryCallback handler = std::move(it->second.handler);
    gabDownloading_.erase(it);
    UpdateDownloadingFlag();
    if (!error.empty()) {
        if (error == "timedout")
            Engine::Log::Error("gab download " + gameId + " (maybe timedout) wwwError :");
        else
            Engine::Log::Error("gab download " + gameId + " wwwError :" + error);
    }
    if (handler) handler(error, error.empty() ? bytes : std::nullopt, error.empty() ? headers : std::nullopt);
}

void WebServiceClient::DeleteGameFromQueue(std::string_view gameId) {
    const auto it = std::find_if(gabDownloading_.begin(), gabDownloading_.end(),
                                 [&](const auto& entry) { return entry.first == gameId; });
    if (it == gabDownloading_.end()) return;
    BinaryCallback handler = std::move(it->second.handler);
    // Copied before the erase, since the coroutine still has to be stopped afterwards.
    const Engine::RoutineRef routine = it->second.routine;
    gabDownloading_.erase(it);
    UpdateDownloadingFlag();
    // Abandons the exchange; the transfer's end can no longer reach anyone.
    if (routine.IsRunning()) StopCoroutine(routine);
    // The waiting caller is answered too: its listeners get 0 and its callback gets "cancel"
    // without bytes.
    if (handler) handler(kCancel, std::nullopt, std::nullopt);
}

std::optional<std::string> WebServiceClient::isDownloadingGab() const {
    if (gabDownloading_.empty()) return std::nullopt;
    // New entries go to the back, so the front is the oldest transfer still running.
    return gabDownloading_.front().first;
}

bool WebServiceClient::IsDownloadingGAB(std::string_view gameId) const {
    return std::any_of(gabDownloading_.begin(), gabDownloading_.end(),
                       [&](const auto& entry) { return entry.first == gameId; });
}

void WebServiceClient::UpdateDownloadingFlag() {
    isDownloading = !gabDownloading_.empty();
}
