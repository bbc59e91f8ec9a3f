#pragma once
// The queue of purchase proofs awaiting the server's check (log "verify"), sent one at a time,
// oldest first. A proof leaves the queue when the server accepted it, when it does not parse, or
// when the server refused it outright (a valid reply with a non-zero code: sending it again would
// be refused again and hold every later proof back). When the server is not reached the same
// proof goes again after a wait that doubles up to a cap.
#include <functional>
#include <optional>

#include "core/util/Json.h"

#include "core/store/PurchaseProof.h"

class PurchaseProofQueue {
  public:
    static constexpr float FIRST_RETRY_SECONDS = 3.0f;
    static constexpr float MAX_RETRY_SECONDS = 120.0f;

    // delivered: a valid reply came back; accepted: with code 0.
    using Answer = std::function<void(bool delivered, bool accepted, const std::optional<Json>& data)>;
    using Send = std::function<void(const PurchaseProof& proof, Answer answer)>;
    using Delay = std::function<void(float seconds, std::function<void()> action)>;
    // Told of every proof the server answered (accepted or refused) before it leaves the queue,
    // so the purchase is delivered from the server's answer; a crash before the queue moves on
    // sends the same proof again, which the server answers as already paid.
    using Answered = std::function<void(const PurchaseProof& proof, bool accepted, const std::optional<Json>& data)>;

    // `send` is asked for one proof at a time; `delay` runs an action later on the same thread.
    PurchaseProofQueue(Send send, Delay delay);
    void SetAnswered(Answered answered) { answered_ = std::move(answered); }

    // Sends the oldest proof unless one is on its way or a retry is waiting.
    void TryFlush();
    bool Flushing() const { return flushing_; }
    float NextRetrySeconds() const { return nextRetry_; }

  private:
    void OnAnswer(const PurchaseProof& proof, bool delivered, bool accepted, const std::optional<Json>& data);

    Send send_;
    Delay delay_;
    Answered answered_;
    bool flushing_ = false;
    bool retryWaiting_ = false;
    float nextRetry_ = FIRST_RETRY_SECONDS;
};
