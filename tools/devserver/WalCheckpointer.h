#pragma once
// Copies the player file's write-ahead log back into the file from a thread of its own, on its own
// connection, so that no request ever waits for a checkpoint's writes and syncs (the store turns
// off SQLite's checkpoint on commit). A passive copy never catches up while commits keep coming,
// so once the log has grown past resetBytes the copy waits for the commit in progress, copies
// everything and resets the log: under steady play it stays near that size.
// The reset holds the writers back for its whole length: a passive copy goes first, so the reset
// has only the last commits left to copy, and the writers wait on the owner's lock (woken the
// moment the reset ends) rather than in SQLite's busy handler, which sleeps in growing steps.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Devserver {

class WalCheckpointer {
  public:
    // holdWriters, when given, returns a lock that keeps the owner's writers out of the file.
    using HoldWriters = std::function<std::unique_lock<std::mutex>()>;
    WalCheckpointer(std::string path, std::chrono::milliseconds interval, int64_t resetBytes,
                    HoldWriters holdWriters = {});
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  private:
    void Run();

    std::string path_;
    std::chrono::milliseconds interval_;
    int64_t resetBytes_;
    HoldWriters holdWriters_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Devserver
