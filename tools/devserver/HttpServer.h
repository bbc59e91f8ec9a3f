#pragma once
// The HTTP listener: cpp-httplib's server with a deadline on each request's head and body (a
// sender that trickles them is cut off, whatever the pause between its bytes), and workers made as
// connections need them, up to a bound, so that slow senders leave others served. A kept-alive
// connection waiting for its next request gives its worker up as soon as another connection
// waits for one, so more connections than workers are served without stalls.
#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace Devserver {

class GrowingPool;

class HttpServer : public httplib::Server {
  public:
    HttpServer(std::chrono::milliseconds requestDeadline, size_t workers);
    // Once bound: lets the system hold the largest backlog of connections not yet accepted, so a
    // burst of clients is not made to retry its connect (the library asks for only a few).
    void WidenBacklog();

  private:
    using SteadyClock = std::chrono::steady_clock;
    // How often a connection waiting for its next request looks whether others wait for a worker.
    static constexpr std::chrono::milliseconds kParkCheck{5};
    struct Outcome {
        bool ok = false;
        bool parked = false;  // the connection waits for its next request off the workers
    };

    bool process_and_close_socket(socket_t sock) override;
    // The connection's requests, in turn, from its `served`th, until it closes, fails, overruns a
    // deadline or is parked; closed at the end unless parked.
    bool Serve(socket_t sock, size_t served, SteadyClock::time_point keepAlive);
    Outcome ServeRequests(socket_t sock, size_t served, SteadyClock::time_point keepAlive);
    // Whether the next request's bytes come before the kept-alive time; `park` when the worker is
    // wanted elsewhere first.
    bool NextRequestComes(socket_t sock, SteadyClock::time_point keepAlive, bool& park);

    std::chrono::milliseconds requestDeadline_;
    GrowingPool* pool_ = nullptr;  // made by the listen loop, owned by the library
};

}  // namespace Devserver
