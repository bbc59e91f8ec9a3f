#pragma once
// Copies the player file's write-ahead log back into the file from a thread of its own, on its own
// connection, so that no request ever waits for a checkpoint's writes and syncs (the store turns
// off SQLite's checkpoint on commit).
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace Devserver {

class WalCheckpointer {
  public:
    WalCheckpointer(std::string path, std::chrono::milliseconds interval);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  private:
    void Run();

    std::string path_;
    std::chrono::milliseconds interval_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Devserver
