#pragma once
// The HTTP listener: cpp-httplib's server with a deadline on each request's head and body (a
// sender that trickles them is cut off, whatever the pause between its bytes), and workers made as
// connections need them, up to a bound, so that slow senders leave others served.
#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace Devserver {

class HttpServer : public httplib::Server {
  public:
    HttpServer(std::chrono::milliseconds requestDeadline, size_t workers);
    // Once bound: lets the system hold the largest backlog of connections not yet accepted, so a
    // burst of clients is not made to retry its connect (the library asks for only a few).
    void WidenBacklog();

  private:
    bool process_and_close_socket(socket_t sock) override;
    // The connection's requests, in turn, until it closes, fails or overruns a deadline.
    bool Serve(socket_t sock);

    std::chrono::milliseconds requestDeadline_;
};

}  // namespace Devserver
