// Player values of the data agent: chips, experience and the extra configuration, their change
// logs, the merged update line and its upload.
//
// Upload rule: a merged line that the server has not confirmed stays in log "merged" and is sent
// again unchanged (same time stamp and sequence number, so the server can recognise a repeat)
// before any newer line is built; changes made meanwhile wait in the change logs for the next
// line. A confirmation removes exactly the line it confirms.
#include <charconv>

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"

namespace {

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

struct DeltaSums {
    std::int64_t chips = 0;
    std::int64_t exp = 0;
};

// Sums the valid records of log "chip_exp"; undecodable and short records are skipped, records
// whose fields are no integers too, with an error when `logErrors` is set.
DeltaSums SumChangeLog(bool logErrors) {
    DeltaSums sums;
    const auto records = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_CHIP_EXP);
    if (!records) return sums;
    for (const std::optional<std::string>& record : *records) {
        if (!record) continue;
        const std::vector<std::string_view> parts = Split(*record, ';');
        if (parts.size() < 2) continue;
        const std::optional<std::int64_t> chip = ParseInt64(parts[0]);
        if (!chip) {
            if (logErrors) Engine::Log::Error("parse int64 from chip log failed " + *record);
            continue;
        }
        const std::optional<std::int64_t> exp = ParseInt64(parts[1]);
        if (!exp) {
            if (logErrors) Engine::Log::Error("parse int64 from exp log failed " + *record);
            continue;
        }
        sums.chips += *chip;
        sums.exp += *exp;
    }
    return sums;
}

std::optional<std::string> LastExtraConfRecord() {
    const auto records = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_EXTRA_CONF);
    if (!records) return std::nullopt;
    for (auto it = records->rbegin(); it != records->rend(); ++it) {
        if (*it && !(*it)->empty()) return **it;
    }
    return std::nullopt;
}

// The line waiting for the server's confirmation, when there is one.
std::optional<std::string> StoredMergedLine() {
    const auto records = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_MERGED);
    if (!records || records->empty() || !records->front() || records->front()->empty()) return std::nullopt;
    return *records->front();
}

// Removes the stored line only when it is the confirmed one.
void RemoveConfirmedLine(const std::string& line) {
    const std::optional<std::string> stored = StoredMergedLine();
    if (stored && *stored == line) LocalStorageHelper::popLog(StoreKeys::LOG_KEY_MERGED);
}

bool HasPendingChanges() {
    const DeltaSums sums = SumChangeLog(false);
    return sums.chips != 0 || sums.exp != 0 || LastExtraConfRecord().has_value();
}

std::string JsonTextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : JsonText::Dump(value);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Cached values

void DataStoreAgent::ClearCurUserCachedData() {
    curChipCached.reset();
    curExpCached.reset();
    shieldTimeIsCached = false;
    shieldTimeCached.reset();
    userExtraConfIsCached = false;
    userExtraConfCached.reset();
}

std::int64_t DataStoreAgent::getUserChip() {
    if (!curChipCached) {
        const std::optional<UserData> user = GetLocalUserData();
        if (!user) return 0;
        curChipCached = user->chips;
    }
    return *curChipCached;
}

std::int64_t DataStoreAgent::getUserExp() {
    if (!curExpCached) {
        const std::optional<UserData> user = GetLocalUserData();
        if (!user) return 0;
        curExpCached = user->exp;
    }
    return *curExpCached;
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
    curChipCached = newV;
    UpdateUserData(*user);
}

void DataStoreAgent::setUserExp(std::int64_t newValue) {
    std::optional<UserData> user = GetLocalUserData();
    if (!user) {
        Engine::Log::Error("no user data to set exp");
        return;
    }
    user->exp = newValue;
    curExpCached = newValue;
    UpdateUserData(*user);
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
    curChipCached = next;
    UpdateUserData(*user);
    // The record carries the change really applied, so the server's balance follows ours when
    // the balance was held at 0.
    if (insertLog &&
        !LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_CHIP_EXP, std::to_string(next - old) + ";0")) {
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
    curExpCached = next;
    UpdateUserData(*user);
    if (!LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_CHIP_EXP, "0;" + std::to_string(next - old))) {
        Engine::Log::Error("append exp log failed!");
    }
}

