#pragma once
// One running HTTP exchange as its starter sees it. The starter keeps the shared handle while it
// wants the result; dropping the last handle abandons the exchange, which the layer then aborts.
#include <atomic>

#include "platform/http/HttpTypes.h"

namespace Http {

class Transfer {
  public:
    // True once the response (or the failure) is stored; read with acquire ordering, so the
    // response may be read by the thread that saw it set.
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // Download progress from 0 to 1; 0 while the size is unknown.
    float Progress() const { return progress_.load(std::memory_order_relaxed); }
    // Valid only once IsDone() returned true.
    const Response& GetResponse() const { return response_; }

    // Used by the layer that runs the exchange.
    void SetProgress(float p) { progress_.store(p, std::memory_order_relaxed); }
    void Finish(Response response) {
        response_ = std::move(response);
        progress_.store(1.0f, std::memory_order_relaxed);
        done_.store(true, std::memory_order_release);
    }

  private:
    std::atomic<bool> done_{false};
    std::atomic<float> progress_{0.0f};
    Response response_;
};

}  // namespace Http
