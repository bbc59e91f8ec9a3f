// What the server grants and pays outside a spin: the credit ledger that change lines draw on, the
// lobby wheel's turns and the games it deals for the phone to play out. Each grant names the
// event that gave it, so an event grants once however often it is asked.
#include <algorithm>

#include "devserver/GameTables.h"
#include "devserver/PlayerStore.h"
#include "platform/engine/Log.h"

namespace Devserver {
namespace {

// Adds two amounts and stops at INT64_MAX instead of overflowing. b must not be negative, or
// INT64_MAX - b would itself overflow. With a = INT64_MAX - 5 and b = 10, a is above INT64_MAX -
// 10, so the sum is held at INT64_MAX.
int64_t Held(int64_t a, int64_t b) {
    return a > INT64_MAX - b ? INT64_MAX : a + b;
}

}  // namespace

// Makes sure the ledger row exists and books any level-up bonuses still owed before returning it,
// so even a caller that only wants to read may write. Callers hold the store's lock and an open
// transaction, and pass the player's stored experience. An empty result means a statement failed.
std::optional<PlayerStore::Ledger> PlayerStore::LedgerLocked(int64_t uid, int64_t exp) {
    {
        // A player from a file without ledgers starts at the level it has now.
        auto i = statements_.Use("INSERT OR IGNORE INTO credit_ledger(uid, level) VALUES(?1, ?2)");
        // An existing row is left as it is, so this level counts only for a new row. There it
        // equals the level reached below, and no bonus is paid for levels gained before the ledger
        // began.
        i->Bind(1, uid).Bind(2, int64_t{LevelOfExp(exp)});
        if (!i->Run()) return std::nullopt;
    }
    auto s = statements_.Use("SELECT granted, credited, level FROM credit_ledger WHERE uid = ?1");
    s->Bind(1, uid);
    if (!s->Step()) return std::nullopt;
    Ledger ledger{s->Int(0), s->Int(1), static_cast<int>(s->Int(2))};
    // The level-up bonuses of the levels the stored experience (only spins raise it) reached.
    const int reached = LevelOfExp(exp);
    // A ledger at level 3 whose player has reached 5 gets the bonuses of levels 4 and 5, then
    // stores 5, so the next call finds nothing owed.
    if (reached > ledger.level) {
        int64_t bonus = 0;
        for (int level = ledger.level + 1; level <= reached; ++level)
            bonus = Held(bonus, LevelUpBonus(level));
        auto u = statements_.Use("UPDATE credit_ledger SET granted = ?2, level = ?3 WHERE uid = ?1");
        ledger.granted = Held(ledger.granted, bonus);
        ledger.level = reached;
        // The sum and the level go into one UPDATE: a bonus stored without its level would be paid
        // again on the next call.
        u->Bind(1, uid).Bind(2, ledger.granted).Bind(3, int64_t{reached});
        if (!u->Run()) return std::nullopt;
    }
    return ledger;
}

// The credit_grants row decides whether the event is new, and only a new row raises the ledger.
// Both writes belong to the caller's transaction, so neither is kept without the other. True means
// the event needs nothing more, including when it was granted before.
bool PlayerStore::GrantLocked(int64_t uid, const std::string& kind, const std::string& ref, int64_t amount) {
    // No row is written for a zero amount, so the ref is not used up.
    if (amount <= 0) return true;
    auto player = FindLocked(uid);
    // LedgerLocked is called for the row it creates: the UPDATE below would match nothing without
    // it and still succeed.
    if (!player || !LedgerLocked(uid, player->exp)) return false;
    auto i = statements_.Use(
        "INSERT OR IGNORE INTO credit_grants(uid, kind, ref, amount, at) VALUES(?1, ?2, ?3, ?4, ?5)");
    i->Bind(1, uid).Bind(2, kind).Bind(3, ref).Bind(4, amount).Bind(5, clock_());
    if (!i->Run()) return false;
    // Changes() tells of the latest write, so it has to be read before the ledger's UPDATE runs.
    if (db_.Changes() == 0) return true;  // granted before
    auto u = statements_.Use(
        "UPDATE credit_ledger SET granted = CASE WHEN granted > 9223372036854775807 - ?2 "
        "THEN 9223372036854775807 ELSE granted + ?2 END WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, amount);
    return u->Run();
}

bool PlayerStore::GrantCredit(int64_t uid, const std::string& kind, const std::string& ref, int64_t amount) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    // GrantLocked accepts a zero amount without looking for the player, so an unknown uid is
    // turned away here.
    if (!FindLocked(uid)) return false;
    return GrantLocked(uid, kind, ref, amount) && tx.Commit();
}

std::optional<int64_t> PlayerStore::UnclaimedCredit(int64_t uid) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    const auto player = FindLocked(uid);
    if (!player) return std::nullopt;
    const auto ledger = LedgerLocked(uid, player->exp);
    // The commit keeps the ledger row or the bonuses LedgerLocked may just have written.
    if (!ledger || !tx.Commit()) return std::nullopt;
    // Never below zero: granted 100 and credited 130 gives 100 - 100 = 0.
    return ledger->granted - std::min(ledger->granted, ledger->credited);
}

