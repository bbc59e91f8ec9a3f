// What the seven-day purchase promotion reads and pays: the verified purchases of each day and the
// day rewards, each paid once onto the balance with the credit ledger recording it as carried.
#include <algorithm>

#include "devserver/PlayerStore.h"

namespace Devserver {

// Slot i of the result is the sum of cents for firstDay + i, and a day without a row stays 0. With
// firstDay 100 and days 7 the query covers days 100 to 106, and purchases of day 103 land in slot
// 3.
std::vector<int64_t> PlayerStore::PurchaseCentsByDay(int64_t uid, int64_t firstDay, int days) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    // A negative count gives an empty vector; the day range of the query is then empty too, so no
    // row can write past its end.
    std::vector<int64_t> cents(static_cast<size_t>(std::max(0, days)), 0);
    auto s = statements_.Use(
        "SELECT day, SUM(cents) FROM purchase_days WHERE uid = ?1 AND day >= ?2 AND day < ?3 GROUP BY day");
    s->Bind(1, uid).Bind(2, firstDay).Bind(3, firstDay + days);
    while (s->Step())
        cents[static_cast<size_t>(s->Int(0) - firstDay)] = s->Int(1);
    return cents;
}

// The query names no order, so callers must not read one into the list.
std::vector<std::string> PlayerStore::GrantRefs(int64_t uid, const std::string& kind) {
    std::lock_guard lock(mutex_);  // leaves every balance as it is
    std::vector<std::string> refs;
    auto s = statements_.Use("SELECT ref FROM credit_grants WHERE uid = ?1 AND kind = ?2");
    s->Bind(1, uid).Bind(2, kind);
    while (s->Step())
        refs.push_back(s->Text(0));
    return refs;
}

// The claim check, the purchase sums and the payment share one lock and one transaction, and
// Commit is the last call, so every earlier return leaves without committing.
TaskClaimOutcome PlayerStore::PayTaskReward(
    int64_t uid, const std::string& kind, const std::string& ref, int64_t firstDay, int days,
    const std::function<int64_t(const std::vector<int64_t>&)>& bonus) {
    const auto lock = LockStore();
    SqliteTransaction tx(db_);
    const auto player = FindLocked(uid);
    if (!player) return {TaskClaimStatus::UnknownPlayer};
    {
        auto seen = statements_.Use("SELECT 1 FROM credit_grants WHERE uid = ?1 AND kind = ?2 AND ref = ?3");
        seen->Bind(1, uid).Bind(2, kind).Bind(3, ref);
        // This comes before bonus is called, so a reward already paid is not worked out again; the
        // balance goes back unchanged.
        if (seen->Step()) return {TaskClaimStatus::AlreadyClaimed, 0, player->chips};
    }
    std::vector<int64_t> cents(static_cast<size_t>(std::max(0, days)), 0);
    {
        auto s = statements_.Use(
            "SELECT day, SUM(cents) FROM purchase_days WHERE uid = ?1 AND day >= ?2 AND day < ?3 GROUP BY "
            "day");
        s->Bind(1, uid).Bind(2, firstDay).Bind(3, firstDay + days);
        while (s->Step())
            cents[static_cast<size_t>(s->Int(0) - firstDay)] = s->Int(1);
    }
    const int64_t amount = bonus(cents);
    if (amount <= 0) return {TaskClaimStatus::NotReached, 0, player->chips};
    // The ledger row has to be there first: an UPDATE that matches no row is no error in SQL, and
    // the credit would go unrecorded.
    if (!LedgerLocked(uid, player->exp)) return {TaskClaimStatus::StorageError};
    auto g =
        statements_.Use("INSERT INTO credit_grants(uid, kind, ref, amount, at) VALUES(?1, ?2, ?3, ?4, ?5)");
    g->Bind(1, uid).Bind(2, kind).Bind(3, ref).Bind(4, amount).Bind(5, clock_());
    // Granted and carried at once: the claim pays it, a change line never does.
    auto l = statements_.Use(
        "UPDATE credit_ledger SET "
        "granted = CASE WHEN granted > 9223372036854775807 - ?2 THEN 9223372036854775807 ELSE granted + ?2 "
        "END, "
        "credited = CASE WHEN credited > 9223372036854775807 - ?2 THEN 9223372036854775807 ELSE credited + "
        "?2 END "
        "WHERE uid = ?1");
    // Both columns rise by the same amount, so the gap between them stays as it was. The CASE
    // stops at the 64-bit maximum, because SQLite turns an integer sum that overflows into a
    // floating-point value.
    l->Bind(1, uid).Bind(2, amount);
    // The room is tested before adding, since signed overflow is undefined; amount is above 0
    // here, so the subtraction cannot overflow.
    const int64_t chips = player->chips > INT64_MAX - amount ? INT64_MAX : player->chips + amount;
    auto u = statements_.Use("UPDATE players SET chips = ?2 WHERE uid = ?1");
    u->Bind(1, uid).Bind(2, chips);
    // The chain stops at the first failure, so Commit runs only once the grant, the ledger and the
    // balance are all written.
    if (!g->Run() || !l->Run() || !u->Run() || !tx.Commit()) return {TaskClaimStatus::StorageError};
    return {TaskClaimStatus::Paid, amount, chips};
}

}  // namespace Devserver
