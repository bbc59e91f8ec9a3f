#include "core/store/PurchaseProofQueue.h"

#include <algorithm>
#include <string>

#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "platform/engine/Log.h"

PurchaseProofQueue::PurchaseProofQueue(Send send, Delay delay)
    : send_(std::move(send)), delay_(std::move(delay)) {}

void PurchaseProofQueue::TryFlush() {
    if (flushing_ || retryWaiting_ || !send_) return;
    // Bad records are dropped in one go, so that a good one behind them still goes now.
    while (true) {
        const auto log = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_VERIFY);
        if (!log || log->empty()) return;
        const std::string record = log->front().value_or("");
        const auto proof = PurchaseProof::parsePayData(record);
        if (!proof) {
            // The record may hold a receipt: only its size is logged.
            Engine::Log::Error("drop bad paydata of " + std::to_string(record.size()) + " bytes");
            LocalStorageHelper::popLog(StoreKeys::LOG_KEY_VERIFY);
            continue;
        }
        flushing_ = true;
        send_(*proof, [this, proof = *proof](bool delivered, bool accepted, const std::optional<Json>& data) {
            OnAnswer(proof, delivered, accepted, data);
        });
        return;
    }
}

void PurchaseProofQueue::OnAnswer(const PurchaseProof& proof, bool delivered, bool accepted,
                                  const std::optional<Json>& data) {
    flushing_ = false;
    if (!delivered) {
        // The server was not reached: the same proof goes again after a growing pause.
        const float wait = nextRetry_;
        nextRetry_ = std::min(MAX_RETRY_SECONDS, nextRetry_ * 2);
        retryWaiting_ = true;
        if (delay_) {
            delay_(wait, [this] {
                retryWaiting_ = false;
                TryFlush();
            });
        }
        return;
    }
    nextRetry_ = FIRST_RETRY_SECONDS;
    if (!accepted) Engine::Log::Warning("pay verify refused, proof dropped");
    if (answered_) answered_(proof, accepted, data);
    // Accepted or refused for good: the proof leaves the queue and the next one follows.
    LocalStorageHelper::popLog(StoreKeys::LOG_KEY_VERIFY);
    TryFlush();
}
