/*
 * Answers the tile's bundle questions by forwarding each call to the data agent or the web client.
 * The adapter holds no state: the two singletons are looked up again on each call, so it can be
 * made before they exist. While one is absent, its queries answer false and its commands do
 * nothing.
 */
#include "lobby/SlotDownloads.h"

#include "core/store/DataStoreAgent.h"
#include "core/web/WebServiceClient.h"

namespace {

class LiveSlotDownloads final : public ISlotDownloads {
  public:
    bool IsBuiltinGame(std::string_view id) const override { return DataStoreAgent::IsBuiltinGame(id); }
    bool IsCached(std::string_view id, std::int32_t ver) const override {
        return DataStoreAgent::IsGameAssetBundleCached(id, ver);
    }
    bool AnyDownloadRunning() const override {
        const WebServiceClient* web = WebServiceClient::Instance();
        // The web client reports the running transfer as an optional, so a value of whatever kind
        // means one is running.
        return web && web->isDownloadingGab().has_value();
    }
    bool IsDownloading(std::string_view id) const override {
        const WebServiceClient* web = WebServiceClient::Instance();
        return web && web->IsDownloadingGAB(id);
    }
    bool IsQueued(std::string_view id) const override {
        const DataStoreAgent* agent = DataStoreAgent::Instance();
        return agent && agent->IsInDownloadQueue(id);
    }
    void Fetch(std::string id, std::int32_t ver, std::function<void(float)> onProgress,
               std::function<void(bool)> onDone, const void* requester) override {
        // Without a data agent no fetch starts, and neither callback is called.
        if (DataStoreAgent* agent = DataStoreAgent::Instance())
            agent->FetchAndCacheRemoteAssetBundle(std::move(id), ver, std::nullopt, std::move(onProgress),
                                                  std::move(onDone), requester);
    }
    // Goes to the web client, the side IsDownloading asks; RemoveFromQueue goes to the data agent,
    // the side IsQueued asks.
    void CancelDownload(std::string_view id) override {
        if (WebServiceClient* web = WebServiceClient::Instance()) web->DeleteGameFromQueue(id);
    }
    void RemoveFromQueue(std::string_view id) override {
        if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->DelGabDownloadCtxFromQueue(id);
    }
    void Usage(const std::string& line) override {
        if (WebServiceClient* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer(line);
    }
};

}  // namespace

std::shared_ptr<ISlotDownloads> ISlotDownloads::Live() {
    return std::make_shared<LiveSlotDownloads>();
}