int PlayerStore::OfferPurchases(int64_t uid, const std::string& ref) {
    const auto lock = LockStore();
    auto n = statements_.Use("SELECT COUNT(*) FROM offer_purchases WHERE uid = ?1 AND offer = ?2");
    n->Bind(1, uid).Bind(2, ref);
    return n->Step() ? static_cast<int>(n->Int(0)) : 0;
}

// Pays a transaction once and stores all its traces in a single transaction. The repeat check
// comes before the offer's limit, so asking again about a paid purchase answers AlreadyPaid even
// when that purchase was the last one allowed.
PurchaseOutcome PlayerStore::PayVerifiedPurchase(int64_t uid, const std::string& transactionId,
                                                 const std::function<VerifiedPack(const Player&)>& pack,
                                                 const OfferLimit* offer) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    const auto player = FindLocked(uid);
    if (!player) return {PurchaseStatus::UnknownPlayer};
    {
        // The search leaves out the uid on purpose: a transaction paid to someone else must be
        // found too, and is answered with OtherPlayer.
        auto seen = statements_.Use("SELECT uid FROM credit_grants WHERE kind = 'purchase' AND ref = ?1");
        seen->Bind(1, transactionId);
        if (seen->Step()) {
            const bool mine = seen->Int(0) == uid;
            return {mine ? PurchaseStatus::AlreadyPaid : PurchaseStatus::OtherPlayer, 0, 0, player->chips,
                    player->vipPoints};
        }
    }
    if (offer) {
        auto n = statements_.Use("SELECT COUNT(*) FROM offer_purchases WHERE uid = ?1 AND offer = ?2");
        n->Bind(1, uid).Bind(2, offer->ref);
        if (!n->Step()) return {PurchaseStatus::StorageError};
        // With maxBuy 2, two stored purchases refuse the third. The count and the later insert
        // share one lock and transaction.
        if (n->Int(0) >= offer->maxBuy)
            return {PurchaseStatus::OverLimit, 0, 0, player->chips, player->vipPoints};
    }
    // The callback sees the player as it was before this payment, and runs while the store is
    // locked.
    const VerifiedPack bought = pack(*player);
    const int64_t amount = std::max<int64_t>(0, bought.chips);
    if (!LedgerLocked(uid, player->exp) || !DayLocked(uid, player->exp)) return {PurchaseStatus::StorageError};
    auto g = statements_.Use(
        "INSERT INTO credit_grants(uid, kind, ref, amount, at) VALUES(?1, 'purchase', ?2, ?3, ?4)");
    g->Bind(1, uid).Bind(2, transactionId).Bind(3, amount).Bind(4, clock_());
    // Granted and carried at once: the verify pays it, a change line never does.
    auto l = statements_.Use(
        "UPDATE credit_ledger SET "
        "granted = CASE WHEN granted > 9223372036854775807 - ?2 THEN 9223372036854775807 ELSE granted + ?2 END, "
        "credited = CASE WHEN credited > 9223372036854775807 - ?2 THEN 9223372036854775807 ELSE credited + ?2 END "
        "WHERE uid = ?1");
    // Raising both sums leaves the unclaimed credit alone: 500 granted and 300 credited leave 200,
    // and after a purchase of 1000 it is 1500 - 1300, still 200.
    l->Bind(1, uid).Bind(2, amount);
    const int64_t chips = Held(player->chips, amount);
    // Added in 64 bits and capped before narrowing, so the points cannot wrap.
    const int points = static_cast<int>(
        std::min<int64_t>(INT32_MAX, int64_t{player->vipPoints} + std::max(0, bought.vipPoints)));
    auto u = statements_.Use("UPDATE players SET chips = ?2, vip_points = ?3 WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, chips).Bind(3, int64_t{points});
    auto p = statements_.Use("UPDATE player_days SET purchased = purchased + ?3 WHERE uid = ?1 AND day = ?2");
    p->Bind(1, uid).Bind(2, Today()).Bind(3, amount);
    // The day and price of the purchase, which the seven-day purchase promotion counts.
    auto d = statements_.Use("INSERT INTO purchase_days(ref, uid, day, cents) VALUES(?1, ?2, ?3, ?4)");
    d->Bind(1, transactionId).Bind(2, uid).Bind(3, Today()).Bind(4, std::max<int64_t>(0, bought.cents));
    // The statements were only bound above. They run here in turn, and the first failure returns
    // before the commit.
    if (!g->Run() || !l->Run() || !u->Run() || !p->Run() || !d->Run()) return {PurchaseStatus::StorageError};
    if (offer) {
        auto o = statements_.Use("INSERT INTO offer_purchases(ref, uid, offer) VALUES(?1, ?2, ?3)");
        o->Bind(1, transactionId).Bind(2, uid).Bind(3, offer->ref);
        if (!o->Run()) return {PurchaseStatus::StorageError};
    }
    if (!tx.Commit()) return {PurchaseStatus::StorageError};
    // The extra is a part of the amount, not an addition: 1200 chips with 200 extra are reported
    // as 1000 and 200. The clamp keeps both parts from going negative.
    const int64_t extra = std::clamp<int64_t>(bought.vipExtra, 0, amount);
    return {PurchaseStatus::Paid, amount - extra, extra, chips, points};
}