void DataStoreAgent::SetUserLastClaimTime(const DateTime& dt) {
    std::optional<UserData> user = GetLocalUserData();
    if (!user) return;
    user->lastClaimFreeTime = dt;
    UpdateUserData(*user);
}

std::optional<DateTime> DataStoreAgent::GetUserShieldTime() {
    if (!shieldTimeIsCached) {
        const std::optional<UserData> user = GetLocalUserData();
        shieldTimeCached = user ? user->shieldTime : std::nullopt;
        shieldTimeIsCached = true;
    }
    return shieldTimeCached;
}

// ---------------------------------------------------------------------------------------------
// Extra configuration

const Json* DataStoreAgent::CachedExtraConf() {
    if (!userExtraConfIsCached) {
        const std::optional<UserData> user = GetLocalUserData();
        userExtraConfCached = user ? user->extraConf : std::nullopt;
        userExtraConfIsCached = true;
    }
    return userExtraConfCached && userExtraConfCached->is_object() ? &*userExtraConfCached : nullptr;
}

std::optional<std::int32_t> DataStoreAgent::GetUserExtraConf(std::string_view key) {
    const Json* conf = CachedExtraConf();
    if (conf == nullptr) return std::nullopt;
    return Utilities::parseIntFromJsonDict(*conf, key);
}

std::optional<std::int64_t> DataStoreAgent::GetUserExtraConfLong(std::string_view key) {
    const Json* conf = CachedExtraConf();
    if (conf == nullptr) return std::nullopt;
    return Utilities::parseInt64FromJsonDict(*conf, key);
}

std::optional<std::string> DataStoreAgent::GetUserExtraConfString(std::string_view key) {
    const Json* conf = CachedExtraConf();
    if (conf == nullptr) return std::nullopt;
    const auto it = conf->find(key);
    if (it == conf->end()) return std::nullopt;
    return JsonTextOf(*it);
}

void DataStoreAgent::WriteExtraConf(UserData& user, bool appendToLog, bool logText) {
    userExtraConfCached = user.extraConf;
    userExtraConfIsCached = true;
    UpdateUserData(user);
    if (!appendToLog) return;
    const std::string text = JsonText::Dump(*user.extraConf);
    if (logText) Engine::Log::Info("write extra conf " + text);
    if (!LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_EXTRA_CONF, text)) {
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
    if (const auto merged = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_MERGED)) {
        for (const auto& record : *merged) {
            if (record && Split(*record, ';').size() >= 3) return true;
        }
    }
    if (const auto changes = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_CHIP_EXP)) {
        for (const auto& record : *changes) {
            if (record && Split(*record, ';').size() >= 2) return true;
        }
    }
    return LastExtraConfRecord().has_value();
}

std::optional<std::string> DataStoreAgent::BuildMergedLine(std::int64_t reportChip, std::int64_t reportExp,
                                                           bool* stored) {
    const DeltaSums sums = SumChangeLog(true);
    const std::optional<std::string> extra = LastExtraConfRecord();
    std::string line = std::to_string(sums.chips) + ";" + DateTime::UtcNow().Format("yyyyMMddHHmmss") +
                       Utilities::getRandSeqNo() + ";" + std::to_string(reportChip) + ";" +
                       std::to_string(reportExp);
    if (extra) line += ";" + *extra;
    *stored = extra || sums.chips != 0 || sums.exp != 0;
    // The line is stored before the change logs go, so a stop in between loses nothing; when it
    // cannot be stored the logs stay and nothing is sent.
    if (*stored && !LocalStorageHelper::overrideLog(StoreKeys::LOG_KEY_MERGED, line)) {
        Engine::Log::Error("store merged log failed");
        return std::nullopt;
    }
    LocalStorageHelper::purgeLog(StoreKeys::LOG_KEY_CHIP_EXP);
    LocalStorageHelper::purgeLog(StoreKeys::LOG_KEY_EXTRA_CONF);
    return line;
}

