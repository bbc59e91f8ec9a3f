#include "devserver/PlayerStore.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>

#include "devserver/GameRules.h"
#include "platform/engine/Log.h"

namespace Devserver {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players(
    uid INTEGER PRIMARY KEY AUTOINCREMENT,
    device_id TEXT NOT NULL DEFAULT '',
    fb_id TEXT UNIQUE,
    nick TEXT NOT NULL DEFAULT '',
    gender TEXT NOT NULL DEFAULT '',
    age INTEGER NOT NULL DEFAULT 0,
    pic_id INTEGER NOT NULL DEFAULT 0,
    mail TEXT NOT NULL DEFAULT '',
    push_id TEXT NOT NULL DEFAULT '',
    chips INTEGER NOT NULL,
    exp INTEGER NOT NULL DEFAULT 0,
    extra_conf TEXT NOT NULL DEFAULT '',
    vip_points INTEGER NOT NULL DEFAULT 0,
    session_key TEXT NOT NULL DEFAULT '',
    last_claim_free INTEGER NOT NULL DEFAULT 0,
    last_login_day INTEGER NOT NULL DEFAULT -1,
    streak INTEGER NOT NULL DEFAULT 0,
    idle_since INTEGER NOT NULL DEFAULT 0,
    daily_win INTEGER NOT NULL DEFAULT 0,
    daily_win_day INTEGER NOT NULL DEFAULT -1);
CREATE INDEX IF NOT EXISTS players_device ON players(device_id);
CREATE TABLE IF NOT EXISTS applied_lines(
    uid INTEGER NOT NULL, line_id TEXT NOT NULL, line TEXT NOT NULL, applied_at INTEGER NOT NULL,
    PRIMARY KEY(uid, line_id));
CREATE TABLE IF NOT EXISTS machine_data(
    uid INTEGER NOT NULL, machine TEXT NOT NULL, persist TEXT NOT NULL, PRIMARY KEY(uid, machine));
CREATE TABLE IF NOT EXISTS usage_lines(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, at INTEGER NOT NULL,
    line TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS reports(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, at INTEGER NOT NULL,
    kind TEXT NOT NULL, data TEXT NOT NULL);
)sql";

constexpr const char* kPlayerColumns =
    "SELECT uid, nick, gender, age, pic_id, IFNULL(fb_id, ''), chips, exp, extra_conf, vip_points, "
    "session_key, "
    "last_claim_free, idle_since, daily_win, daily_win_day FROM players ";

Player ReadPlayer(const SqliteStatement& s) {
    Player p;
    p.uid = s.Int(0);
    p.nick = s.Text(1);
    p.gender = s.Text(2);
    p.age = static_cast<int>(s.Int(3));
    p.picId = static_cast<int>(s.Int(4));
    p.fbId = s.Text(5);
    p.chips = s.Int(6);
    p.exp = s.Int(7);
    p.extraConf = s.Text(8);
    p.vipPoints = static_cast<int>(s.Int(9));
    p.sessionKey = s.Text(10);
    p.lastClaimFree = s.Int(11);
    p.idleSince = s.Int(12);
    p.dailyWin = s.Int(13);
    p.dailyWinDay = s.Int(14);
    return p;
}

std::optional<int64_t> ParseUid(const std::string& text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string Cut(const std::string& text) {
    return text.size() > static_cast<size_t>(Rules::kMaxUsageLineBytes)
               ? text.substr(0, Rules::kMaxUsageLineBytes)
               : text;
}

}  // namespace

PlayerStore::PlayerStore(const std::string& path, Clock clock) : db_(path), clock_(std::move(clock)) {
    // User ids start at 100001 so that they read as the six-digit ids players know.
    ok_ = db_.ok() && db_.Exec("PRAGMA journal_mode=WAL") && db_.Exec("PRAGMA synchronous=NORMAL") &&
          db_.Exec(kSchema) &&
          db_.Exec(
              "INSERT INTO sqlite_sequence(name, seq) SELECT 'players', 100000 WHERE NOT EXISTS "
              "(SELECT 1 FROM sqlite_sequence WHERE name = 'players')");
}

std::string PlayerStore::NewSessionKey() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    for (const unsigned char b : bytes) {
        key.push_back(kHex[b >> 4]);
        key.push_back(kHex[b & 15]);
    }
    return key;
}

