// The data agent's uploads of purchase proofs and exception reports.
#include "core/store/DataStoreAgent.h"
#include "core/store/PurchaseProof.h"
#include "core/store/StoreKeys.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"

void DataStoreAgent::TryFlushLocalVerifyLogToServer() {
    if (flushingVeirfyLog) return;
    // Bad records are dropped in one go, so that a good one behind them still goes now.
    while (true) {
        const auto log = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_VERIFY);
        if (!log || log->empty()) return;
        const std::string record = log->front().value_or("");
        const auto proof = PurchaseProof::parsePayData(record);
        if (!proof) {
            Engine::Log::Error("drop bad paydata " + record);
            LocalStorageHelper::popLog(StoreKeys::LOG_KEY_VERIFY);
            continue;
        }
        WebServiceClient* web = WebServiceClient::Instance();
        if (!web) return;
        flushingVeirfyLog = true;
        Engine::Ref<DataStoreAgent> self(this);
        web->SendPayVerifyAndroid(Uid, proof->purchase.value_or(""), proof->signature.value_or(""),
                                  [self](bool delivered, bool accepted) {
                                      if (DataStoreAgent* agent = self.get())
                                          agent->OnVerifyAnswer(delivered, accepted);
                                  });
        return;
    }
}

void DataStoreAgent::OnVerifyAnswer(bool delivered, bool accepted) {
    flushingVeirfyLog = false;
    if (accepted) {
        // Only the server's acceptance takes a proof out of the queue; the next one follows.
        LocalStorageHelper::popLog(StoreKeys::LOG_KEY_VERIFY);
        TryFlushLocalVerifyLogToServer();
        return;
    }
    if (!delivered) {
        // The server was not reached: the same proof goes again after a pause.
        GlobalDelayAction(VERIFY_RETRY_SECONDS, [this] { TryFlushLocalVerifyLogToServer(); });
        return;
    }
    // Refused: the proof stays first in the queue and goes again with the next call.
    Engine::Log::Warning("pay verify refused, kept for later");
}

void DataStoreAgent::ReportException(const std::optional<Json>& exDict) {
    if (!exDict || exDict->is_null()) return;
    std::string text;
    try {
        text = exDict->dump();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("exDict ser err") + e.what());
        return;
    }
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) return;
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
    WebServiceClient* web = text ? WebServiceClient::Instance() : nullptr;
    if (!web) return;
    web->SendReport("exception", *text, [](bool ok) {
        if (ok) {
            LocalStorageHelper::ClearMiscStringConf(StoreKeys::MISC_KEY_EXCEPTION);
            return;
        }
        Engine::Log::Warning("report ex failed");
    });
}
