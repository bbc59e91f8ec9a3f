#pragma once
// The TCP side: an asio acceptor and one connection per client, each reading frames in order and
// writing queued frames one after another on its own strand. Every thread runs a loop of its own and
// each connection lives on one of them, so a client's read, spin and reply stay on one thread and
// no thread is woken for another's work.
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>
#include <atomic>
#include <chrono>
#include <condition_variable>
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
    void OnAcceptError(const asio::error_code& ec);
    // Out of descriptors: the connection waiting in the backlog is taken with the spare descriptor
    // and closed at once, so the client hears a refusal and nothing spins. False when it cannot be.
    bool RefuseOne();

    using WorkGuard = asio::executor_work_guard<asio::io_context::executor_type>;
    // The next connection's loop, taken in turn.
    asio::io_context& NextLoop();

    GameWorld& world_;
    // The first loop also runs the acceptor; the others are made by Start.
    asio::io_context io_{1};
    std::vector<std::unique_ptr<asio::io_context>> moreLoops_;
    // Keep the loops running while no connection is open; released by Stop.
    std::vector<WorkGuard> keepRunning_;
    size_t nextLoop_ = 0;  // touched by the accept chain only
    // The acceptor, its retry timer and its close run on one strand.
    asio::strand<asio::io_context::executor_type> acceptStrand_;
    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer retry_;
    bool acceptFailureLogged_ = false;  // touched by the accept chain only
    bool refusalLogged_ = false;        // touched by the accept chain only
    int spareFd_ = -1;                  // held open for RefuseOne
    // One timer per loop, made at the start: it makes the loop's reactor then, so a connection
    // that lands on the loop while descriptors are short needs none of its own.
    std::vector<std::unique_ptr<asio::steady_timer>> reactorHolders_;
    std::vector<std::thread> threads_;
    std::mutex runMutex_;
    std::condition_variable runEnded_;
    int threadsRunning_ = 0;
    std::shared_ptr<std::atomic<bool>> stopping_;
    std::mutex connectionsMutex_;
    std::vector<std::weak_ptr<Connection>> connections_;
    std::chrono::milliseconds idleTimeout_{60000};
    uint16_t port_ = 0;
    bool started_ = false;
};

}  // namespace Devserver