std::optional<Player> PlayerStore::FindLocked(int64_t uid) {
    SqliteStatement s(db_, std::string(kPlayerColumns) + "WHERE uid = ?1");
    s.Bind(1, uid);
    if (!s.Step()) return std::nullopt;
    return ReadPlayer(s);
}

std::optional<Player> PlayerStore::Find(int64_t uid) {
    std::lock_guard lock(mutex_);
    return FindLocked(uid);
}

std::optional<LoginOutcome> PlayerStore::StartSession(int64_t uid, bool isNew) {
    int64_t lastDay = -1;
    int streak = 0;
    {
        SqliteStatement s(db_, "SELECT last_login_day, streak FROM players WHERE uid = ?1");
        s.Bind(1, uid);
        if (!s.Step()) return std::nullopt;
        lastDay = s.Int(0);
        streak = static_cast<int>(s.Int(1));
    }
    const int64_t today = Today();
    std::optional<int> streakDay;
    if (lastDay != today) {
        streak = lastDay == today - 1 ? streak % Rules::kLoginStreakDays + 1 : 1;
        streakDay = streak;
    }
    const std::string key = NewSessionKey();
    if (key.empty()) return std::nullopt;
    SqliteStatement u(db_,
                      "UPDATE players SET session_key = ?2, last_login_day = ?3, streak = ?4, "
                      "idle_since = CASE WHEN idle_since = 0 THEN ?5 ELSE idle_since END WHERE uid = ?1");
    u.Bind(1, uid).Bind(2, key).Bind(3, today).Bind(4, streak).Bind(5, clock_());
    if (!u.Run()) return std::nullopt;
    auto player = FindLocked(uid);
    if (!player) return std::nullopt;
    return LoginOutcome{*player, isNew, streakDay};
}

std::optional<LoginOutcome> PlayerStore::LoginGuest(const std::string& deviceId, bool* facebookBound) {
    std::lock_guard lock(mutex_);
    *facebookBound = false;
    SqliteTransaction tx(db_);
    int64_t uid = 0;
    bool isNew = false;
    {
        SqliteStatement s(
            db_, "SELECT uid, fb_id IS NOT NULL FROM players WHERE device_id = ?1 ORDER BY uid DESC");
        s.Bind(1, deviceId);
        if (s.Step()) {
            uid = s.Int(0);
            if (s.Int(1) != 0) {
                *facebookBound = true;
                return std::nullopt;
            }
        }
    }
    if (uid == 0) {
        SqliteStatement i(db_, "INSERT INTO players(device_id, chips) VALUES(?1, ?2)");
        i.Bind(1, deviceId).Bind(2, Rules::kStartChips);
        if (!i.Run()) return std::nullopt;
        uid = db_.LastInsertId();
        isNew = true;
        SqliteStatement n(db_, "UPDATE players SET nick = ?2 WHERE uid = ?1");
        n.Bind(1, uid).Bind(2, "Guest" + std::to_string(uid));
        if (!n.Run()) return std::nullopt;
    }
    auto outcome = StartSession(uid, isNew);
    if (!outcome || !tx.Commit()) return std::nullopt;
    return outcome;
}