void DataStoreAgent::FlushLocalLogToServer(std::int64_t reportChip, std::int64_t reportExp,
                                           FlushCallback callback) {
    if (flushingLogToServer) {
        Engine::Log::Info("flushing log to server is undergoing!!");
        return;
    }
    flushingLogToServer = true;
    const std::uint64_t generation = ++flushGeneration;
    SendNextLine(reportChip, reportExp, std::move(callback), generation);
}

void DataStoreAgent::SendNextLine(std::int64_t reportChip, std::int64_t reportExp, FlushCallback callback,
                                  std::uint64_t generation) {
    lastFlushLogTime = Engine::Time::time();
    bool stored = true;
    bool resend = true;
    std::optional<std::string> line = StoredMergedLine();
    if (!line) {
        resend = false;
        line = BuildMergedLine(reportChip, reportExp, &stored);
    }
    if (!line) {
        EndFlush(generation, false, std::nullopt, std::nullopt, callback);
        return;
    }
    WebServiceClient* web = WebServiceClient::Instance();
    if (web == nullptr) {
        EndFlush(generation, false, std::nullopt, std::nullopt, callback);
        return;
    }
    // The answer comes from another service; a weak handle keeps it from reaching a destroyed agent.
    web->UpdateChipExp(Uid, Skey, *line,
                       [self = Engine::ComponentRef<DataStoreAgent>(this), sent = *line, stored, resend,
                        cb = std::move(callback), generation](std::optional<UpdateChipExpRes> res) mutable {
                           if (DataStoreAgent* agent = self.get()) {
                               agent->OnLineAnswer(sent, stored, resend, res, std::move(cb), generation);
                           }
                       });
}

void DataStoreAgent::OnLineAnswer(const std::string& sent, bool stored, bool resend,
                                  const std::optional<UpdateChipExpRes>& res, FlushCallback callback,
                                  std::uint64_t generation) {
    if (!res || res->status != UpdateChipExpResStatus::SUCC) {
        EndFlush(generation, false, std::nullopt, std::nullopt, callback);
        return;
    }
    if (stored) RemoveConfirmedLine(sent);
    // A line left over from an earlier upload went first; the changes made since follow now,
    // within the same upload, while it is still the only one running.
    if (resend && generation == flushGeneration && HasPendingChanges()) {
        SendNextLine(getUserChip(), getUserExp(), std::move(callback), generation);
        return;
    }
    // The server's values hold every line it confirmed; changes made while the line travelled are
    // still waiting in the log and stay part of the local balance.
    const DeltaSums waiting = SumChangeLog(false);
    const std::int64_t chips = res->newChip + waiting.chips;
    const std::int64_t exp = res->newExp + waiting.exp;
    SetUserChip(chips, false);
    setUserExp(exp);
    EndFlush(generation, true, chips, exp, callback);
}

void DataStoreAgent::EndFlush(std::uint64_t generation, bool ok, std::optional<std::int64_t> chips,
                              std::optional<std::int64_t> exp, const FlushCallback& callback) {
    // An answer that arrives after the busy flag was released and a newer upload began must not
    // release the newer upload's flag.
    if (generation == flushGeneration) flushingLogToServer = false;
    if (callback) callback(ok, chips, exp);
    if (needReloadAfterFlushDone) {
        needReloadAfterFlushDone = false;
        if (reloadApp) reloadApp();
    }
}

void DataStoreAgent::CheckFlushLogTimeout() {
    // The busy flag outlives a request only when its answer can no longer come (the request's
    // own time-out has passed): then it is released so that uploads can start again.
    if (flushingLogToServer &&
        Engine::Time::time() > lastFlushLogTime + FLUSH_LOG_INTERVAL + WebServiceClient::HTTP_TIMEOUT) {
        flushingLogToServer = false;
    }
}

void DataStoreAgent::FlushLocalLogToServerLoop() {
    FlushLocalLogToServer(
        getUserChip(), getUserExp(),
        [this](bool ok, std::optional<std::int64_t>, std::optional<std::int64_t>) {
            if (ok) return;
            StartCoroutine(Utilities::DelayAction(1.0f, [this] { FlushLocalLogToServerLoop(); }));
        });
}
