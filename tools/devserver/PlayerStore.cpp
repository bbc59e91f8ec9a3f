/*
 * Keeps players, their balances and their records in one SQLite database guarded by one mutex.
 * Methods that may change a balance lock through LockStore, which also forgets the balances noted
 * in memory; the others lock the mutex directly. Changes that belong together share a transaction
 * and count only once it commits. Some payouts go straight to the balance, while purchases, gift
 * codes and login prizes are recorded as grants, and ApplyUpdateLine later lets the client's own
 * credits pass only up to what was granted. Methods ending in Locked, and StartSession and
 * TakeRecordQuota, expect the caller to hold the lock.
 */
#include "devserver/PlayerStore.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>

#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "platform/engine/Log.h"

namespace Devserver {
namespace {

// The write-ahead log is copied back this often, off the request path, and reset once it holds
// more than kWalResetBytes; a reset log file is cut back to kWalLimitBytes.
constexpr std::chrono::milliseconds kCheckpointInterval{250};
constexpr int64_t kWalResetBytes = 4 << 20;
constexpr int64_t kWalLimitBytes = 4 << 20;

// Runs at every start, and IF NOT EXISTS leaves a table that is already there untouched, so a
// column added here does not reach an existing database. Several primary keys are the once-only
// rules themselves: (uid, line_id) for change lines, (uid, code) for gift codes, (uid, month) for
// the VIP bonus, and the proof alone, across all players, for purchases. fb_id may be NULL in many
// rows despite UNIQUE, which is how guests are kept.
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
CREATE TABLE IF NOT EXISTS player_days(
    uid INTEGER NOT NULL, day INTEGER NOT NULL, records INTEGER NOT NULL DEFAULT 0,
    bytes INTEGER NOT NULL DEFAULT 0, credited INTEGER NOT NULL DEFAULT 0,
    purchased INTEGER NOT NULL DEFAULT 0, start_exp INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(uid, day));
CREATE TABLE IF NOT EXISTS purchase_proofs(proof TEXT PRIMARY KEY, uid INTEGER NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS vip_months(uid INTEGER NOT NULL, month INTEGER NOT NULL, PRIMARY KEY(uid, month));
CREATE TABLE IF NOT EXISTS gift_codes(uid INTEGER NOT NULL, code TEXT NOT NULL, at INTEGER NOT NULL,
    PRIMARY KEY(uid, code));
CREATE TABLE IF NOT EXISTS reports(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, at INTEGER NOT NULL,
    kind TEXT NOT NULL, data TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS credit_ledger(uid INTEGER PRIMARY KEY, granted INTEGER NOT NULL DEFAULT 0,
    credited INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 1);
CREATE TABLE IF NOT EXISTS credit_grants(uid INTEGER NOT NULL, kind TEXT NOT NULL, ref TEXT NOT NULL,
    amount INTEGER NOT NULL, at INTEGER NOT NULL, PRIMARY KEY(uid, kind, ref));
CREATE TABLE IF NOT EXISTS dealt_games(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, machine TEXT NOT NULL,
    kind TEXT NOT NULL, state TEXT NOT NULL, at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS dealt_games_player ON dealt_games(uid, machine, kind);
CREATE TABLE IF NOT EXISTS achievements(uid INTEGER NOT NULL, achid INTEGER NOT NULL,
    star INTEGER NOT NULL DEFAULT 0, claimed_star INTEGER NOT NULL DEFAULT 0, value INTEGER NOT NULL DEFAULT 0,
    best INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(uid, achid));
CREATE TABLE IF NOT EXISTS inbox_messages(uid INTEGER NOT NULL, msg_id TEXT NOT NULL, message TEXT NOT NULL,
    rewards_type INTEGER NOT NULL, amount INTEGER NOT NULL, at INTEGER NOT NULL, grant_kind TEXT NOT NULL,
    grant_ref TEXT NOT NULL, PRIMARY KEY(uid, msg_id));
CREATE TABLE IF NOT EXISTS inbox_claims(uid INTEGER NOT NULL, msg_id TEXT NOT NULL, at INTEGER NOT NULL,
    PRIMARY KEY(uid, msg_id));
CREATE TABLE IF NOT EXISTS purchase_days(ref TEXT PRIMARY KEY, uid INTEGER NOT NULL, day INTEGER NOT NULL,
    cents INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS purchase_days_player ON purchase_days(uid, day);
CREATE TABLE IF NOT EXISTS offer_purchases(ref TEXT PRIMARY KEY, uid INTEGER NOT NULL, offer TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS offer_purchases_player ON offer_purchases(uid, offer);
CREATE TABLE IF NOT EXISTS period_wins(period TEXT NOT NULL, number INTEGER NOT NULL, uid INTEGER NOT NULL,
    wins INTEGER NOT NULL, PRIMARY KEY(period, number, uid));
CREATE TABLE IF NOT EXISTS big_wins(id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, machine TEXT NOT NULL,
    win INTEGER NOT NULL, line_win INTEGER NOT NULL, at INTEGER NOT NULL, shared INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS big_wins_uid ON big_wins(uid, shared);
CREATE TABLE IF NOT EXISTS feed_posts(big_win INTEGER PRIMARY KEY, uid INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS invited_friends(uid INTEGER NOT NULL, kind TEXT NOT NULL, day INTEGER NOT NULL,
    friend TEXT NOT NULL, PRIMARY KEY(uid, kind, day, friend));
CREATE TABLE IF NOT EXISTS invite_checks(uid INTEGER PRIMARY KEY, code TEXT NOT NULL, inviter INTEGER NOT NULL,
    at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS friend_invites(uid INTEGER NOT NULL, from_uid INTEGER NOT NULL, at INTEGER NOT NULL,
    PRIMARY KEY(uid, from_uid));
CREATE TABLE IF NOT EXISTS friendships(uid INTEGER NOT NULL, friend_uid INTEGER NOT NULL, at INTEGER NOT NULL,
    PRIMARY KEY(uid, friend_uid));
)sql";

// The column order is a contract with ReadPlayer, which reads by position 0 to 15, so both must
// change together. The trailing space lets callers append their WHERE clause.
constexpr const char* kPlayerColumns =
    "SELECT uid, nick, gender, age, pic_id, IFNULL(fb_id, ''), chips, exp, extra_conf, vip_points, "
    "session_key, "
    "last_claim_free, idle_since, daily_win, daily_win_day, mail FROM players ";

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
    p.mail = s.Text(15);
    return p;
}

// Accepts plain digits only, without sign or blanks. Eighteen digits reach at most
// 999999999999999999, which fits an int64_t, so the loop needs no overflow check.
std::optional<int64_t> ParseUid(const std::string& text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// a + b for b >= 0, held at the largest balance instead of wrapping.
int64_t AddHeld(int64_t a, int64_t b) {
    // Comparing against INT64_MAX - b keeps the test itself from overflowing. With a = INT64_MAX -
    // 5 and b = 10, a is above INT64_MAX - 10, so the result is INT64_MAX.
    return a > INT64_MAX - b ? INT64_MAX : a + b;
}

// The limit counts bytes, and longer text is shortened, not refused.
std::string Cut(const std::string& text) {
    return text.size() > static_cast<size_t>(Rules::kMaxUsageLineBytes)
               ? text.substr(0, Rules::kMaxUsageLineBytes)
               : text;
}

}  // namespace

// The setup steps run in order and stop at the first failure. The schema must come before the
// sqlite_sequence insert, because SQLite creates that table along with the first AUTOINCREMENT
// table. Seeding it with 100000 makes the first uid 100001, and the NOT EXISTS test keeps later
// starts from resetting the counter. Automatic checkpoints are switched off because the
// checkpointer started below does that work.
PlayerStore::PlayerStore(const std::string& path, Clock clock) : db_(path), clock_(std::move(clock)) {
    // Started before the database is checked, so the destructor has a thread to join even when
    // opening fails.
    spinWriter_ = std::thread([this] { RunSpinWriter(); });
    // User ids start at 100001 so that they read as the six-digit ids players know.
    ok_ = db_.ok() && db_.Exec("PRAGMA journal_mode=WAL") && db_.Exec("PRAGMA synchronous=NORMAL") &&
          db_.Exec(kSchema) &&
          db_.Exec(
              "INSERT INTO sqlite_sequence(name, seq) SELECT 'players', 100000 WHERE NOT EXISTS "
              "(SELECT 1 FROM sqlite_sequence WHERE name = 'players')") &&
          db_.Exec("PRAGMA wal_autocheckpoint=0") &&
          db_.Exec("PRAGMA journal_size_limit=" + std::to_string(kWalLimitBytes));
    if (!ok_) return;
    // The checkpointer gets a way to take the store's lock, straight from the mutex and not
    // through LockStore: copying the log back changes no balance, so the noted ones stay valid.
    checkpointer_ = std::make_unique<WalCheckpointer>(path, kCheckpointInterval, kWalResetBytes,
                                                      [this] { return std::unique_lock(mutex_); });
    // A balance read before a spin that the store has no note of goes through a connection of its
    // own: in WAL mode it reads the last commit while a batch of spins is being written.
    reader_ = std::make_unique<SqliteDb>(path);
    // The second connection is optional. Without it Chips reads through the main connection and
    // waits for the main lock.
    if (reader_->ok())
        readStatements_ = std::make_unique<SqliteStatementCache>(*reader_);
    else
        reader_.reset();
}

// Pending spins are waited for first, then the writer is told to stop. The flag is set under the
// queue's mutex so that the writer cannot miss it between testing it and going to sleep. The join
// must come last, since destroying a thread that is still joinable ends the program.
PlayerStore::~PlayerStore() {
    WaitForSpins();
    {
        std::lock_guard lock(spinQueueMutex_);
        writerStopping_ = true;
    }
    spinWork_.notify_all();
    spinWriter_.join();
}

// Turns 16 random bytes into 32 hex digits, high half first: the byte 0x3f becomes "3f". Returns
// an empty key when the random source fails, which StartSession treats as a failed login.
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

// The caller holds mutex_. Inside a transaction this also sees the changes that transaction has
// made so far, which StartSession relies on.
std::optional<Player> PlayerStore::FindLocked(int64_t uid) {
    auto s = statements_.Use(std::string(kPlayerColumns) + "WHERE uid = ?1");
    s->Bind(1, uid);
    if (!s->Step()) return std::nullopt;
    return ReadPlayer(*s);
}

std::optional<Player> PlayerStore::Find(int64_t uid) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    return FindLocked(uid);
}

// Shared second half of both logins: moves the login streak, issues a new session key and grants
// the day's prize. The caller holds the lock and an open transaction, and must not commit when
// this returns none, as the player row may already be updated by then.
std::optional<LoginOutcome> PlayerStore::StartSession(int64_t uid, bool isNew) {
    int64_t lastDay = -1;
    int streak = 0;
    {
        auto s = statements_.Use("SELECT last_login_day, streak FROM players WHERE uid = ?1");
        s->Bind(1, uid);
        if (!s->Step()) return std::nullopt;
        lastDay = s->Int(0);
        streak = static_cast<int>(s->Int(1));
    }
    const int64_t today = Today();
    std::optional<int> streakDay;
    // A second login on the same day leaves the streak as it is and streakDay empty, so no further
    // prize is granted.
    if (lastDay != today) {
        // A login on the day after the last one continues the streak, anything else restarts it at
        // 1. The remainder wraps it: after a full run, kLoginStreakDays % kLoginStreakDays + 1
        // gives 1 again. The default last day of -1 makes a new player start at 1.
        streak = lastDay == today - 1 ? streak % Rules::kLoginStreakDays + 1 : 1;
        streakDay = streak;
    }
    const std::string key = NewSessionKey();
    if (key.empty()) return std::nullopt;
    // Overwriting the key ends the earlier session, because CheckSession compares with this column
    // only. idle_since is set only while it is 0, so logging in again does not shorten an idle
    // period already running; ClaimIdleBonus restarts it.
    auto u = statements_.Use(
        "UPDATE players SET session_key = ?2, last_login_day = ?3, streak = ?4, "
        "idle_since = CASE WHEN idle_since = 0 THEN ?5 ELSE idle_since END WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, key).Bind(3, today).Bind(4, streak).Bind(5, clock_());
    if (!u->Run()) return std::nullopt;
    // Read again after the update so that the outcome carries the new session key.
    auto player = FindLocked(uid);
    if (!player) return std::nullopt;
    // A new player's ledger starts at the level it starts with; the day's seven-day prize is
    // granted by the login that issues it.
    if (!LedgerLocked(uid, player->exp)) return std::nullopt;
    if (streakDay && !GrantLocked(uid, "daily7", std::to_string(today), Daily7Prize(*streakDay)))
        return std::nullopt;
    return LoginOutcome{*player, isNew, streakDay};
}

// Finds the guest by device or creates one. mayCreate is asked only when a new player would be
// made, and an empty function allows it. It runs with the store locked, so it must not call a
// store method that takes the lock, as the mutex is not recursive.
std::optional<LoginOutcome> PlayerStore::LoginGuest(const std::string& deviceId, bool* facebookBound,
                                                    const MayCreate& mayCreate) {
    const auto lock = LockStore();
    *facebookBound = false;
    SqliteTransaction tx(db_);
    int64_t uid = 0;
    bool isNew = false;
    {
        auto s = statements_.Use(
            "SELECT uid, fb_id IS NOT NULL FROM players WHERE device_id = ?1 ORDER BY uid DESC");
        s->Bind(1, deviceId);
        // Only the newest account of the device is looked at. If that one is bound to Facebook the
        // login is refused with the flag set, even when an older unbound account exists on the
        // same device.
        if (s->Step()) {
            uid = s->Int(0);
            if (s->Int(1) != 0) {
                *facebookBound = true;
                return std::nullopt;
            }
        }
    }
    if (uid == 0) {
        if (mayCreate && !mayCreate()) return std::nullopt;
        auto i = statements_.Use("INSERT INTO players(device_id, chips, exp) VALUES(?1, ?2, ?3)");
        i->Bind(1, deviceId).Bind(2, newChips_).Bind(3, newExp_);
        if (!i->Run()) return std::nullopt;
        uid = db_.LastInsertId();
        isNew = true;
        // The name contains the uid, which is known only after the insert, hence the second
        // statement: uid 100001 becomes "Guest100001".
        auto n = statements_.Use("UPDATE players SET nick = ?2 WHERE uid = ?1");
        n->Bind(1, uid).Bind(2, "Guest" + std::to_string(uid));
        if (!n->Run()) return std::nullopt;
    }
    auto outcome = StartSession(uid, isNew);
    if (!outcome || !tx.Commit()) return std::nullopt;
    return outcome;
}

// Looks the player up by fb_id alone, so the same account is reached from any device. The device
// id is stored only on creation; from then on LoginGuest on that device finds this player too and
// reports it as bound, unless a newer account exists there. mayCreate follows the same rules as in
// LoginGuest.
std::optional<LoginOutcome> PlayerStore::LoginSocial(const std::string& fbId, const std::string& deviceId,
                                                     const MayCreate& mayCreate) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    int64_t uid = 0;
    bool isNew = false;
    {
        auto s = statements_.Use("SELECT uid FROM players WHERE fb_id = ?1");
        s->Bind(1, fbId);
        if (s->Step()) uid = s->Int(0);
    }
    if (uid == 0) {
        if (mayCreate && !mayCreate()) return std::nullopt;
        auto i = statements_.Use("INSERT INTO players(device_id, fb_id, chips, exp) VALUES(?1, ?2, ?3, ?4)");
        i->Bind(1, deviceId).Bind(2, fbId).Bind(3, newChips_).Bind(4, newExp_);
        if (!i->Run()) return std::nullopt;
        uid = db_.LastInsertId();
        isNew = true;
        auto n = statements_.Use("UPDATE players SET nick = ?2 WHERE uid = ?1");
        n->Bind(1, uid).Bind(2, "Player" + std::to_string(uid));
        if (!n->Run()) return std::nullopt;
    }
    auto outcome = StartSession(uid, isNew);
    if (!outcome || !tx.Commit()) return std::nullopt;
    return outcome;
}

std::optional<Player> PlayerStore::CheckSession(const std::string& uid, const std::string& key) {
    const auto id = ParseUid(uid);
    // An empty key is refused outright because it would equal the default session_key of a player
    // who has never logged in.
    if (!id || key.empty()) return std::nullopt;
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    auto player = FindLocked(*id);
    // CRYPTO_memcmp reads key.size() bytes from both sides, so the lengths must be compared first.
    // Its running time does not depend on where the keys differ, unlike ==.
    if (!player || player->sessionKey.size() != key.size() ||
        CRYPTO_memcmp(player->sessionKey.data(), key.data(), key.size()) != 0)
        return std::nullopt;
    return player;
}

// Applies one line of the client's change log at most once. The order matters: a line seen before
// is answered first, then experience and credit are checked, and only then are the ledger, the
// line's mark and the balance written, all in one transaction. A refusal returns before the commit
// and carries the current balance and experience, so the client can correct itself.
UpdateOutcome PlayerStore::ApplyUpdateLine(int64_t uid, const UpdateLine& line, const std::string& text) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    auto player = FindLocked(uid);
    if (!player) return {UpdateStatus::UnknownPlayer};
    {
        auto seen = statements_.Use("SELECT line FROM applied_lines WHERE uid = ?1 AND line_id = ?2");
        seen->Bind(1, uid).Bind(2, line.lineId);
        if (seen->Step()) {
            // The same id with the same text is a resend, for instance after a lost reply; the
            // same id with other text is a conflict. Neither changes anything, and both report the
            // balance as it is now, not as it was when the line was applied.
            const UpdateStatus status =
                seen->Text(0) == text ? UpdateStatus::Replayed : UpdateStatus::RepeatedLine;
            return {status, player->chips, player->exp};
        }
    }
    // Experience comes from the spins stored here; the client reports what it counted of them.
    if (line.reportedExp > player->exp) {
        Engine::Log::Warning("update line " + line.lineId + " of uid " + player->uidText() +
                             " refused: experience " + std::to_string(line.reportedExp) + " above the " +
                             std::to_string(player->exp) + " its spins gave");
        return {UpdateStatus::OverLimit, player->chips, player->exp};
    }
    // Only a gain needs cover from the ledger. A loss or a change of 0 skips it and gives nothing
    // back to it.
    const int64_t credit = std::max<int64_t>(0, line.chipDelta);
    if (credit > 0) {
        const auto ledger = LedgerLocked(uid, player->exp);
        if (!ledger) return {UpdateStatus::StorageError};
        // Grants still open, held at 0: granted 500 and credited 200 leaves 300, while granted 500
        // and credited 600 gives 500 - 500 = 0.
        int64_t open = ledger->granted - std::min(ledger->granted, ledger->credited);
        if (credit > open) {
            // The monthly VIP bonus (a share of last month's verified purchases) is granted once a
            // month, to the first line that needs it.
            const int64_t share = MonthlyVipShareLocked(uid, player->vipPoints);
            // The bonus is spent only if it makes the line pass. With 300 open and a share of 200,
            // a credit of 450 takes it, while a credit of 600 is refused and the month's bonus
            // stays available.
            if (share > 0 && credit <= AddHeld(open, share)) {
                // This row makes MonthlyVipShareLocked return 0 for the rest of the month. It
                // commits together with the grant, so the bonus cannot be marked as used without
                // being granted.
                auto m = statements_.Use("INSERT INTO vip_months(uid, month) VALUES(?1, ?2)");
                m->Bind(1, uid).Bind(2, MonthOfDay(Today()));
                if (!m->Run() || !GrantLocked(uid, "vipmonth", std::to_string(MonthOfDay(Today())), share))
                    return {UpdateStatus::StorageError};
                open = AddHeld(open, share);
                Engine::Log::Info("update line " + line.lineId + " of uid " + player->uidText() +
                                  ": this month's VIP bonus granted");
            }
        }
        // Tested again because open may have grown. A line that was just given the bonus always
        // passes here, so no refusal follows a grant.
        if (credit > open) {
            Engine::Log::Warning("update line " + line.lineId + " of uid " + player->uidText() +
                                 " refused: credits " + std::to_string(credit) + " with " +
                                 std::to_string(open) + " granted and not yet credited");
            return {UpdateStatus::OverLimit, player->chips, player->exp};
        }
        auto c = statements_.Use("UPDATE credit_ledger SET credited = credited + ?2 WHERE uid = ?1");
        c->Bind(1, uid).Bind(2, credit);
        if (!c->Run()) return {UpdateStatus::StorageError};
    }
    // Overflow-safe sum, held at 0 as the client holds its own balance.
    int64_t chips = player->chips;
    // The test comes before the addition because signed overflow is undefined in C++. The other
    // branch covers losses: 100 chips with a change of -250 end at 0, not -150.
    if (line.chipDelta > 0 && chips > INT64_MAX - line.chipDelta) {
        chips = INT64_MAX;
    } else {
        chips = std::max<int64_t>(0, chips + line.chipDelta);
    }
    // Experience is written back as it was read; the reported figure serves only as a check.
    const int64_t exp = player->exp;
    auto mark =
        statements_.Use("INSERT INTO applied_lines(uid, line_id, line, applied_at) VALUES(?1, ?2, ?3, ?4)");
    mark->Bind(1, uid).Bind(2, line.lineId).Bind(3, text).Bind(4, clock_());
    // A line without extraConf keeps the stored text, while one that carries an empty text clears
    // it.
    auto u = statements_.Use(
        "UPDATE players SET chips = ?2, exp = ?3, "
        "extra_conf = CASE WHEN ?4 THEN ?5 ELSE extra_conf END WHERE uid = ?1");
    u->Bind(1, uid)
        .Bind(2, chips)
        .Bind(3, exp)
        .Bind(4, int64_t{line.extraConf ? 1 : 0})
        .Bind(5, line.extraConf.value_or(""));
    // The mark and the new balance become permanent together. If the commit fails neither is kept,
    // and the client can send the same line again.
    if (!mark->Run() || !u->Run() || !tx.Commit()) return {UpdateStatus::StorageError};
    return {UpdateStatus::Applied, chips, exp};
}

// Takes the store's lock and drops the noted balances of all players, since the caller may change
// any of them and Chips would otherwise return an old figure. settledMutex_ is taken second and
// released on return, while mutex_ passes to the caller. Code that needs both must keep this order
// to avoid a deadlock.
std::unique_lock<std::mutex> PlayerStore::LockStore() {
    std::unique_lock lock(mutex_);
    std::lock_guard known(settledMutex_);
    settledChips_.clear();
    return lock;
}

// Answers from the noted balance if there is one, else from the database. The first lock is
// released before the second is taken, so this never holds settledMutex_ while waiting for a
// connection.
std::optional<int64_t> PlayerStore::Chips(int64_t uid) {
    {
        std::lock_guard known(settledMutex_);
        if (const auto it = settledChips_.find(uid); it != settledChips_.end()) return it->second;
    }
    // With its own connection the read takes readMutex_ and does not wait for writers. That mutex
    // is still needed because several threads may share the connection and its cached statements.
    const bool own = reader_ != nullptr;
    std::unique_lock lock(own ? readMutex_ : mutex_);
    auto s = (own ? *readStatements_ : statements_).Use("SELECT chips FROM players WHERE uid = ?1");
    s->Bind(1, uid);
    if (!s->Step()) return std::nullopt;
    return s->Int(0);
}

// An empty result has two meanings: with tooEarly set the player must wait, without it the player
// is unknown or the write failed.
std::optional<int64_t> PlayerStore::ClaimFree(int64_t uid, int64_t amount, int intervalMin, bool* tooEarly) {
    const auto lock = LockStore();
    *tooEarly = false;
    SqliteTransaction tx(db_);
    auto player = FindLocked(uid);
    if (!player) return std::nullopt;
    const int64_t now = clock_();
    // A last claim of 0 means never claimed. With an interval of 30 minutes and a claim at 1000,
    // time 2799 is too early (1799 < 1800) and 2800 is accepted.
    if (player->lastClaimFree != 0 && now - player->lastClaimFree < int64_t{intervalMin} * 60) {
        *tooEarly = true;
        return std::nullopt;
    }
    const int64_t chips = AddHeld(player->chips, std::max<int64_t>(0, amount));
    auto u = statements_.Use("UPDATE players SET chips = ?2, last_claim_free = ?3 WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, chips).Bind(3, now);
    if (!u->Run() || !tx.Commit()) return std::nullopt;
    return chips;
}

// Pays straight into the balance and records no grant, so the client must not report the same
// amount through its change log as well. An amount of 0 is allowed, a negative one is refused.
std::optional<int64_t> PlayerStore::Credit(int64_t uid, int64_t amount) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    auto player = FindLocked(uid);
    if (!player) return std::nullopt;
    if (amount < 0) return std::nullopt;
    const int64_t chips = AddHeld(player->chips, amount);
    auto u = statements_.Use("UPDATE players SET chips = ?2 WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, chips);
    if (!u->Run() || !tx.Commit()) return std::nullopt;
    return chips;
}

bool PlayerStore::BindFacebook(int64_t uid, const std::string& fbId, bool* alreadyBound) {
    const auto lock = LockStore();
    *alreadyBound = false;
    SqliteTransaction tx(db_);
    auto player = FindLocked(uid);
    if (!player) return false;
    // Binding the same account again counts as success and writes nothing, so a repeated request
    // does no harm.
    if (player->fbId == fbId) {
        *alreadyBound = true;
        return true;
    }
    // A binding is never replaced here: a player who has another account is refused, and so is an
    // account that belongs to another player. The lookup gives a plain refusal before the UNIQUE
    // rule on fb_id would fail the update.
    if (!player->fbId.empty()) return false;
    {
        auto other = statements_.Use("SELECT 1 FROM players WHERE fb_id = ?1");
        other->Bind(1, fbId);
        if (other->Step()) return false;
    }
    auto u = statements_.Use("UPDATE players SET fb_id = ?2 WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, fbId);
    return u->Run() && tx.Commit();
}

// The bonus function sees the player as stored and runs with the lock held, so it must not call
// back into a method that locks the store. A negative bonus counts as 0. The idle time restarts
// even when nothing was paid, and the result is the amount paid with the new balance.
std::optional<std::pair<int64_t, int64_t>> PlayerStore::ClaimIdleBonus(
    int64_t uid, const std::function<int64_t(const Player&)>& bonus) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    auto player = FindLocked(uid);
    if (!player) return std::nullopt;
    const int64_t paid = std::max<int64_t>(0, bonus(*player));
    const int64_t chips = AddHeld(player->chips, paid);
    auto u = statements_.Use("UPDATE players SET chips = ?2, idle_since = ?3 WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, chips).Bind(3, clock_());
    if (!u->Run() || !tx.Commit()) return std::nullopt;
    return std::pair{paid, chips};
}

bool PlayerStore::SetVipPoints(int64_t uid, int points) {
    const auto lock = LockStore();
    auto u = statements_.Use("UPDATE players SET vip_points = ?2 WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, int64_t{points});
    // An UPDATE that matches no row still succeeds, so the change count is what reveals an unknown
    // uid. SQLite counts matched rows, so writing the value already stored returns true as well.
    return u->Run() && db_.Changes() == 1;
}

// Replaces all five fields at once, so a caller that changes one must pass the others as they are.
// False means an unknown player or a failed write.
bool PlayerStore::SetProfile(int64_t uid, const std::string& nick, int picId, int age,
                             const std::string& gender, const std::string& mail) {
    const auto lock = LockStore();
    auto u = statements_.Use(
        "UPDATE players SET nick = ?2, pic_id = ?3, age = ?4, gender = ?5, mail = ?6 WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, nick).Bind(3, int64_t{picId}).Bind(4, int64_t{age}).Bind(5, gender).Bind(6, mail);
    return u->Run() && db_.Changes() == 1;
}

bool PlayerStore::SetPushId(int64_t uid, const std::string& pushId) {
    const auto lock = LockStore();
    auto u = statements_.Use("UPDATE players SET push_id = ?2 WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, Cut(pushId));
    return u->Run() && db_.Changes() == 1;
}

std::string PlayerStore::MachineData(int64_t uid, const std::string& machine) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    auto s = statements_.Use("SELECT persist FROM machine_data WHERE uid = ?1 AND machine = ?2");
    s->Bind(1, uid).Bind(2, machine);
    // A player new to the machine gets an empty JSON object, so the caller always has a text to
    // load.
    return s->Step() ? s->Text(0) : "{}";
}

// Replaces the whole saved text for the pair, without merging; the last writer wins.
bool PlayerStore::SetMachineData(int64_t uid, const std::string& machine, const std::string& json) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    auto u = statements_.Use("INSERT OR REPLACE INTO machine_data(uid, machine, persist) VALUES(?1, ?2, ?3)");
    u->Bind(1, uid).Bind(2, machine).Bind(3, json);
    return u->Run();
}

// Only works out the share; ApplyUpdateLine marks the month as used. The result is 0 if this
// month's bonus was already taken.
int64_t PlayerStore::MonthlyVipShareLocked(int64_t uid, int vipPoints) {
    const int64_t month = MonthOfDay(Today());
    {
        auto used = statements_.Use("SELECT 1 FROM vip_months WHERE uid = ?1 AND month = ?2");
        used->Bind(1, uid).Bind(2, month);
        if (used->Step()) return 0;
    }
    auto s = statements_.Use(
        "SELECT IFNULL(SUM(purchased), 0) FROM player_days WHERE uid = ?1 AND day >= ?2 AND day < ?3");
    // The range takes in last month's first day and leaves out this month's, so purchases of the
    // running month do not count yet.
    s->Bind(1, uid).Bind(2, FirstDayOfMonth(month - 1)).Bind(3, FirstDayOfMonth(month));
    if (!s->Step()) return 0;
    // Multiplying before dividing keeps the precision, and the remainder is dropped: purchases of
    // 150 at 5 percent give 750 / 100 = 7.
    return s->Int(0) * MonthlyVipPercent(vipPoints) / 100;
}

// Makes sure today's row exists and returns its figures. Only the first call of a day stores
// start_exp; later calls hit OR IGNORE and keep it. Callers run this before TakeRecordQuota, which
// updates the row but never creates it.
std::optional<PlayerStore::Day> PlayerStore::DayLocked(int64_t uid, int64_t exp) {
    {
        auto i = statements_.Use("INSERT OR IGNORE INTO player_days(uid, day, start_exp) VALUES(?1, ?2, ?3)");
        i->Bind(1, uid).Bind(2, Today()).Bind(3, exp);
        if (!i->Run()) return std::nullopt;
    }
    auto s =
        statements_.Use("SELECT credited, purchased, start_exp FROM player_days WHERE uid = ?1 AND day = ?2");
    s->Bind(1, uid).Bind(2, Today());
    if (!s->Step()) return std::nullopt;
    return Day{s->Int(0), s->Int(1), s->Int(2)};
}

// Test and count are one statement: when a limit would be passed the WHERE matches nothing and no
// row changes. A record may fill the bytes exactly: with 900 used of 1000, 100 more pass and 101
// do not. The caller's transaction must commit for the count to stay, so a record that fails to be
// stored uses no quota.
bool PlayerStore::TakeRecordQuota(int64_t uid, size_t bytes) {
    auto u = statements_.Use(
        "UPDATE player_days SET records = records + 1, bytes = bytes + ?3 "
        "WHERE uid = ?1 AND day = ?2 AND records < ?4 AND bytes + ?3 <= ?5");
    u->Bind(1, uid)
        .Bind(2, Today())
        .Bind(3, static_cast<int64_t>(bytes))
        .Bind(4, int64_t{Rules::kMaxRecordsPerDay})
        .Bind(5, int64_t{Rules::kMaxRecordBytesPerDay});
    return u->Run() && db_.Changes() == 1;
}

RecordStatus PlayerStore::AddUsageLine(int64_t uid, const std::string& line) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    const auto player = FindLocked(uid);
    if (!player) return RecordStatus::UnknownPlayer;
    // Cut before the quota is taken, so only the bytes really stored are counted.
    const std::string kept = Cut(line);
    if (!DayLocked(uid, player->exp)) return RecordStatus::StorageError;
    if (!TakeRecordQuota(uid, kept.size())) return RecordStatus::OverLimit;
    auto i = statements_.Use("INSERT INTO usage_lines(uid, at, line) VALUES(?1, ?2, ?3)");
    i->Bind(1, uid).Bind(2, clock_()).Bind(3, kept);
    return i->Run() && tx.Commit() ? RecordStatus::Stored : RecordStatus::StorageError;
}

// Draws on the same daily quota as usage lines and purchase proofs. Kind and data are each cut to
// the limit on their own, and both count towards the bytes.
RecordStatus PlayerStore::AddReport(int64_t uid, const std::string& kind, const std::string& data) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    const auto player = FindLocked(uid);
    if (!player) return RecordStatus::UnknownPlayer;
    const std::string keptKind = Cut(kind);
    const std::string kept = Cut(data);
    if (!DayLocked(uid, player->exp)) return RecordStatus::StorageError;
    if (!TakeRecordQuota(uid, keptKind.size() + kept.size())) return RecordStatus::OverLimit;
    auto i = statements_.Use("INSERT INTO reports(uid, at, kind, data) VALUES(?1, ?2, ?3, ?4)");
    i->Bind(1, uid).Bind(2, clock_()).Bind(3, keptKind).Bind(4, kept);
    return i->Run() && tx.Commit() ? RecordStatus::Stored : RecordStatus::StorageError;
}

// Stores a purchase proof and, with a pack, what the purchase is worth. The balance is not raised
// here: the grant lets the client's change log credit the chips later. Without a pack the proof is
// kept but nothing is granted, and a second call with the same proof stops at AlreadyStored, so
// the pack must be known at the first call.
RecordStatus PlayerStore::AddPurchaseProof(int64_t uid, const std::string& proof, const VerifiedPack* pack) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    const auto player = FindLocked(uid);
    if (!player) return RecordStatus::UnknownPlayer;
    {
        // Looked up without the uid, so one proof counts once among all players. It comes before
        // the quota, so a resent proof uses none of it.
        auto seen = statements_.Use("SELECT 1 FROM purchase_proofs WHERE proof = ?1");
        seen->Bind(1, proof);
        if (seen->Step()) return RecordStatus::AlreadyStored;
    }
    if (!DayLocked(uid, player->exp)) return RecordStatus::StorageError;
    if (!TakeRecordQuota(uid, proof.size())) return RecordStatus::OverLimit;
    auto i = statements_.Use("INSERT INTO purchase_proofs(proof, uid, at) VALUES(?1, ?2, ?3)");
    i->Bind(1, proof).Bind(2, uid).Bind(3, clock_());
    if (!i->Run()) return RecordStatus::StorageError;
    if (pack) {
        // Only a verified purchase counts: its chips for the change log, its VIP points, and its
        // part of the month's purchases behind next month's VIP bonus.
        const int64_t chips = std::max<int64_t>(0, pack->chips);
        auto p =
            statements_.Use("UPDATE player_days SET purchased = purchased + ?3 WHERE uid = ?1 AND day = ?2");
        p->Bind(1, uid).Bind(2, Today()).Bind(3, chips);
        // Capped at the largest int because ReadPlayer narrows this column to int.
        auto v = statements_.Use(
            "UPDATE players SET vip_points = MIN(2147483647, vip_points + ?2) WHERE uid = ?1");
        v->Bind(1, uid).Bind(2, int64_t{std::max(0, pack->vipPoints)});
        if (!p->Run() || !v->Run() || !GrantLocked(uid, "purchase", proof, chips))
            return RecordStatus::StorageError;
    }
    return tx.Commit() ? RecordStatus::Stored : RecordStatus::StorageError;
}

// A code works once per player, so different players may use the same one. The used mark and the
// grant commit together; if either fails, the code can be tried again.
GiftCodeStatus PlayerStore::RedeemGiftCode(int64_t uid, const std::string& code, int64_t chips) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    const auto player = FindLocked(uid);
    if (!player) return GiftCodeStatus::UnknownPlayer;
    {
        auto seen = statements_.Use("SELECT 1 FROM gift_codes WHERE uid = ?1 AND code = ?2");
        seen->Bind(1, uid).Bind(2, code);
        if (seen->Step()) return GiftCodeStatus::AlreadyUsed;
    }
    if (!DayLocked(uid, player->exp)) return GiftCodeStatus::StorageError;
    auto i = statements_.Use("INSERT INTO gift_codes(uid, code, at) VALUES(?1, ?2, ?3)");
    i->Bind(1, uid).Bind(2, code).Bind(3, clock_());
    // The client pays the code through its change log, which this grant lets pass once.
    return i->Run() && GrantLocked(uid, "giftcode", code, std::max<int64_t>(0, chips)) && tx.Commit()
               ? GiftCodeStatus::Paid
               : GiftCodeStatus::StorageError;
}

int PlayerStore::CountUsageLines(int64_t uid) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    auto s = statements_.Use("SELECT COUNT(*) FROM usage_lines WHERE uid = ?1");
    s->Bind(1, uid);
    return s->Step() ? static_cast<int>(s->Int(0)) : 0;
}

int PlayerStore::CountReports() {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    auto s = statements_.Use("SELECT COUNT(*) FROM reports");
    return s->Step() ? static_cast<int>(s->Int(0)) : 0;
}

// Equal points are ordered by uid, lowest first, which keeps the ranking stable between calls.
// Unlike the win rankings, this one also lists players with 0.
std::vector<RankRow> PlayerStore::TopByVipPoints(int rows) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    auto s = statements_.Use(
        "SELECT uid, nick, vip_points, pic_id FROM players ORDER BY vip_points DESC, uid LIMIT ?1");
    s->Bind(1, int64_t{rows});
    std::vector<RankRow> out;
    while (s->Step())
        out.push_back({std::to_string(s->Int(0)), s->Text(1), s->Int(2), static_cast<int>(s->Int(3))});
    return out;
}

std::vector<RankRow> PlayerStore::TopPeriodWins(WinPeriod period, int back, int rows) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    const bool week = period == WinPeriod::Week;
    // back counts periods into the past: 0 is the running week or month, 1 the one before it.
    const int64_t number = (week ? WeekOfDay(Today()) : MonthOfDay(Today())) - back;
    auto s = statements_.Use(
        "SELECT p.uid, p.nick, w.wins, p.pic_id FROM period_wins w JOIN players p ON p.uid = w.uid "
        "WHERE w.period = ?1 AND w.number = ?2 AND w.wins > 0 ORDER BY w.wins DESC, p.uid LIMIT ?3");
    s->Bind(1, std::string(week ? "week" : "month")).Bind(2, number).Bind(3, int64_t{rows});
    std::vector<RankRow> out;
    while (s->Step())
        out.push_back({std::to_string(s->Int(0)), s->Text(1), s->Int(2), static_cast<int>(s->Int(3))});
    return out;
}

// daily_win belongs to the day in daily_win_day, so a figure left from an earlier day is filtered
// out here and needs no reset at midnight.
std::vector<RankRow> PlayerStore::TopDailyWins(int rows) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    auto s = statements_.Use(
        "SELECT uid, nick, daily_win, pic_id FROM players WHERE daily_win_day = ?1 AND daily_win > 0 "
        "ORDER BY daily_win DESC, uid LIMIT ?2");
    s->Bind(1, Today()).Bind(2, int64_t{rows});
    std::vector<RankRow> out;
    while (s->Step())
        out.push_back({std::to_string(s->Int(0)), s->Text(1), s->Int(2), static_cast<int>(s->Int(3))});
    return out;
}

}  // namespace Devserver
