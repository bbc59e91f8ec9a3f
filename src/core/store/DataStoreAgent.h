#pragma once
// The process-wide data agent: one component on the service registry's object, created on
// first use and alive until the app quits. Every subsystem reads and changes the player's
// values through it, on the main thread.
//
// The class is defined across several files, one per concern:
//   DataStoreAgent.cpp        creation, player record, generic conf access, session values
//   DataStoreAgentValues.cpp  chips, experience, extra configuration, change logs, upload
//   DataStoreAgentContent.cpp           lobby, level and online-bonus tables, fixed tables
//   DataStoreAgentContentDownloads.cpp  asset-bundle queue, loaded bundle, machine data files
//   DataStoreAgentContentPictures.cpp   picture cache and the player's avatar
//   DataStoreAgentContentScene.cpp      scene loading, the per-frame work, pause and resume
//   DataStoreAgentPurchaseProof.cpp     purchase-proof and exception-report uploads
// Each concern's own state is a class of its own that a test builds alone: ChangeLog (the change
// records), PlayerValues (cached values and the upload's state), OnlineBonusTable,
// BundleDownloadQueue, PictureCache, PromoOffers, PurchaseProofQueue.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lobby/LobbyData.h"
#include "core/lobby/PromoItemData.h"
#include "core/lobby/UserData.h"
#include "core/store/BundleDownloadQueue.h"
#include "core/store/ChangeLog.h"
#include "core/store/DataStoreAgentContentLinks.h"
#include "core/store/FileIo.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/OnlineBonusTable.h"
#include "core/store/PictureCache.h"
#include "core/store/PlayerValues.h"
#include "core/store/PromoOffers.h"
#include "core/store/PurchaseProofQueue.h"
#include "core/util/DateTime.h"
#include "core/util/JsonHelper.h"
#include "core/web/WebServiceRecords.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"