std::optional<LoginOutcome> PlayerStore::LoginSocial(const std::string& fbId, const std::string& deviceId) {
    std::lock_guard lock(mutex_);
    SqliteTransaction tx(db_);
    int64_t uid = 0;
    bool isNew = false;
    {
        SqliteStatement s(db_, "SELECT uid FROM players WHERE fb_id = ?1");
        s.Bind(1, fbId);
        if (s.Step()) uid = s.Int(0);
    }
    if (uid == 0) {
        SqliteStatement i(db_, "INSERT INTO players(device_id, fb_id, chips) VALUES(?1, ?2, ?3)");
        i.Bind(1, deviceId).Bind(2, fbId).Bind(3, Rules::kStartChips);
        if (!i.Run()) return std::nullopt;
        uid = db_.LastInsertId();
        isNew = true;
        SqliteStatement n(db_, "UPDATE players SET nick = ?2 WHERE uid = ?1");
        n.Bind(1, uid).Bind(2, "Player" + std::to_string(uid));
        if (!n.Run()) return std::nullopt;
    }
    auto outcome = StartSession(uid, isNew);
    if (!outcome || !tx.Commit()) return std::nullopt;
    return outcome;
}

std::optional<Player> PlayerStore::CheckSession(const std::string& uid, const std::string& key) {
    const auto id = ParseUid(uid);
    if (!id || key.empty()) return std::nullopt;
    std::lock_guard lock(mutex_);
    auto player = FindLocked(*id);
    if (!player || player->sessionKey.size() != key.size() ||
        CRYPTO_memcmp(player->sessionKey.data(), key.data(), key.size()) != 0)
        return std::nullopt;
    return player;
}

UpdateOutcome PlayerStore::ApplyUpdateLine(int64_t uid, const UpdateLine& line, const std::string& text) {
    std::lock_guard lock(mutex_);
    SqliteTransaction tx(db_);
    auto player = FindLocked(uid);
    if (!player) return {UpdateStatus::UnknownPlayer};
    {
        SqliteStatement seen(db_, "SELECT line FROM applied_lines WHERE uid = ?1 AND line_id = ?2");
        seen.Bind(1, uid).Bind(2, line.lineId);
        if (seen.Step()) {
            const UpdateStatus status =
                seen.Text(0) == text ? UpdateStatus::Replayed : UpdateStatus::RepeatedLine;
            return {status, player->chips, player->exp};
        }
    }
    // Overflow-safe sum, held at 0 as the client holds its own balance.
    int64_t chips = player->chips;
    if (line.chipDelta > 0 && chips > INT64_MAX - line.chipDelta) {
        chips = INT64_MAX;
    } else {
        chips = std::max<int64_t>(0, chips + line.chipDelta);
    }
    const int64_t exp = std::max(player->exp, line.reportedExp);
    SqliteStatement mark(db_,
                         "INSERT INTO applied_lines(uid, line_id, line, applied_at) VALUES(?1, ?2, ?3, ?4)");
    mark.Bind(1, uid).Bind(2, line.lineId).Bind(3, text).Bind(4, clock_());
    SqliteStatement u(db_,
                      "UPDATE players SET chips = ?2, exp = ?3, "
                      "extra_conf = CASE WHEN ?4 THEN ?5 ELSE extra_conf END WHERE uid = ?1");
    u.Bind(1, uid)
        .Bind(2, chips)
        .Bind(3, exp)
        .Bind(4, int64_t{line.extraConf ? 1 : 0})
        .Bind(5, line.extraConf.value_or(""));
    if (!mark.Run() || !u.Run() || !tx.Commit()) return {UpdateStatus::StorageError};
    return {UpdateStatus::Applied, chips, exp};
}

SpinSettlement PlayerStore::SettleSpin(int64_t uid, const std::function<SpinCharge(int64_t chips)>& decide) {
    std::lock_guard lock(mutex_);
    SpinSettlement result;
    SqliteTransaction tx(db_);
    auto player = FindLocked(uid);
    if (!player) return result;
    result.found = true;
    result.chipsBefore = player->chips;
    result.chipsAfter = player->chips;
    result.charge = decide(player->chips);
    if (!result.charge.played) return result;
    if (result.charge.cost > player->chips) {
        result.shortOfChips = true;
        result.charge = SpinCharge{};
        return result;
    }
    const int64_t chips = player->chips - result.charge.cost + result.charge.win;
    const int64_t today = Today();
    const int64_t dailyWin = (player->dailyWinDay == today ? player->dailyWin : 0) + result.charge.win;
    SqliteStatement u(db_,
                      "UPDATE players SET chips = ?2, exp = exp + ?3, daily_win = ?4, daily_win_day = ?5 "
                      "WHERE uid = ?1");
    u.Bind(1, uid).Bind(2, chips).Bind(3, result.charge.expGain).Bind(4, dailyWin).Bind(5, today);
    if (!u.Run() || !tx.Commit()) {
        // Nothing was stored: report the spin as not played.
        result.charge = SpinCharge{};
        return result;
    }
    result.chipsAfter = chips;
    return result;
}

