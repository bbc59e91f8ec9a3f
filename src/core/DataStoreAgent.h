#pragma once
// The process-wide data agent: one component on the service registry's object, created on
// first use and alive until the app quits. Every subsystem reads and changes the player's
// values through it, on the main thread.
//
// The class is defined across several files, one per concern:
//   DataStoreAgent.cpp        creation, player record, generic conf access, session values
//   DataStoreAgentValues.cpp  chips, experience, extra configuration, change logs, upload
//   (content cache, per-frame work and scene loading; purchase-proof uploads: their own files)
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonHelper.h"
#include "core/LocalStorageHelper.h"
#include "core/UserData.h"
#include "core/WebServiceRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

class DataStoreAgent : public Engine::Component {
  public:
    // The live agent; asks the service registry for "DataStoreAgent" when there is none (or the
    // one kept was destroyed). Null only when the registry cannot make it (app quitting).
    static DataStoreAgent* Instance();

    void Awake() override;

    // --- Player record: conf "usr".
    // Read afresh on every call; none when the conf is missing or does not load.
    std::optional<UserData> GetLocalUserData() const;
    // Writes `ud` as conf "usr"; the cached values are left as they are.
    void UpdateUserData(const UserData& ud);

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

    std::optional<std::int64_t> curChipCached;
    std::optional<std::int64_t> curExpCached;
    bool shieldTimeIsCached = false;
    std::optional<DateTime> shieldTimeCached;
    bool userExtraConfIsCached = false;
    std::optional<Json> userExtraConfCached;
    bool flushingLogToServer = false;
    float lastFlushLogTime = 0;
    bool needReloadAfterFlushDone = false;
    // Reloads the app once an upload ends while needReloadAfterFlushDone is set (scene loading).
    std::function<void()> reloadApp;

  private:
    // Player values (DataStoreAgentValues.cpp).
    const Json* CachedExtraConf();
    void WriteExtraConf(UserData& user, bool appendToLog, bool logText);
    void SetExtraConfValue(std::string_view key, Json value, bool logText);
    std::optional<std::string> BuildMergedLine(std::int64_t reportChip, std::int64_t reportExp, bool* stored);
    void SendNextLine(std::int64_t reportChip, std::int64_t reportExp, FlushCallback callback,
                      std::uint64_t generation);
    void OnLineAnswer(const std::string& sent, bool stored, bool resend,
                      const std::optional<UpdateChipExpRes>& res, FlushCallback callback,
                      std::uint64_t generation);
    void EndFlush(std::uint64_t generation, bool ok, std::optional<std::int64_t> chips,
                  std::optional<std::int64_t> exp, const FlushCallback& callback);
    // Counts uploads, so that a late answer can tell whether it still owns the busy flag.
    std::uint64_t flushGeneration = 0;

    // Created on first write.
    std::optional<std::map<std::string, std::int32_t, std::less<>>> interSceneParams_;
};
REGISTER_COMPONENT(DataStoreAgent);