class DataStoreAgent : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    // The live agent; asks the service registry for "DataStoreAgent" when there is none (or the
    // one kept was destroyed). Null only when the registry cannot make it (app quitting).
    static DataStoreAgent* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;  // the per-frame work (DataStoreAgentContentScene.cpp)
    // Writes the player record when it changed and flushes what was written (at most once per
    // frame).
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // --- Player record: conf "usr".
    // The record as it stands: kept in memory once read, and read again only when the file
    // changed under it, with its owner's latest extra configuration from the change log laid
    // over it; none when the conf is missing or does not load.
    std::optional<UserData> GetLocalUserData() const;
    // Writes `ud` as conf "usr" at once, with its owner's latest extra configuration from the
    // change log laid over it; the cached values are left as they are.
    void UpdateUserData(const UserData& ud);
    // Flushes what was appended to the logs to the disk when `force` or SYNC_INTERVAL_SECONDS
    // have passed since the last flush; when `force`, a changed player record is written first.
    // Chips, experience and the extra configuration changed between uploads live in the change
    // log (and the balance on the server), so the record itself is written only when forced:
    // before a line is built, on pause, quit and destroy.
    void FlushValues(bool force);
    static constexpr double SYNC_INTERVAL_SECONDS = 1.0;

    // --- Generic conf access: a record stored as the JSON text of its ToJSONObj.
    // None when the conf is missing, is no JSON dictionary or does not load.
    template <JsonRecord T>
    static std::optional<T> GetConfRecord(std::string_view key) {
        const auto text = LocalStorageHelper::GetConf(key);
        if (!text) return std::nullopt;
        const Json parsed = JsonText::Parse(*text);
        if (!parsed.is_object()) return std::nullopt;
        T record{};
        if (!record.LoadFromJSONObj(parsed)) return std::nullopt;
        return record;
    }
    static bool UpdateConfRecord(std::string_view key, const IJSONObj& record);

    // --- Inter-scene parameters: small integers handed from one scene to the next.
    std::optional<std::int32_t> GetInterSceneParamInt(std::string_view key) const;
    void SetInterSceneParamInt(std::string_view key, std::int32_t value);
    void ClearInterSceneParamInt(std::string_view key);

    // --- Session values of the login (memory only; replaced by the next login). The session
    // key is never written to a log.
    std::string Uid;
    std::string Skey;
    std::string shortID;
    std::int64_t userCoins = 0;
    std::int64_t userExp = 0;
    std::optional<std::int32_t> LoginStreakDay;
    std::vector<std::int32_t> daily7Bonus;  // the seven-day bonus amounts, empty until fetched

    // --- Profile values (profile dialog, Facebook login, start-up login).
    std::string nickName;
    std::string userMail;
    std::string gender;
    std::int32_t userAge = 0;
    std::int32_t userPicID = 0;  // built-in avatar number; 0 or less: none
    std::string inviteCode;
    std::string inviteBy;

    // --- Run state.
    bool IsFirstLoadInLaunch = false;  // set on wake, cleared when the app reloads itself
    std::int32_t InGameNoviceGiftPopupCnt = 0;

    // --- Player values, change logs and their upload (DataStoreAgentValues.cpp).
    static constexpr float FLUSH_LOG_INTERVAL = 3.0f;
    // Outcome of an upload: confirmed, then the chips and experience now held.
    using FlushCallback =
        std::function<void(bool ok, std::optional<std::int64_t> chips, std::optional<std::int64_t> exp)>;

    void ClearCurUserCachedData();
    std::int64_t getUserChip();
    // Chips of the change records the server has not been sent yet (credits made here, such as
    // a level-up reward): part of the balance, not yet of the balance the server reports.
    std::int64_t UnsentChips();
    void SetUserChip(std::int64_t newV, bool insertLog = false);
    void modifyUserChip(std::int64_t delta, bool insertLog);
    std::int64_t getUserExp();
    void setUserExp(std::int64_t newValue);
    void incUserExp(std::int64_t delta);
    void SetUserLastClaimTime(const DateTime& dt);
    std::optional<DateTime> GetUserShieldTime();
    std::optional<std::int32_t> GetUserExtraConf(std::string_view key);
    std::optional<std::int64_t> GetUserExtraConfLong(std::string_view key);
    std::optional<std::string> GetUserExtraConfString(std::string_view key);
    void SetUserExtraConf(std::string_view key, std::int32_t value);
    void SetUserExtraConfLong(std::string_view key, std::int64_t value);
    void SetUserExtraConfString(std::string_view key, std::string_view value);
    void UnsetUserExtraConf(std::string_view key);
    void UnSetUserExtraConfWithPrefix(std::string_view prefix, bool send);
    void SetPlayedSlots(std::string_view slotId);
    // One upload at a time; a call while one runs is refused (logged) without a callback.
    void FlushLocalLogToServer(std::int64_t reportChip, std::int64_t reportExp, FlushCallback callback);
    // Uploads with the current values and tries again 1 s after each failure.
    void FlushLocalLogToServerLoop();
    bool needFlushLocalLogToServer();
    // Per-frame check: releases the busy flag of an upload whose answer can no longer come.
    void CheckFlushLogTimeout();

  private:
    PlayerValues values_{[this] { return GetLocalUserData(); }};  // declared before its fields below

  public:
    std::optional<std::int64_t>& curChipCached = values_.curChipCached;
    std::optional<std::int64_t>& curExpCached = values_.curExpCached;
    bool& shieldTimeIsCached = values_.shieldTimeIsCached;
    std::optional<DateTime>& shieldTimeCached = values_.shieldTimeCached;
    bool& userExtraConfIsCached = values_.userExtraConfIsCached;
    std::optional<Json>& userExtraConfCached = values_.userExtraConfCached;
    bool& flushingLogToServer = values_.flushingLogToServer;
    float& lastFlushLogTime = values_.lastFlushLogTime;
    bool& needReloadAfterFlushDone = values_.needReloadAfterFlushDone;
    // Reloads the app once an upload ends while needReloadAfterFlushDone is set (scene loading).
    std::function<void()> reloadApp;

    // --- Content: configuration records (DataStoreAgentContent.cpp).
    using OnlineBonusCfgItem = OnlineBonusTable::Row;
    static constexpr float LoadingScene_INTERVAL = 1.0f;
    static constexpr std::int64_t reloadIntervalS = 3600;

    std::optional<LobbyData> GetLobbyData() const;
    void UpdateLobbyData(const LobbyData& lobbyData);
    static std::vector<LobbyItemData> GetDefaultLobbyItemData();
    std::vector<std::vector<std::int64_t>> GetSlotLevelData() const;
    // Reads the stored online-bonus table and asks the server for a newer one.
    void RefreshOnlineBonusConfig();
    void LoadOnlineBonusConfig(const Json& cfg);
    const std::vector<float>& GetOnlineCoinsDeltaTime();
    float GetOnlineCoinsSpeed(std::int32_t vipLevel);
    float GetOnlineBonusDeltaTime(std::int32_t vipLevel);
    std::int32_t GetVipOnlineBonus(std::int32_t level) const;
    std::int32_t GetOnlineBonusVipStg(std::int32_t level, std::int64_t myCoins) const;
    const std::map<std::int32_t, OnlineBonusCfgItem>& GetDictOnlineBonusCfg() const {
        return onlineBonus_.Rows();
    }
    static std::string GetVipLevelImgae(std::int32_t vipLevel);
    static bool IsBuiltinGame(std::string_view gameId);
    static std::optional<std::string> GetLevelName(std::string_view slotMachineId);
    static std::int32_t getLevelByGameId(std::string_view gameId);
    static std::optional<std::string> getMainSpriteName(const std::optional<std::string>& slotId, bool isBig);
    std::optional<std::string> GetSlotURL(std::string_view slotId) const;

    // --- Content: asset bundles and machine data (DataStoreAgentContentDownloads.cpp).
    using ProgressCallback = BundleDownloadQueue::ProgressCallback;
    using DoneCallback = BundleDownloadQueue::DoneCallback;
    using GabDownloadContext = BundleDownloadQueue::Request;
    static bool IsGameAssetBundleCached(std::string_view gameId, std::int32_t ver);
    bool IsInDownloadQueue(std::string_view gameId) const;
    void DelGabDownloadCtxFromQueue(std::string_view gameId);
    void FetchAndCacheRemoteAssetBundle(std::string gameId, std::int32_t ver,
                                        std::optional<std::string> downloadURL, ProgressCallback onProgress,
                                        DoneCallback callback, const void* requester = nullptr);
    void GetGameAssetBundle(std::string_view gameId,
                            const std::function<void(std::shared_ptr<Engine::AssetBundle>)>& callback);
    void DisposeGameAssetBundle();
    std::optional<Bytes> GetGameData(std::string_view gameId) const;
    static std::optional<Bytes> GetCachedGameData(std::string_view gameId, std::int32_t ver);
    static bool IsGameDataCached(std::string_view gameId, std::int32_t ver);
    void FetchAndCacheRemoteGameData(std::string gameId, std::int32_t ver,
                                     std::function<void(const std::optional<Bytes>&)> callback);
    const std::vector<GabDownloadContext>& WaitingDownloads() const { return downloads_.Waiting(); }

    // --- Content: pictures (DataStoreAgentContentPictures.cpp). A picture is its PNG bytes.
    void FetchPictureWithCache(std::string url, std::function<void(const std::optional<Bytes>&)> callback);
    static bool CachePicture(std::string_view key, const Bytes& png);
    static std::optional<Bytes> GetCachedPicture(std::string_view key);
    std::optional<Bytes> getMyHead();
    void UpdateMyHead(const Bytes& png);
    static bool IsPng(const Bytes& bytes);
    // A built-in picture (PNG or JPEG) by resource path, as PNG bytes; none when missing or no picture.
    static std::optional<Bytes> LoadTexture2D(std::string_view path);
    // Shows the player's avatar on the texture widget of `widget`, else the built-in picture
    // userPicID (above 0). The object is passed, not the widget: this header is read beside OpenSSL's.
    void UpdateUserPic(Engine::GameObject* widget, std::int32_t userPicID);

    // --- Content: scene loading, pause and resume (DataStoreAgentContentScene.cpp).
    void LoadScene(std::string gameId, std::int32_t scale);
    void LoadGameScene(std::string sceneName, bool inGame);
    void reloadGame();
    void GlobalDelayAction(float delay, std::function<void()> action);
    bool isLoading = false;
    std::optional<DateTime> pausedAt;
    JackpotModel& jackpotModel() { return _jackpotModelInst; }

    // --- Purchase proofs and exception reports (DataStoreAgentPurchaseProof.cpp).
    // Sends the oldest proof of log "verify" (rules in PurchaseProofQueue.h); the next one follows
    // at once, until the log is empty.
    void TryFlushLocalVerifyLogToServer();
    void ReportException(const std::optional<Json>& exDict);
    void TryFlushLocalException();
    // An upload of a purchase proof is under way.
    bool flushingVeirfyLog() const;

    // --- Gift offers and promotions (DataStoreAgentPromo.cpp).
    enum class CheckPromoResult { PROMPT = 0, PENDING = 1, NOTHING = 2 };
    void fetchPromo(std::string reason, std::function<void(bool)> callback = nullptr);
    CheckPromoResult CheckPromoData(std::string reason);
    void ShowPromo(std::string_view from);
    // The gift offer to show now; the argument has no effect.
    std::optional<GiftItemData> GetAvailGift(std::int32_t giftId);
    std::optional<GiftItemData> GetNoviceGiftDataIfAvailable() { return GetAvailGift(0); }
    std::int32_t GetGiftUsedCnt(std::int32_t id);
    std::optional<PromoItemData> GetPromoData() const;
    void UpdatePromoData(const PromoItemData& item);
    void ClearPromoData();
    // The built-in promotion items, all with the expiry fixed when they were first shown.
    std::vector<PromoItemData> GetPromoItemsData();

  private:
    PromoOffers promo_;  // declared before the names below, which are its fields

  public:
    bool& hasPendingPromo = promo_.hasPendingPromo;
    bool& fetchingPromo = promo_.fetchingPromo;
    std::int32_t& _lastPopGiftId = promo_._lastPopGiftId;

  public:
    // The queue of log "verify"; the purchase flow hears its answers.
    PurchaseProofQueue& ProofQueue();

  private:
    std::unique_ptr<PurchaseProofQueue> proofQueue_;  // made on first use
    // Content (DataStoreAgentContent*.cpp).
    void StartDownload();
    void FinishDownload(const GabDownloadContext& ctx, const std::optional<Bytes>& bytes);
    void StartSceneLoad(const std::string& sceneName);
    Engine::Routine LoadGameSceneRoutine(std::string sceneName);
    Engine::Routine PictureRoutine(std::string url,
                                   std::function<void(const std::optional<Bytes>&)> callback);
    void UpdateSceneProgress();

    std::map<std::string, std::shared_ptr<Engine::AssetBundle>, std::less<>> loadedAssetBundle;
    BundleDownloadQueue downloads_;
    std::shared_ptr<Engine::AsyncOperation> operation;
    float _LoadingSceneTime = 0;
    // The lobby's bar (a UISprite) and label (a UILabel); kept as components so that this
    // header stays free of the toolkit's names.
    Engine::Ref<Engine::Component> _uiSprite;
    Engine::Ref<Engine::Component> _uiLabel;
    JackpotModel _jackpotModelInst;
    OnlineBonusTable onlineBonus_;
    PictureCache pictures_;

    // Player values (DataStoreAgentValues.cpp).
    void WriteExtraConf(UserData& user, bool appendToLog, bool logText);
    void SetExtraConfValue(std::string_view key, Json value, bool logText);
    std::optional<std::string> BuildMergedLine(const std::string& owner, std::int64_t reportChip,
                                               std::int64_t reportExp, bool* stored);
    void SendNextLine(std::int64_t reportChip, std::int64_t reportExp, FlushCallback callback,
                      std::uint64_t generation);
    void OnLineAnswer(const std::string& owner, const std::string& sent, bool stored, bool resend,
                      const std::optional<UpdateChipExpRes>& res, FlushCallback callback,
                      std::uint64_t generation);
    void EndFlush(std::uint64_t generation, bool ok, std::optional<std::int64_t> chips,
                  std::optional<std::int64_t> exp, const FlushCallback& callback);
    ChangeLog& Changes() const;
    // The player whose changes are recorded and sent: the session's uid, else the stored one's.
    std::string CurrentOwner() const;
    // The changed player record: what the change log holds (chips, experience, a logged extra
    // configuration) waits for the next forced flush; any other change is written at once (`now`).
    void KeepUserData(const UserData& ud, bool now = false);
    bool WriteUserRecord();
    // Lays the owner's latest logged extra configuration, when there is one, over `user`.
    void LayPendingExtraConf(UserData& user) const;
    mutable std::unique_ptr<ChangeLog> changeLog_;    // made on first use
    mutable std::optional<UserData> user_;            // the record as last read or changed
    mutable std::optional<FileIo::Stamp> userStamp_;  // the file's stamp when `user_` was read
    bool userDirty_ = false;                          // `user_` changed since it was written
    double lastSyncTime_ = -1e9;

    // Created on first write.
    std::optional<std::map<std::string, std::int32_t, std::less<>>> interSceneParams_;
};
REGISTER_COMPONENT(DataStoreAgent);