std::optional<int64_t> PlayerStore::ClaimFree(int64_t uid, int64_t amount, int intervalMin, bool* tooEarly) {
    std::lock_guard lock(mutex_);
    *tooEarly = false;
    SqliteTransaction tx(db_);
    auto player = FindLocked(uid);
    if (!player) return std::nullopt;
    const int64_t now = clock_();
    if (player->lastClaimFree != 0 && now - player->lastClaimFree < int64_t{intervalMin} * 60) {
        *tooEarly = true;
        return std::nullopt;
    }
    SqliteStatement u(db_, "UPDATE players SET chips = chips + ?2, last_claim_free = ?3 WHERE uid = ?1");
    u.Bind(1, uid).Bind(2, amount).Bind(3, now);
    if (!u.Run() || !tx.Commit()) return std::nullopt;
    return player->chips + amount;
}

std::optional<int64_t> PlayerStore::Credit(int64_t uid, int64_t amount) {
    std::lock_guard lock(mutex_);
    SqliteTransaction tx(db_);
    auto player = FindLocked(uid);
    if (!player) return std::nullopt;
    SqliteStatement u(db_, "UPDATE players SET chips = chips + ?2 WHERE uid = ?1");
    u.Bind(1, uid).Bind(2, amount);
    if (!u.Run() || !tx.Commit()) return std::nullopt;
    return player->chips + amount;
}

bool PlayerStore::BindFacebook(int64_t uid, const std::string& fbId, bool* alreadyBound) {
    std::lock_guard lock(mutex_);
    *alreadyBound = false;
    SqliteTransaction tx(db_);
    auto player = FindLocked(uid);
    if (!player) return false;
    if (player->fbId == fbId) {
        *alreadyBound = true;
        return true;
    }
    if (!player->fbId.empty()) return false;
    {
        SqliteStatement other(db_, "SELECT 1 FROM players WHERE fb_id = ?1");
        other.Bind(1, fbId);
        if (other.Step()) return false;
    }
    SqliteStatement u(db_, "UPDATE players SET fb_id = ?2 WHERE uid = ?1");
    u.Bind(1, uid).Bind(2, fbId);
    return u.Run() && tx.Commit();
}

std::optional<std::pair<int64_t, int64_t>> PlayerStore::ClaimIdleBonus(
    int64_t uid, const std::function<int64_t(const Player&)>& bonus) {
    std::lock_guard lock(mutex_);
    SqliteTransaction tx(db_);
    auto player = FindLocked(uid);
    if (!player) return std::nullopt;
    const int64_t paid = std::max<int64_t>(0, bonus(*player));
    SqliteStatement u(db_, "UPDATE players SET chips = chips + ?2, idle_since = ?3 WHERE uid = ?1");
    u.Bind(1, uid).Bind(2, paid).Bind(3, clock_());
    if (!u.Run() || !tx.Commit()) return std::nullopt;
    return std::pair{paid, player->chips + paid};
}

bool PlayerStore::SetVipPoints(int64_t uid, int points) {
    std::lock_guard lock(mutex_);
    SqliteStatement u(db_, "UPDATE players SET vip_points = ?2 WHERE uid = ?1");
    u.Bind(1, uid).Bind(2, int64_t{points});
    return u.Run() && db_.Changes() == 1;
}

