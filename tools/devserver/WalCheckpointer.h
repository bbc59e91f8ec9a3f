#pragma once
// Copies the player file's write-ahead log back into the file from a thread of its own, on its own
// connection, so that no request ever waits for a checkpoint's writes and syncs (the store turns
// off SQLite's checkpoint on commit). A passive copy never catches up while commits keep coming,
// so once the log has grown past resetBytes the copy waits for the commit in progress, copies
// everything and resets the log: under steady play it stays near that size.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace Devserver {

class WalCheckpointer {
  public:
    WalCheckpointer(std::string path, std::chrono::milliseconds interval, int64_t resetBytes);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  private:
    void Run();

    std::string path_;
    std::chrono::milliseconds interval_;
    int64_t resetBytes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Devserver
