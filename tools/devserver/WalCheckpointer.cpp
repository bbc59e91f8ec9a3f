#include "devserver/WalCheckpointer.h"

#include <filesystem>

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

void WalCheckpointer::Run() {
    SqliteDb db(path_);
    const std::filesystem::path log = path_ + "-wal";
    bool resetFailureLogged = false;
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, interval_, [this] { return stopping_; })) {
        lock.unlock();
        if (db.ok()) {
            std::error_code ec;
            const auto size = std::filesystem::file_size(log, ec);
            if (!ec && static_cast<int64_t>(size) > resetBytes_) {
                // The bulk of the copy and its syncs while the writers go on.
                db.Exec("PRAGMA wal_checkpoint(PASSIVE)");
                // Then, with the writers held (SQLite itself waits for a commit in progress
                // elsewhere), what came since is copied and the log left empty.
                std::unique_lock<std::mutex> held;
                if (holdWriters_) held = holdWriters_();
                SqliteStatement truncate(db, "PRAGMA wal_checkpoint(TRUNCATE)");
                const bool reset = truncate.Step() && truncate.Int(0) == 0;  // 1: still busy
                if (!reset && !resetFailureLogged)
                    Engine::Log::Warning("player file: the write-ahead log could not be reset; trying on");
                resetFailureLogged = resetFailureLogged || !reset;
            } else {
                // Passive: copies what no reader still needs and never blocks the writer.
                db.Exec("PRAGMA wal_checkpoint(PASSIVE)");
            }
        }
        lock.lock();
    }
}

}  // namespace Devserver