// Charges the turn and pays its prize in one balance write. The prize is asked for only once the
// cost is covered, and sees the balance before the charge. With 100 chips, a cost of 30 and a
// prize of 50, 120 are stored.
WheelTurnOutcome PlayerStore::TurnWheel(int64_t uid, int64_t cost,
                                        const std::function<int64_t(const Player&)>& prize) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    const auto player = FindLocked(uid);
    if (!player) return {WheelTurnStatus::UnknownPlayer};
    if (cost < 0) return {WheelTurnStatus::StorageError};
    if (player->chips < cost) return {WheelTurnStatus::ShortOfChips, 0, player->chips};
    const int64_t paid = std::max<int64_t>(0, prize(*player));
    const int64_t chips = Held(player->chips - cost, paid);
    auto u = statements_.Use("UPDATE players SET chips = ?2 WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, chips);
    if (!u->Run() || !tx.Commit()) return {WheelTurnStatus::StorageError};
    return {WheelTurnStatus::Turned, paid, chips};
}

bool PlayerStore::DealGame(int64_t uid, const std::string& machine, const std::string& kind,
                           const std::string& state) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    auto i =
        statements_.Use("INSERT INTO dealt_games(uid, machine, kind, state, at) VALUES(?1, ?2, ?3, ?4, ?5)");
    i->Bind(1, uid).Bind(2, machine).Bind(3, kind).Bind(4, state).Bind(5, clock_());
    return i->Run();
}

// Pays the waiting game with the lowest id for this player, machine and kind. The payout is worked
// out from the state DealGame stored.
DealtGameOutcome PlayerStore::SettleDealtGame(
    int64_t uid, const std::string& machine, const std::string& kind,
    const std::function<std::optional<int64_t>(const std::string&)>& payout) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    const auto player = FindLocked(uid);
    if (!player) return {DealtGameStatus::UnknownPlayer};
    int64_t id = 0;
    std::string state;
    {
        auto s = statements_.Use(
            "SELECT id, state FROM dealt_games WHERE uid = ?1 AND machine = ?2 AND kind = ?3 ORDER BY id "
            "LIMIT 1");
        s->Bind(1, uid).Bind(2, machine).Bind(3, kind);
        if (!s->Step()) return {DealtGameStatus::NoGame, 0, player->chips};
        id = s->Int(0);
        state = s->Text(1);
    }
    const auto paid = payout(state);
    // A refused payout leaves the game in place, so it can be settled later. A payout of 0 is
    // valid and uses the game up.
    if (!paid || *paid < 0) return {DealtGameStatus::Refused, 0, player->chips};
    const int64_t chips = Held(player->chips, *paid);
    auto d = statements_.Use("DELETE FROM dealt_games WHERE id = ?1");
    d->Bind(1, id);
    auto u = statements_.Use("UPDATE players SET chips = ?2 WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, chips);
    // Removing the game and paying it are committed together, so one game cannot be paid twice.
    if (!d->Run() || !u->Run() || !tx.Commit()) return {DealtGameStatus::StorageError};
    return {DealtGameStatus::Paid, *paid, chips};
}

}  // namespace Devserver
