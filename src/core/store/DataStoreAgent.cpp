// The data agent's creation, player record, generic conf access and inter-scene parameters.
#include "core/store/DataStoreAgent.h"

#include "core/runtime/GameSingleton.h"
#include "core/store/LocalStorageFileNames.h"
#include "core/store/StoreKeys.h"

namespace {
// Checked on every call: a destroyed agent is asked for again, never reached through a stale
// pointer.
Engine::ComponentRef<DataStoreAgent> s_instance;
}  // namespace

DataStoreAgent* DataStoreAgent::Instance() {
    if (!s_instance) s_instance = GameSingleton::GetInstance<DataStoreAgent>("DataStoreAgent");
    return s_instance.get();
}

void DataStoreAgent::Awake() {
    IsFirstLoadInLaunch = true;
}

namespace {
std::optional<FileIo::Stamp> UserRecordStamp() {
    const auto name = LocalStorageFileNames::getConfFileFullName(StoreKeys::USER);
    return name ? FileIo::StampOf(*name) : std::nullopt;
}
}  // namespace

void DataStoreAgent::LayPendingExtraConf(UserData& user) const {
    if (!user.id) return;
    // A logged change of the extra configuration is newer than a record without it (a process
    // that died before its next forced flush, a login's record from the server, which has not
    // been sent it yet): the log's latest holds the whole configuration.
    const auto pending = Changes().PendingExtraConf(*user.id);
    if (!pending) return;
    Json conf = JsonText::Parse(*pending);
    if (conf.is_object()) user.extraConf = std::move(conf);
}

std::optional<UserData> DataStoreAgent::GetLocalUserData() const {
    if (userDirty_) return user_;
    const std::optional<FileIo::Stamp> stamp = UserRecordStamp();
    if (user_ && stamp && stamp == userStamp_) return user_;
    std::optional<UserData> read = GetConfRecord<UserData>(StoreKeys::USER);
    user_ = read;
    userStamp_ = read ? stamp : std::nullopt;
    if (read) {
        LayPendingExtraConf(*read);
        user_ = std::move(read);
    }
    return user_;
}

void DataStoreAgent::UpdateUserData(const UserData& ud) {
    UserData laid = ud;
    LayPendingExtraConf(laid);
    user_ = laid;
    userDirty_ = false;
    userStamp_.reset();
    if (UpdateConfRecord(StoreKeys::USER, laid)) userStamp_ = UserRecordStamp();
}

bool DataStoreAgent::UpdateConfRecord(std::string_view key, const IJSONObj& record) {
    return LocalStorageHelper::UpdateConf(key, JsonText::Dump(record.ToJSONObj()));
}

std::optional<std::int32_t> DataStoreAgent::GetInterSceneParamInt(std::string_view key) const {
    if (!interSceneParams_) return std::nullopt;
    const auto it = interSceneParams_->find(key);
    if (it == interSceneParams_->end()) return std::nullopt;
    return it->second;
}

void DataStoreAgent::SetInterSceneParamInt(std::string_view key, std::int32_t value) {
    if (!interSceneParams_) interSceneParams_.emplace();
    interSceneParams_->insert_or_assign(std::string(key), value);
}

void DataStoreAgent::ClearInterSceneParamInt(std::string_view key) {
    if (!interSceneParams_) return;
    if (const auto it = interSceneParams_->find(key); it != interSceneParams_->end())
        interSceneParams_->erase(it);
}