bool PlayerStore::SetProfile(int64_t uid, const std::string& nick, int picId, int age,
                             const std::string& gender, const std::string& mail) {
    std::lock_guard lock(mutex_);
    SqliteStatement u(
        db_, "UPDATE players SET nick = ?2, pic_id = ?3, age = ?4, gender = ?5, mail = ?6 WHERE uid = ?1");
    u.Bind(1, uid).Bind(2, nick).Bind(3, int64_t{picId}).Bind(4, int64_t{age}).Bind(5, gender).Bind(6, mail);
    return u.Run() && db_.Changes() == 1;
}

bool PlayerStore::SetPushId(int64_t uid, const std::string& pushId) {
    std::lock_guard lock(mutex_);
    SqliteStatement u(db_, "UPDATE players SET push_id = ?2 WHERE uid = ?1");
    u.Bind(1, uid).Bind(2, Cut(pushId));
    return u.Run() && db_.Changes() == 1;
}

std::string PlayerStore::MachineData(int64_t uid, const std::string& machine) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_, "SELECT persist FROM machine_data WHERE uid = ?1 AND machine = ?2");
    s.Bind(1, uid).Bind(2, machine);
    return s.Step() ? s.Text(0) : "{}";
}

bool PlayerStore::SetMachineData(int64_t uid, const std::string& machine, const std::string& json) {
    std::lock_guard lock(mutex_);
    SqliteStatement u(db_, "INSERT OR REPLACE INTO machine_data(uid, machine, persist) VALUES(?1, ?2, ?3)");
    u.Bind(1, uid).Bind(2, machine).Bind(3, json);
    return u.Run();
}

void PlayerStore::AddUsageLine(int64_t uid, const std::string& line) {
    std::lock_guard lock(mutex_);
    SqliteStatement i(db_, "INSERT INTO usage_lines(uid, at, line) VALUES(?1, ?2, ?3)");
    i.Bind(1, uid).Bind(2, clock_()).Bind(3, Cut(line));
    i.Run();
}

void PlayerStore::AddReport(int64_t uid, const std::string& kind, const std::string& data) {
    std::lock_guard lock(mutex_);
    SqliteStatement i(db_, "INSERT INTO reports(uid, at, kind, data) VALUES(?1, ?2, ?3, ?4)");
    i.Bind(1, uid).Bind(2, clock_()).Bind(3, Cut(kind)).Bind(4, Cut(data));
    i.Run();
}

int PlayerStore::CountUsageLines(int64_t uid) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_, "SELECT COUNT(*) FROM usage_lines WHERE uid = ?1");
    s.Bind(1, uid);
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

int PlayerStore::CountReports() {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_, "SELECT COUNT(*) FROM reports");
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

std::vector<RankRow> PlayerStore::TopByChips(int rows) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_, "SELECT uid, nick, chips, pic_id FROM players ORDER BY chips DESC, uid LIMIT ?1");
    s.Bind(1, int64_t{rows});
    std::vector<RankRow> out;
    while (s.Step())
        out.push_back({std::to_string(s.Int(0)), s.Text(1), s.Int(2), static_cast<int>(s.Int(3))});
    return out;
}

std::vector<RankRow> PlayerStore::TopByVipPoints(int rows) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(
        db_, "SELECT uid, nick, vip_points, pic_id FROM players ORDER BY vip_points DESC, uid LIMIT ?1");
    s.Bind(1, int64_t{rows});
    std::vector<RankRow> out;
    while (s.Step())
        out.push_back({std::to_string(s.Int(0)), s.Text(1), s.Int(2), static_cast<int>(s.Int(3))});
    return out;
}

std::vector<RankRow> PlayerStore::TopDailyWins(int rows) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(
        db_,
        "SELECT uid, nick, daily_win, pic_id FROM players WHERE daily_win_day = ?1 AND daily_win > 0 "
        "ORDER BY daily_win DESC, uid LIMIT ?2");
    s.Bind(1, Today()).Bind(2, int64_t{rows});
    std::vector<RankRow> out;
    while (s.Step())
        out.push_back({std::to_string(s.Int(0)), s.Text(1), s.Int(2), static_cast<int>(s.Int(3))});
    return out;
}

}  // namespace Devserver
