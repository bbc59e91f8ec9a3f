#pragma once
// The TCP side: an asio acceptor and one connection per client, each reading frames in order and
// writing queued frames one after another on its own strand.
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Devserver {

class GameWorld;
class Connection;

class SocketServer {
  public:
    explicit SocketServer(GameWorld& world);
    ~SocketServer();
    SocketServer(const SocketServer&) = delete;
    SocketServer& operator=(const SocketServer&) = delete;

    // Binds and listens (port 0 picks a free one); false when the address cannot be bound.
    bool Start(const std::string& bindAddress, uint16_t port, int threads,
               std::chrono::milliseconds idleTimeout);
    uint16_t port() const { return port_; }
    void Stop();

  private:
    void Accept();

    GameWorld& world_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::vector<std::thread> threads_;
    std::shared_ptr<std::atomic<bool>> stopping_;
    std::mutex connectionsMutex_;
    std::vector<std::weak_ptr<Connection>> connections_;
    std::chrono::milliseconds idleTimeout_{60000};
    uint16_t port_ = 0;
    bool started_ = false;
};

}  // namespace Devserver
