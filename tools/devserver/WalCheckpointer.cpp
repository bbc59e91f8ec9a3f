#include "devserver/WalCheckpointer.h"

#include "devserver/Sqlite.h"
#include "platform/engine/Log.h"

namespace Devserver {

WalCheckpointer::WalCheckpointer(std::string path, std::chrono::milliseconds interval, int64_t resetBytes,
                                 HoldWriters holdWriters)
    : path_(std::move(path)),
      interval_(interval),
      resetBytes_(resetBytes),
      holdWriters_(std::move(holdWriters)),
      thread_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void WalCheckpointer::Nudge() {
    if (nudged_.exchange(true)) return;
    {
        std::lock_guard lock(mutex_);  // so the wait cannot miss it
    }
    wake_.notify_one();
}

void WalCheckpointer::Run() {
    SqliteDb db(path_);
    int64_t frameBytes = 0;  // a page and its frame header
    if (db.ok()) {
        SqliteStatement pageSize(db, "PRAGMA page_size");
        if (pageSize.Step()) frameBytes = pageSize.Int(0) + 24;
    }
    bool resetFailureLogged = false;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait_for(lock, interval_, [this] { return stopping_ || nudged_.load(); });
        if (stopping_) return;
        lock.unlock();
        if (db.ok()) {
            // Passive: copies what no reader still needs and never blocks the writers. Its row
            // tells how much the log holds since it was last rewound.
            int64_t logFrames = 0;
            {
                SqliteStatement passive(db, "PRAGMA wal_checkpoint(PASSIVE)");
                if (passive.Step()) logFrames = passive.Int(1);
            }
            nudged_ = false;
            if (frameBytes > 0 && logFrames * frameBytes > resetBytes_) {
                // With the writers held (SQLite itself waits for a commit in progress elsewhere),
                // what came since the passive copy is copied, and the next commit writes from
                // the log's start.
                std::unique_lock<std::mutex> held;
                if (holdWriters_) held = holdWriters_();
                SqliteStatement restart(db, "PRAGMA wal_checkpoint(RESTART)");
                const bool reset = restart.Step() && restart.Int(0) == 0;  // 1: still busy
                if (!reset && !resetFailureLogged)
                    Engine::Log::Warning("player file: the write-ahead log could not be reset; trying on");
                resetFailureLogged = resetFailureLogged || !reset;
            }
        }
        lock.lock();
    }
}

}  // namespace Devserver
