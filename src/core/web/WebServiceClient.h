#pragma once
// Client of the game server's HTTP JSON API: a process-wide component reached through Instance().
// Every operation is called on the main thread, starts a routine on this component and returns
// at once; the routine checks its request once per frame and calls back on the main thread.
// Failures reach callers as null results, false or error texts; nothing is thrown.
//
// Files: WebServiceClient.cpp (transport), WebServiceClientSession.cpp (version check, login,
// update upload), WebServiceEnvelope.* (envelope, cookies, scrambling), WebServiceClientApi.cpp
// (endpoint operations), WebServiceClientApiShop.cpp (shop), WebServiceClientApiDownloads.cpp
// (machine data and asset-bundle transfers), LobbyDataReply.cpp (the lobby reply).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/lobby/LobbyData.h"
#include "core/util/Bytes.h"
#include "core/util/Json.h"
#include "core/web/RetryChain.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClientApiRecords.h"
#include "core/web/WebServiceEnvelope.h"
#include "core/web/WebServiceRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/http/HttpTypes.h"

namespace Http {
class Client;
}

class WebServiceClient : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr float HTTP_TIMEOUT = 12.0f;
    static constexpr float HTTP_BINARY_TIMEOUT = 600.0f;

    // Completion of a text request: the error text (empty on success), the reply text and the
    // response headers (the login gives its cookie map in their place).
    using TextCallback = std::function<void(const std::string& error, const std::optional<std::string>& text,
                                            const std::optional<HeaderMap>& headers)>;
    using BinaryCallback = std::function<void(const std::string& error, const std::optional<Bytes>& bytes,
                                              const std::optional<HeaderMap>& headers)>;
    using ProgressCallback = std::function<void(float)>;

    WebServiceClient();
    ~WebServiceClient() override;

    // The live client, created on first use through the service registry.
    static WebServiceClient* Instance();
    // The live client when there is one, without making one.
    static WebServiceClient* Current();

    void Awake() override;
    // Refreshes the level table (GetSlotLevelConfig) once the client is up.
    void Start() override;
    void Update() override;

    // --- transport routines (started on this component by the operations) -----------------
    Engine::Routine PostForText(std::string url, std::optional<FormFields> paramDict,
                                std::optional<HeaderMap> reqHeaders, float timeout, TextCallback callback);
    // The login's request: its exchange runs on a worker thread; reqHeaders is not sent.
    Engine::Routine PostForText_EX(std::string url, std::optional<FormFields> paramDict,
                                   std::optional<HeaderMap> reqHeaders, float timeout, TextCallback callback);
    Engine::Routine PostBinaryForText(std::string url, Bytes body, std::optional<HeaderMap> reqHeaders,
                                      float timeout, TextCallback callback);
    Engine::Routine GetForText(std::string baseURL, std::optional<FormFields> paramDict,
                               std::optional<HeaderMap> reqHeaders, float timeout, TextCallback callback);
    Engine::Routine GetBinary(std::string baseURL, std::optional<FormFields> paramDict,
                              std::optional<HeaderMap> reqHeaders, float timeout, ProgressCallback onProgress,
                              BinaryCallback onFinish);
    Engine::Routine DelayAction(float delaySeconds, std::function<void()> action);

    static std::string buildHTTPGetURL(std::string_view baseURL, const std::optional<FormFields>& paramDict) {
        return URLs::buildHTTPGetURL(baseURL, paramDict);
    }

    // --- reply envelope and scrambling ---------------------------------------------------------
    static bool parseAPIResult(std::string_view text, std::int32_t& retcode,
                               std::optional<std::string>& message, std::optional<Json>& dataObj) {
        return WebServiceEnvelope::parseAPIResult(text, retcode, message, dataObj);
    }
    static std::string encUpdateData(std::string_view plain, std::string_view key) {
        return WebServiceEnvelope::encUpdateData(plain, key);
    }

    // The device identity the login sends ("deviceId", "deviceModel"); a setting of the app.
    struct DeviceInfo {
        std::string deviceId;
        std::string deviceModel;
    };
    static const DeviceInfo& GetDeviceInfo();
    static void SetDeviceInfo(DeviceInfo info);

    // --- session calls -------------------------------------------------------------------------
    void VersionCheck(std::function<void(std::optional<VersionCheckRes>)> callback);
    void Login(std::string fbId, std::string fbToken, bool isHuman,
               std::function<void(std::optional<LoginRes>)> callback);
    void UpdateChipExp(std::string uid, std::string skey, std::string plain,
                       std::function<void(std::optional<UpdateChipExpRes>)> callback);

    static std::optional<VersionCheckRes> parseVerCheckResFromHTTPResponse(std::string_view text);
    static std::optional<LoginRes> parseLoginResFromHTTPResponse(const std::optional<std::string>& text,
                                                                 const std::optional<HeaderMap>& cookies);
    static std::optional<UpdateChipExpRes> parseUpdateResFromHTTPResponse(std::string_view text);

    // --- endpoint operations (WebServiceClientApi*.cpp) --------------------------------------
    using FlagCallback = std::function<void(bool)>;
    using FlagTextCallback = std::function<void(bool, const std::optional<std::string>&)>;

    // Session and configuration tables.
    void ConnectSocial(std::string uid, std::string skey, std::string fbId, std::string fbToken,
                       std::function<void(std::optional<ConnectResult>)> callback);
    // A transport error calls back null once and then repeats the request every 0.5 s, with
    // results that reach nobody, until one gets through.
    void GetLobby(std::function<void(std::optional<LobbyData>)> callback);
    void GetLevelConfig(std::string version, FlagTextCallback callback);
    void GetSlotLevelConfig();  // run on wake: built-in level table, then the server's refresh
    // The server's level table is still on its way (from the wake request until it is stored,
    // found current or failed): what reads the level table waits for it.
    bool LevelConfigPending() const { return levelConfigPending_; }
    // Counts the level tables stored, so that a reader holding a parsed copy knows to read again.
    std::uint64_t LevelConfigRevision() const { return levelConfigRevision_; }
    void GetOnlineBonusConfig(std::string version, FlagTextCallback callback);
    void GetWheelGameConfig(FlagTextCallback callback);
    void GetDaily7Config(FlagTextCallback callback);
    void UpdateVipConfig(std::string version, FlagTextCallback callback);
    void UpdateAchieve(std::string version, FlagTextCallback callback);
    void GetPurchaseCfg(FlagTextCallback callback);

    // Rewards.
    void ClaimFree(std::string uid, std::string skey,
                   std::function<void(std::optional<ClaimFreeResult>)> callback);
    void GetIdleCoinBonusView(FlagTextCallback callback);
    void GetIdleCoinBonus(FlagTextCallback callback);

    // Shop, purchases and VIP.
    void FetchShop(std::function<void(std::optional<ShopData>)> callback);
    void GetPromo(std::string reason, std::string uid, std::string skey,
                  std::function<void(std::optional<GetPromoRes>)> callback);
    // delivered: the server answered; accepted: its reply's code was 0. The session cookie goes
    // along so that the server can tie the proof to the player.
    // data: the reply's "data" when delivered (what the server credited, for an accepted proof).
    using VerifyCallback =
        std::function<void(bool delivered, bool accepted, const std::optional<Json>& data)>;
    void SendPayVerifyAndroid(std::string uid, std::string purchaseData, std::string signature,
                              VerifyCallback callback);
    void SendPayVerifyIOS(std::string uid, std::string receipt, VerifyCallback callback);
    // -100: the request failed; -200: no readable result; else the server's result.
    void ClaimFBPayStatus(std::string uid, std::string skey, std::int64_t payId,
                          std::function<void(std::int32_t)> callback);
    void UploadUserVipPts(std::int32_t points);
    void PostHttpRequest(FormFields fields, std::string path, FlagTextCallback callback);

    // Social, ranks and profile.
    void UploadUserAchievement(FormFields fields, FlagCallback callback);
    void CheckInviteCode(FormFields fields, FlagCallback callback);
    void GetRankDataByUrl(std::string version, std::string address, FlagTextCallback callback);
    void GetWeeklyRank(std::string version, FlagTextCallback callback);
    void GetVipPointsRank(std::string version, FlagTextCallback callback);
    void SetUserProfile(std::int32_t picId, std::string name, std::string mail, std::string age,
                        std::string gender, FlagCallback callback);
    void SendFeedback(std::string name, std::string mail, std::string text, FlagCallback callback);
    void HttpRequestGetText(std::string address, FlagTextCallback callback);

    // Usage lines and reports.
    void SendUserAnalysisToServer(std::string line);
    void UploadUserData(FormFields fields, FlagCallback callback);
    void SendReport(std::string type, std::string text, FlagCallback callback);

    // Reply parsers.
    static std::optional<LobbyData> parseLobbyData(std::string_view text);
    static std::optional<ShopData> processShopData(std::string_view text);
    static std::optional<GetPromoRes> parsePromoItemDataFromHTTPRes(std::string_view text);
    static std::optional<ClaimFreeResult> parseClaimResFromHTTPResponse(std::string_view text);
    static std::optional<ConnectResult> parseConnectResFromHTTPResponse(std::string_view text);
    static std::int32_t parseFBPayClaimResult(std::string_view text);

    // --- static downloads (WebServiceClientApiDownloads.cpp) -----------------------------------
    using BytesCallback = std::function<void(const std::optional<Bytes>&)>;
    void GetGameData(std::string gameId, std::int32_t ver, BytesCallback onFinish);
    // One transfer per machine: a second call for a machine whose transfer runs joins it (its
    // listeners and onFinish replace the earlier caller's). Every listener gets the progress,
    // then 1 after success or 0 after a failure or cancel.
    // onFinish gets the bytes, or none with the reason ("cancel", "timedout", the transport's).
    using GabFinishCallback = std::function<void(const std::string& error, const std::optional<Bytes>&)>;
    void GetGameAssetBundle(std::string gameId, std::int32_t ver, std::optional<std::string> url,
                            std::vector<ProgressCallback> listOnProgress, GabFinishCallback onFinish);
    // The machine of the first running bundle transfer, or none.
    std::optional<std::string> isDownloadingGab() const;
    bool IsDownloadingGAB(std::string_view gameId) const;
    // Cancels the machine's bundle transfer: its handler hears "cancel" at once and the
    // exchange is abandoned, so its bytes can never reach a later request.
    void DeleteGameFromQueue(std::string_view gameId);

    // True while a bundle transfer runs.
    static inline bool isDownloading = false;

  private:
    struct GabTransfer {
        std::uint64_t token = 0;
        Engine::RoutineRef routine;
        std::vector<ProgressCallback> listeners;
        BinaryCallback handler;
    };
    void RepeatLobbyRequest();
    void RepeatWheelRequest();
    // Failed lobby and wheel-table requests are repeated by one chain each (0.5 s doubling up
    // to 30 s), however many callers failed meanwhile.
    RetryChain lobbyRetry_{0.5f, 30.0f};
    RetryChain wheelRetry_{0.5f, 30.0f};
    bool levelConfigPending_ = false;
    std::uint64_t levelConfigRevision_ = 0;
    void DoUploadUserVipPts(std::int32_t points);
    void FinishGab(const std::string& gameId, std::uint64_t token, const std::string& error,
                   const std::optional<Bytes>& bytes, const std::optional<HeaderMap>& headers);
    void UpdateDownloadingFlag();
    HeaderMap SessionCookie() const;

    // Running bundle transfers by machine, in start order.
    std::vector<std::pair<std::string, GabTransfer>> gabDownloading_;
    std::uint64_t nextGabToken_ = 1;

    // Runs one exchange, checking it once per frame against the network clock (steady real time); onDone gets
    // the response, or null when the time-out passed first.
    Engine::Routine RunRequest(Http::Request request, bool onWorker, float timeout,
                               ProgressCallback onProgress,
                               std::function<void(const Http::Response*)> onDone);
    static void CompleteText(const Http::Response* response, const TextCallback& callback);

    // The live client: set when it wakes, cleared when it goes.
    static inline WebServiceClient* _ins = nullptr;
    std::unique_ptr<Http::Client> http_;
};
