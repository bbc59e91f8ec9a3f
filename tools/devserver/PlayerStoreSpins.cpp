// Settling decided spins. Spins that arrive while a commit runs wait and are then stored together
// in one transaction (a group commit): each reply still leaves only after its balance is stored,
// and the commit's cost is shared by every table spinning at that moment.
#include <sqlite3.h>

#include "devserver/PlayerStore.h"

namespace Devserver {

struct PlayerStore::PendingSpin {
    int64_t uid = 0;
    SpinCharge charge;
    int64_t today = 0;
    SpinSettlement result;
    bool done = false;
};

SpinSettlement PlayerStore::SettleSpin(int64_t uid, const SpinCharge& charge) {
    if (charge.cost < 0 || charge.win < 0 || charge.expGain < 0) return {};
    PendingSpin mine{uid, charge, Today(), {}, false};
    {
        std::unique_lock lock(spinQueueMutex_);
        spinQueue_.push_back(&mine);
        spinSettled_.wait(lock, [&] { return mine.done || !spinLeader_; });
        if (!mine.done) {
            // No commit runs: this spin leads, storing itself and everything queued so far.
            spinLeader_ = true;
            std::vector<PendingSpin*> batch;
            batch.swap(spinQueue_);
            lock.unlock();
            SettleBatch(batch);
            lock.lock();
            for (PendingSpin* p : batch)
                p->done = true;
            spinLeader_ = false;
            spinSettled_.notify_all();
        }
    }
    SpinSettlement& result = mine.result;
    if (result.status == SpinStatus::Stored) {
        // The balance before, as the reply states it (at the top, the part of the payout held
        // back is not told apart).
        const int64_t net = result.chipsAfter - charge.win;
        result.chipsBefore = net > INT64_MAX - charge.cost ? INT64_MAX : net + charge.cost;
        return result;
    }
    if (result.status == SpinStatus::ShortOfChips) {
        const auto chips = Chips(uid);
        if (!chips) return {SpinStatus::UnknownPlayer};
        result.chipsBefore = result.chipsAfter = *chips;
    }
    return result;
}

void PlayerStore::SettleBatch(const std::vector<PendingSpin*>& batch) {
    std::lock_guard lock(mutex_);
    if (batch.size() == 1) {
        batch[0]->result = SettleLocked(*batch[0]);
        return;
    }
    if (db_.Begin()) {
        bool stored = true;
        for (std::size_t i = 0; stored && i < batch.size(); ++i) {
            batch[i]->result = SettleLocked(*batch[i]);
            stored = batch[i]->result.status != SpinStatus::StorageError;
        }
        if (stored && db_.Commit()) return;
        // SQLite may have ended the transaction itself on the error.
        if (!sqlite3_get_autocommit(db_.handle())) db_.Rollback();
    }
    // Nothing of the batch is kept: each spin is tried alone, so a bad one fails only itself.
    for (PendingSpin* p : batch)
        p->result = SettleLocked(*p);
}

SpinSettlement PlayerStore::SettleLocked(const PendingSpin& spin) {
    SpinSettlement result;
    // One statement settles the spin: the balance check, the charge and the payout. Every sum
    // is guarded, so SQLite never turns an overflow into a real number.
    auto u = statements_.Use(
        "UPDATE players SET "
        "chips = CASE WHEN chips - ?2 > 9223372036854775807 - ?3 THEN 9223372036854775807 "
        "ELSE chips - ?2 + ?3 END, "
        "exp = CASE WHEN exp > 9223372036854775807 - ?4 THEN 9223372036854775807 ELSE exp + ?4 END, "
        "daily_win = CASE WHEN daily_win_day <> ?5 THEN ?3 "
        "WHEN daily_win > 9223372036854775807 - ?3 THEN 9223372036854775807 ELSE daily_win + ?3 END, "
        "daily_win_day = ?5 "
        "WHERE uid = ?1 AND chips >= ?2 RETURNING chips");
    u->Bind(1, spin.uid).Bind(2, spin.charge.cost).Bind(3, spin.charge.win).Bind(4, spin.charge.expGain);
    u->Bind(5, spin.today);
    if (u->Step()) {
        result.status = SpinStatus::Stored;
        result.chipsAfter = u->Int(0);
        if (!u->Run()) result.status = SpinStatus::StorageError;
    } else if (u->Run()) {
        result.status = SpinStatus::ShortOfChips;  // or no such player: told apart by the caller
    }
    return result;
}

}  // namespace Devserver
