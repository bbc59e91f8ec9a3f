// The data agent's uploads of purchase proofs and exception reports.
#include "core/store/DataStoreAgent.h"
#include "core/store/PurchaseProof.h"
#include "core/store/PurchaseProofQueue.h"
#include "core/store/StoreKeys.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"

// Sends purchase proofs and exception reports to the server and keeps what could not be delivered
// for another try. The proof queue is created on first use and is given two functions, one that
// sends a proof and one that runs an action after a delay; both reach the agent through a weak
// handle. Exception reports bypass the queue: a failed one is saved in local storage, and
// TryFlushLocalException sends it again later.
PurchaseProofQueue& DataStoreAgent::ProofQueue() {
    if (!proofQueue_) {
        // The answer comes from another service: a weak handle keeps it from reaching a
        // destroyed agent (the queue goes with the agent).
        Engine::Ref<DataStoreAgent> self(this);
        proofQueue_ = std::make_unique<PurchaseProofQueue>(
            [self](const PurchaseProof& proof, PurchaseProofQueue::Answer answer) {
                DataStoreAgent* agent = self.get();
                WebServiceClient* web = WebServiceClient::Instance();
                // Answers at once even though nothing was sent, so the queue is not left waiting
                // for this proof.
                if (!agent || !web) {
                    answer(false, false, std::nullopt);
                    return;
                }
                if (agent->Uid.empty() || agent->Skey.empty()) {
                    // No session yet: the server would refuse the cookie, so the proof waits.
                    answer(false, false, std::nullopt);
                    return;
                }
                // A missing purchase or signature is sent as empty text.
                web->SendPayVerifyAndroid(agent->Uid, proof.purchase.value_or(""),
                                          proof.signature.value_or(""),
                                          [self, answer = std::move(answer)](bool delivered, bool accepted,
                                                                             const std::optional<Json>& data) {
                                              if (self.get()) answer(delivered, accepted, data);
                                          });
            },
            [self](float seconds, std::function<void()> action) {
                // The delay runs as a coroutine of the agent; once the agent is gone, the action
                // is dropped.
                if (DataStoreAgent* agent = self.get()) agent->GlobalDelayAction(seconds, std::move(action));
            });
    }
    return *proofQueue_;
}

void DataStoreAgent::TryFlushLocalVerifyLogToServer() {
    ProofQueue().TryFlush();
}

bool DataStoreAgent::flushingVeirfyLog() const {
    // Asks without creating the queue: if none exists yet, nothing can be uploading.
    return proofQueue_ && proofQueue_->Flushing();
}

void DataStoreAgent::ReportException(const std::optional<Json>& exDict) {
    if (!exDict || exDict->is_null()) return;
    std::string text;
    try {
        text = exDict->dump();
    } catch (const std::exception& e) {
        // A report that cannot be turned into text is logged and dropped, so reporting an
        // exception does not throw another.
        Engine::Log::Error(std::string("exDict ser err") + e.what());
        return;
    }
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) return;
    // The text is captured by value because the answer may come after this method has returned.
    web->SendReport("exception", text, [text](bool ok) {
        if (ok) {
            Engine::Log::Info("report exception succ");
            return;
        }
        Engine::Log::Warning("report ex failed");
        LocalStorageHelper::UpdateMiscStringConf(StoreKeys::MISC_KEY_EXCEPTION, text);
    });
}

void DataStoreAgent::TryFlushLocalException() {
    const auto text = LocalStorageHelper::GetMiscStringConf(StoreKeys::MISC_KEY_EXCEPTION);
    // The service is looked up only when a saved report exists, so the single null test below
    // covers both cases.
    WebServiceClient* web = text ? WebServiceClient::Instance() : nullptr;
    if (!web) return;
    web->SendReport("exception", *text, [](bool ok) {
        if (ok) {
            // The saved report is removed only after the server has taken it; on failure it stays
            // for the next call.
            LocalStorageHelper::ClearMiscStringConf(StoreKeys::MISC_KEY_EXCEPTION);
            return;
        }
        Engine::Log::Warning("report ex failed");
    });
}
