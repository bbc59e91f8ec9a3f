#pragma once
// The queue of purchase proofs awaiting the server's check (log "verify"), sent one at a time,
// oldest first. A proof leaves the queue when the server accepted it, when it does not parse, or
// when the server refused it outright (a valid reply with a non-zero code: sending it again would
// be refused again and hold every later proof back). When the server is not reached the same
// proof goes again after a wait that doubles up to a cap.
#include <functional>

#include "core/store/PurchaseProof.h"

class PurchaseProofQueue {
  public:
    static constexpr float FIRST_RETRY_SECONDS = 3.0f;
    static constexpr float MAX_RETRY_SECONDS = 120.0f;

    // delivered: a valid reply came back; accepted: with code 0.
    using Answer = std::function<void(bool delivered, bool accepted)>;
    using Send = std::function<void(const PurchaseProof& proof, Answer answer)>;
    using Delay = std::function<void(float seconds, std::function<void()> action)>;

    // `send` is asked for one proof at a time; `delay` runs an action later on the same thread.
    PurchaseProofQueue(Send send, Delay delay);

    // Sends the oldest proof unless one is on its way or a retry is waiting.
    void TryFlush();
    bool Flushing() const { return flushing_; }
    float NextRetrySeconds() const { return nextRetry_; }

  private:
    void OnAnswer(bool delivered, bool accepted);

    Send send_;
    Delay delay_;
    bool flushing_ = false;
    bool retryWaiting_ = false;
    float nextRetry_ = FIRST_RETRY_SECONDS;
};
