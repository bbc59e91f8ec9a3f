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
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonHelper.h"
#include "core/LocalStorageHelper.h"
#include "core/UserData.h"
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

  private:
    // Created on first write.
    std::optional<std::map<std::string, std::int32_t, std::less<>>> interSceneParams_;
};
REGISTER_COMPONENT(DataStoreAgent);
