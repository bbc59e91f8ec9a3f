// Settling decided spins. Spins that arrive while a commit runs are queued and then stored together
// in one transaction (a group commit): each spin's result is told only after its balance is stored,
// and the commit's cost is shared by every table spinning at that moment. No caller waits for
// another's commit: a spin that finds the store idle is committed at once on its own thread, and
// what queues up meanwhile is committed by the store's own thread, while the caller tells its
// batch. Commits run one at a time, in the order the batches were taken.
#include <sqlite3.h>

#include <future>
#include <memory>

#include "devserver/GameTables.h"
#include "devserver/PlayerStore.h"
#include "platform/engine/Log.h"

namespace Devserver {

namespace {

// The longest a caller waits for its spin's commit: a stalled commit then shows as a storage error.
constexpr std::chrono::seconds kSpinCommitDeadline{30};

}  // namespace

SpinSettlement PlayerStore::SettleSpin(int64_t uid, const SpinCharge& charge,
                                       std::optional<MachineStateWrite> state) {
    // Shared with the callback, which may come after the wait gave up.
    auto settled = std::make_shared<std::promise<SpinSettlement>>();
    auto result = settled->get_future();
    SettleSpinAsync(
        uid, charge, [settled](const SpinSettlement& s) { settled->set_value(s); }, std::move(state));
    if (result.wait_for(kSpinCommitDeadline) != std::future_status::ready) {
        Engine::Log::Error("player file: a spin of uid " + std::to_string(uid) +
                           " was not committed within " + std::to_string(kSpinCommitDeadline.count()) + " s");
        return {};
    }
    return result.get();
}

void PlayerStore::SettleSpinAsync(int64_t uid, const SpinCharge& charge, SpinDone done,
                                  std::optional<MachineStateWrite> state) {
    if (charge.cost < 0 || charge.win < 0 || charge.expGain < 0) {
        done({});
        return;
    }
    std::vector<PendingSpin> batch;
    {
        std::lock_guard lock(spinQueueMutex_);
        spinQueue_.push_back(PendingSpin{uid, charge, Today(), std::move(done), {}, std::move(state)});
        // A commit runs: it, or the store's thread after it, takes this spin too.
        if (spinLeader_) return;
        spinLeader_ = true;
        batch.swap(spinQueue_);
    }
    SettleAndTell(batch);
}

void PlayerStore::RunSpinWriter() {
    // Swapped with the queue and emptied after each batch, so both keep their room.
    std::vector<PendingSpin> batch;
    std::unique_lock lock(spinQueueMutex_);
    while (true) {
        spinWork_.wait(lock, [this] { return writerAsked_ || writerStopping_; });
        if (!writerAsked_) return;
        writerAsked_ = false;
        batch.swap(spinQueue_);
        lock.unlock();
        SettleAndTell(batch);
        batch.clear();
        lock.lock();
    }
}

bool PlayerStore::WaitForSpins(std::chrono::milliseconds deadline) {
    std::unique_lock lock(spinQueueMutex_);
    return spinIdle_.wait_for(lock, deadline,
                              [this] { return !spinLeader_ && spinQueue_.empty() && spinsBeingTold_ == 0; });
}

void PlayerStore::SettleAndTell(std::vector<PendingSpin>& batch) {
    SettleBatch(batch);
    {
        // The next commit need not wait for this batch's news: the spins that came meanwhile go
        // to the store's thread now, so a caller's telling its batch (a wake-up of each spin's
        // connection) overlaps the commit of the next. (A second store thread, to do the same
        // for its own batches, cost more CPU per spin than it gained.)
        std::lock_guard lock(spinQueueMutex_);
        ++spinsBeingTold_;
        if (spinQueue_.empty()) {
            spinLeader_ = false;
        } else {
            writerAsked_ = true;
            spinWork_.notify_one();
        }
    }
    for (PendingSpin& spin : batch) {
        SpinSettlement& result = spin.result;
        if (result.status == SpinStatus::Stored) {
            // The balance before, as the reply states it (at the top, the part of the payout held
            // back is not told apart).
            const int64_t net = result.chipsAfter - spin.charge.win;
            result.chipsBefore = net > INT64_MAX - spin.charge.cost ? INT64_MAX : net + spin.charge.cost;
        } else if (result.status == SpinStatus::ShortOfChips) {
            const auto chips = Chips(spin.uid);
            if (!chips)
                result = {SpinStatus::UnknownPlayer};
            else
                result.chipsBefore = result.chipsAfter = *chips;
        }
        spin.done(result);
    }
    std::lock_guard lock(spinQueueMutex_);
    --spinsBeingTold_;
    if (!spinLeader_ && spinQueue_.empty() && spinsBeingTold_ == 0) spinIdle_.notify_all();
}

void PlayerStore::SettleBatch(std::vector<PendingSpin>& batch) {
    std::lock_guard lock(mutex_);
    if (!CommitLocked(batch.begin(), batch.end()) && batch.size() > 1) {
        // Nothing of the batch is kept: each spin is tried alone, so a bad one fails only itself.
        for (auto it = batch.begin(); it != batch.end(); ++it)
            CommitLocked(it, it + 1);
    }
    // The committed balances, in batch order, so a player with two spins in it keeps the later.
    std::lock_guard known(settledMutex_);
    for (const PendingSpin& spin : batch) {
        if (spin.result.status == SpinStatus::Stored)
            settledChips_[spin.uid] = spin.result.chipsAfter;
        else
            settledChips_.erase(spin.uid);
    }
}

bool PlayerStore::CommitLocked(SpinIt first, SpinIt last) {
    if (db_.Begin()) {
        bool stored = true;
        for (auto it = first; stored && it != last; ++it) {
            it->result = SettleLocked(*it);
            stored = it->result.status != SpinStatus::StorageError;
        }
        if (stored && db_.Commit()) return true;
        // SQLite may have ended the transaction itself on the error.
        if (!sqlite3_get_autocommit(db_.handle())) db_.Rollback();
    }
    for (auto it = first; it != last; ++it)
        it->result = {};
    return false;
}

SpinSettlement PlayerStore::SettleLocked(const PendingSpin& spin) {
    SpinSettlement result;
    // One statement settles the spin: the balance check, the charge and the payout. Every sum
    // is guarded, so SQLite never turns an overflow into a real number. No RETURNING: SQLite
    // builds a temporary table for it on every spin; the new balance is read back instead, from
    // the page the update has just written.
    auto u = statements_.Use(
        "UPDATE players SET "
        "chips = CASE WHEN chips - ?2 > 9223372036854775807 - ?3 THEN 9223372036854775807 "
        "ELSE chips - ?2 + ?3 END, "
        "exp = CASE WHEN exp > 9223372036854775807 - ?4 THEN 9223372036854775807 ELSE exp + ?4 END, "
        "daily_win = CASE WHEN daily_win_day <> ?5 THEN ?3 "
        "WHEN daily_win > 9223372036854775807 - ?3 THEN 9223372036854775807 ELSE daily_win + ?3 END, "
        "daily_win_day = ?5 "
        "WHERE uid = ?1 AND chips >= ?2");
    u->Bind(1, spin.uid).Bind(2, spin.charge.cost).Bind(3, spin.charge.win).Bind(4, spin.charge.expGain);
    u->Bind(5, spin.today);
    if (!u->Run()) return result;
    if (db_.Changes() == 0) {
        result.status = SpinStatus::ShortOfChips;  // or no such player: told apart by the caller
        return result;
    }
    if (spin.charge.win > 0) {
        // The week's and the month's tallies of the leader boards; each period starts its own.
        auto w = statements_.Use(
            "INSERT INTO period_wins(period, number, uid, wins) VALUES(?1, ?2, ?3, ?4) "
            "ON CONFLICT(period, number, uid) DO UPDATE SET wins = CASE WHEN wins > 9223372036854775807 - ?4 "
            "THEN 9223372036854775807 ELSE wins + ?4 END");
        for (const auto& [period, number] : {std::pair<const char*, int64_t>{"week", WeekOfDay(spin.today)},
                                             {"month", MonthOfDay(spin.today)}}) {
            w->Reset();
            w->Bind(1, std::string(period)).Bind(2, number).Bind(3, spin.uid).Bind(4, spin.charge.win);
            if (!w->Run()) return result;
        }
    }
    if (spin.state) {
        auto m =
            statements_.Use("INSERT OR REPLACE INTO machine_data(uid, machine, persist) VALUES(?1, ?2, ?3)");
        m->Bind(1, spin.uid).Bind(2, spin.state->machine).Bind(3, spin.state->data);
        if (!m->Run()) return result;
    }
    auto s = statements_.Use("SELECT chips FROM players WHERE uid = ?1");
    s->Bind(1, spin.uid);
    if (!s->Step()) return result;
    result.status = SpinStatus::Stored;
    result.chipsAfter = s->Int(0);
    return result;
}

}  // namespace Devserver
