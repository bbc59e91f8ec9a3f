#include "devserver/WalCheckpointer.h"

#include "devserver/Sqlite.h"

namespace Devserver {

WalCheckpointer::WalCheckpointer(std::string path, std::chrono::milliseconds interval)
    : path_(std::move(path)), interval_(interval), thread_([this] { Run(); }) {}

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
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, interval_, [this] { return stopping_; })) {
        lock.unlock();
        // Passive: copies what no reader still needs and never blocks the writer.
        if (db.ok()) db.Exec("PRAGMA wal_checkpoint(PASSIVE)");
        lock.lock();
    }
}

}  // namespace Devserver
