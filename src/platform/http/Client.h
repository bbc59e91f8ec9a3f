#pragma once
// The HTTP client of the game. Main-thread requests run on one libcurl multi handle that Poll()
// advances once per frame, so no request blocks a frame; worker requests run their exchange on a
// thread of their own and publish the result through the transfer's completion flag.
// Cookies are never stored by the layer: callers send the "Cookie" header they build.
#include <memory>

#include "platform/http/HttpTypes.h"
#include "platform/http/Transfer.h"

namespace Http {

class Client {
  public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Starts a request on the main thread's multi handle; it advances inside Poll().
    std::shared_ptr<Transfer> Start(Request request);
    // Runs the whole exchange on a worker thread; Poll() is not needed for it to advance.
    std::shared_ptr<Transfer> StartOnWorker(Request request);

    // Advances the main-thread requests without waiting, completes the finished ones, aborts
    // abandoned ones and joins finished worker threads. Call once per frame on the main thread.
    void Poll();

    // Requests started with Start() that have not finished yet.
    std::size_t RunningCount() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Http
