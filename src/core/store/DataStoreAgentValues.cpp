// Player values of the data agent: chips, experience and the extra configuration, their change
// logs, the merged update line and its upload.
//
// Upload rule: a merged line that the server has not confirmed stays in log "merged" and is sent
// again unchanged (same time stamp and sequence number, so the server can recognise a repeat)
// before any newer line is built; changes made meanwhile wait in the change logs for the next
// line. A confirmation removes exactly the line it confirms; a definite refusal (a valid reply
// with a non-zero code) drops it, so that it cannot hold every later line back. Only the
// current player's records are ever sent (ChangeLog.h).
//
// Durability: each change of chips, experience or the extra configuration is one record appended
// to the open change log, which reaches the disk at most once per frame (no more often than
// SYNC_INTERVAL_SECONDS), on pause and quit, and before a line is built. The player record is
// written only then: what it holds of chips and experience is in the log and on the server
// meanwhile, and its extra configuration is the latest extra-configuration record of the log,
// laid over the record whenever it is read from the file. A change that leaves no record (claim
// times, a prefix removal that is not sent) is written at once.

#include "core/store/ChangeLog.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageFileNames.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/OpenLogFiles.h"
#include "core/store/StoreKeys.h"
#include "core/util/TextSplit.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"

namespace {

using TextSplit::Split;

std::string JsonTextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : JsonText::Dump(value);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Player record and durability

ChangeLog& DataStoreAgent::Changes() const {
    if (!changeLog_) {
        // Records of the previous version carry no owner: they are the stored player's.
        changeLog_ = std::make_unique<ChangeLog>([this] {
            const std::optional<UserData> user = GetLocalUserData();
            return user && user->id ? *user->id : std::string();
        });
    }
    return *changeLog_;
}

std::string DataStoreAgent::CurrentOwner() const {
    if (!Uid.empty()) return Uid;
    const std::optional<UserData> user = GetLocalUserData();
    return user && user->id ? *user->id : std::string();
}

void DataStoreAgent::KeepUserData(const UserData& ud, bool now) {
    user_ = ud;
    userDirty_ = true;
    if (now) WriteUserRecord();
}

bool DataStoreAgent::WriteUserRecord() {
    if (!userDirty_ || !user_) return true;
    if (!LocalStorageHelper::UpdateConfUnsynced(StoreKeys::USER, JsonText::Dump(user_->ToJSONObj()))) {
        Engine::Log::Error("write user data failed");
        return false;
    }
    userDirty_ = false;
    const auto name = LocalStorageFileNames::getConfFileFullName(StoreKeys::USER);
    userStamp_ = name ? FileIo::StampOf(*name) : std::nullopt;
    return true;
}

void DataStoreAgent::FlushValues(bool force) {
    if (force) WriteUserRecord();
    const double now = Engine::Time::realtimeAsDouble();
    if (!force && now - lastSyncTime_ < SYNC_INTERVAL_SECONDS) return;
    if (!force && !OpenLogFiles::Pending()) return;
    // A frame's appends are flushed off the frame; a forced flush waits for the disk.
    OpenLogFiles::Sync(!force);
    lastSyncTime_ = now;
}

// ---------------------------------------------------------------------------------------------
// Cached values

void DataStoreAgent::ClearCurUserCachedData() {
    values_.Clear();
}

std::int64_t DataStoreAgent::getUserChip() {
    return values_.Chips();
}

std::int64_t DataStoreAgent::UnsentChips() {
    return Changes().PendingSums(CurrentOwner(), false).chips;
}

std::int64_t DataStoreAgent::getUserExp() {
    return values_.Exp();
}

// ---------------------------------------------------------------------------------------------
// Chips and experience

void DataStoreAgent::SetUserChip(std::int64_t newV,
                                 bool /*insertLog: the machine screen's balance is never logged*/) {
    std::optional<UserData> user = GetLocalUserData();
    if (!user) {
        Engine::Log::Error("no user data to set chips");
        return;
    }
    user->chips = newV;
    values_.WroteChips(newV);
    KeepUserData(*user);
}

void DataStoreAgent::setUserExp(std::int64_t newValue) {
    std::optional<UserData> user = GetLocalUserData();
    if (!user) {
        Engine::Log::Error("no user data to set exp");
        return;
    }
    user->exp = newValue;
    values_.WroteExp(newValue);
    KeepUserData(*user);
}

void DataStoreAgent::modifyUserChip(std::int64_t delta, bool insertLog) {
    std::optional<UserData> user = GetLocalUserData();
    if (!user) {
        Engine::Log::Error("no user data to change chips");
        return;
    }
    const std::int64_t old = user->chips;
    std::int64_t next = old + delta;
    if (next < 0) {
        Engine::Log::Warning("user has chip:" + std::to_string(old) + " delta: " + std::to_string(delta));
        next = 0;
    }
    user->chips = next;
    values_.WroteChips(next);
    KeepUserData(*user);
    // The record carries the change really applied, so the server's balance follows ours when
    // the balance was held at 0.
    if (insertLog && !Changes().AppendChange(CurrentOwner(), next - old, 0)) {
        Engine::Log::Error("append chip log failed!");
    }
}

void DataStoreAgent::incUserExp(std::int64_t delta) {
    std::optional<UserData> user = GetLocalUserData();
    if (!user) {
        Engine::Log::Error("no user data to change exp");
        return;
    }
    const std::int64_t old = user->exp;
    std::int64_t next = old + delta;
    if (next < 0) {
        Engine::Log::Warning("user has exp:" + std::to_string(old) + " delta: " + std::to_string(delta));
        next = 0;
    }
    user->exp = next;
    values_.WroteExp(next);
    KeepUserData(*user);
    if (!Changes().AppendChange(CurrentOwner(), 0, next - old)) {
        Engine::Log::Error("append exp log failed!");
    }
}

void DataStoreAgent::SetUserLastClaimTime(const DateTime& dt) {
    std::optional<UserData> user = GetLocalUserData();
    if (!user) return;
    user->lastClaimFreeTime = dt;
    KeepUserData(*user, true);
}

std::optional<DateTime> DataStoreAgent::GetUserShieldTime() {
    return values_.ShieldTime();
}

// ---------------------------------------------------------------------------------------------
// Extra configuration

std::optional<std::int32_t> DataStoreAgent::GetUserExtraConf(std::string_view key) {
    const Json* conf = values_.ExtraConf();
    if (conf == nullptr) return std::nullopt;
    return Utilities::parseIntFromJsonDict(*conf, key);
}

std::optional<std::int64_t> DataStoreAgent::GetUserExtraConfLong(std::string_view key) {
    const Json* conf = values_.ExtraConf();
    if (conf == nullptr) return std::nullopt;
    return Utilities::parseInt64FromJsonDict(*conf, key);
}

std::optional<std::string> DataStoreAgent::GetUserExtraConfString(std::string_view key) {
    const Json* conf = values_.ExtraConf();
    if (conf == nullptr) return std::nullopt;
    const auto it = conf->find(key);
    if (it == conf->end()) return std::nullopt;
    return JsonTextOf(*it);
}

void DataStoreAgent::WriteExtraConf(UserData& user, bool appendToLog, bool logText) {
    values_.WroteExtraConf(user.extraConf);
    // A logged change is on file through its record; the player record follows with the next
    // forced flush.
    KeepUserData(user, !appendToLog);
    if (!appendToLog) return;
    const std::string text = JsonText::Dump(*user.extraConf);
    if (logText) Engine::Log::Info("write extra conf " + text);
    if (!Changes().AppendExtraConf(CurrentOwner(), text)) {
        Engine::Log::Error("write log extra conf failed");
    }
}

void DataStoreAgent::SetExtraConfValue(std::string_view key, Json value, bool logText) {
    std::optional<UserData> user = GetLocalUserData();
    if (!user) {
        Engine::Log::Error("no user data to set extra conf");
        return;
    }
    if (!user->extraConf || !user->extraConf->is_object()) user->extraConf = Json::object();
    (*user->extraConf)[std::string(key)] = std::move(value);
    WriteExtraConf(*user, true, logText);
}

void DataStoreAgent::SetUserExtraConf(std::string_view key, std::int32_t value) {
    SetExtraConfValue(key, value, false);
}

void DataStoreAgent::SetUserExtraConfLong(std::string_view key, std::int64_t value) {
    SetExtraConfValue(key, value, false);
}

void DataStoreAgent::SetUserExtraConfString(std::string_view key, std::string_view value) {
    SetExtraConfValue(key, std::string(value), true);
}

void DataStoreAgent::UnsetUserExtraConf(std::string_view key) {
    std::optional<UserData> user = GetLocalUserData();
    if (!user || !user->extraConf || !user->extraConf->is_object()) return;
    user->extraConf->erase(std::string(key));
    WriteExtraConf(*user, true, true);
}

void DataStoreAgent::UnSetUserExtraConfWithPrefix(std::string_view prefix, bool send) {
    std::optional<UserData> user = GetLocalUserData();
    if (!user || !user->extraConf || !user->extraConf->is_object()) return;
    std::vector<std::string> doomed;
    for (const auto& [name, value] : user->extraConf->items()) {
        if (std::string_view(name).starts_with(prefix)) doomed.push_back(name);
    }
    for (const std::string& name : doomed)
        user->extraConf->erase(name);
    if (!send && !doomed.empty()) {
        // Not sent as a change of its own; but the logged configuration, laid over the record when
        // it is read again, must not bring the keys back.
        Changes().EditPendingExtraConf(CurrentOwner(), [&doomed](const std::string& text) {
            Json conf = JsonText::Parse(text);
            if (!conf.is_object()) return text;
            for (const std::string& name : doomed)
                conf.erase(name);
            return JsonText::Dump(conf);
        });
    }
    WriteExtraConf(*user, send, true);
}

void DataStoreAgent::SetPlayedSlots(std::string_view slotId) {
    std::string text(slotId);
    if (const std::optional<std::string> played = GetUserExtraConfString("played_slot")) {
        for (const std::string_view part : Split(*played, ',')) {
            if (part == slotId) return;
        }
        text = *played + "," + std::string(slotId);
    }
    SetUserExtraConfString("played_slot", text);
}

// ---------------------------------------------------------------------------------------------
// Merged line and upload

bool DataStoreAgent::needFlushLocalLogToServer() {
    return Changes().NeedsUpload(CurrentOwner());
}

std::optional<std::string> DataStoreAgent::BuildMergedLine(const std::string& owner, std::int64_t reportChip,
                                                           std::int64_t reportExp, bool* stored) {
    // What the line is built from must be on file first, and the player record with it: once the
    // line is stored the records it holds leave the log, so the record must already carry them.
    if (!WriteUserRecord()) return std::nullopt;
    FlushValues(true);
    return Changes().Merge(
        owner,
        [reportChip, reportExp](const ChangeLog::Sums& sums, const std::optional<std::string>& extra) {
            std::string line = std::to_string(sums.chips) + ";" +
                               DateTime::UtcNow().Format("yyyyMMddHHmmss") + Utilities::getRandSeqNo() + ";" +
                               std::to_string(reportChip) + ";" + std::to_string(reportExp);
            if (extra) line += ";" + *extra;
            return line;
        },
        stored);
}

void DataStoreAgent::FlushLocalLogToServer(std::int64_t reportChip, std::int64_t reportExp,
                                           FlushCallback callback) {
    const std::optional<std::uint64_t> generation = values_.BeginUpload();
    if (!generation) {
        Engine::Log::Info("flushing log to server is undergoing!!");
        return;
    }
    SendNextLine(reportChip, reportExp, std::move(callback), *generation);
}

void DataStoreAgent::SendNextLine(std::int64_t reportChip, std::int64_t reportExp, FlushCallback callback,
                                  std::uint64_t generation) {
    values_.LineSent(Engine::Time::time());
    const std::string owner = CurrentOwner();
    bool stored = true;
    const bool resend = Changes().StoredLine(owner).has_value();
    const std::optional<std::string> line = BuildMergedLine(owner, reportChip, reportExp, &stored);
    if (!line) {
        EndFlush(generation, false, std::nullopt, std::nullopt, callback);
        return;
    }
    // A line the server may apply is on the disk before it leaves.
    if (stored) FlushValues(true);
    WebServiceClient* web = WebServiceClient::Instance();
    if (web == nullptr) {
        EndFlush(generation, false, std::nullopt, std::nullopt, callback);
        return;
    }
    // The answer comes from another service; a weak handle keeps it from reaching a destroyed agent.
    web->UpdateChipExp(
        Uid, Skey, *line,
        [self = Engine::ComponentRef<DataStoreAgent>(this), owner, sent = *line, stored, resend,
         cb = std::move(callback), generation](std::optional<UpdateChipExpRes> res) mutable {
            if (DataStoreAgent* agent = self.get()) {
                agent->OnLineAnswer(owner, sent, stored, resend, res, std::move(cb), generation);
            }
        });
}

void DataStoreAgent::OnLineAnswer(const std::string& owner, const std::string& sent, bool stored, bool resend,
                                  const std::optional<UpdateChipExpRes>& res, FlushCallback callback,
                                  std::uint64_t generation) {
    if (res && res->status != UpdateChipExpResStatus::SUCC && res->refusedCode != 0) {
        // Refused for good: sent again it would be refused again, and every later line would
        // wait behind it. The balance comes from the next accepted upload.
        Engine::Log::Error("update line refused code " + std::to_string(res->refusedCode) + ", dropped");
        if (stored) Changes().Settle(owner, sent);
        EndFlush(generation, false, std::nullopt, std::nullopt, callback);
        return;
    }
    if (!res || res->status != UpdateChipExpResStatus::SUCC) {
        EndFlush(generation, false, std::nullopt, std::nullopt, callback);
        return;
    }
    if (stored) Changes().Settle(owner, sent);
    // Another player logged in while the line travelled: the answer is not the current player's.
    if (owner != CurrentOwner()) {
        EndFlush(generation, true, res->newChip, res->newExp, callback);
        return;
    }
    // A line left over from an earlier upload went first; the changes made since follow now,
    // within the same upload, while it is still the only one running.
    if (resend && values_.IsLatest(generation) && Changes().NeedsUpload(owner)) {
        SendNextLine(getUserChip(), getUserExp(), std::move(callback), generation);
        return;
    }
    // The server's values hold every line it confirmed; changes made while the line travelled are
    // still waiting in the log and stay part of the local balance.
    const ChangeLog::Sums waiting = Changes().PendingSums(owner, false);
    const std::int64_t chips = res->newChip + waiting.chips;
    const std::int64_t exp = res->newExp + waiting.exp;
    SetUserChip(chips, false);
    setUserExp(exp);
    EndFlush(generation, true, chips, exp, callback);
}

void DataStoreAgent::EndFlush(std::uint64_t generation, bool ok, std::optional<std::int64_t> chips,
                              std::optional<std::int64_t> exp, const FlushCallback& callback) {
    values_.EndUpload(generation);
    if (callback) callback(ok, chips, exp);
    if (values_.TakeReloadWait() && reloadApp) reloadApp();
}

void DataStoreAgent::CheckFlushLogTimeout() {
    // The busy flag outlives a request only when its answer can no longer come (the request's
    // own time-out has passed): then it is released so that uploads can start again.
    values_.ReleaseIfStale(Engine::Time::time(), FLUSH_LOG_INTERVAL, WebServiceClient::HTTP_TIMEOUT);
}

void DataStoreAgent::FlushLocalLogToServerLoop() {
    FlushLocalLogToServer(
        getUserChip(), getUserExp(),
        [this](bool ok, std::optional<std::int64_t>, std::optional<std::int64_t>) {
            if (ok) return;
            StartCoroutine(Utilities::DelayAction(1.0f, [this] { FlushLocalLogToServerLoop(); }));
        });
}
