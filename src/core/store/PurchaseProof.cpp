/*
 * Turns a purchase proof into JSON text and back. ToPayData writes the text that is queued, and
 * parsePayData reads it when the queue is about to send, so both must agree on the key names. The
 * product and transaction are optional on reading, so texts from the two-argument form still
 * parse.
 */
#include "core/store/PurchaseProof.h"

#include "core/util/Json.h"
#include "platform/engine/Log.h"

std::optional<PurchaseProof> PurchaseProof::parsePayData(std::string_view payData) {
    const Json parsed = JsonText::Parse(payData);
    if (!parsed.is_object() || !parsed.contains("purchase") || !parsed.contains("signature")) {
        // The text may hold a receipt: only its size is logged.
        Engine::Log::Warning("parse payData err of " + std::to_string(payData.size()) + " bytes");
        return std::nullopt;
    }
    PurchaseProof proof;
    // Both keys are known to exist here, but not their types: {"purchase": 5, "signature": "s"}
    // still gives a proof, with purchase left empty and signature "s".
    if (parsed["purchase"].is_string()) proof.purchase = parsed["purchase"].get<std::string>();
    if (parsed["signature"].is_string()) proof.signature = parsed["signature"].get<std::string>();
    // The key is looked for before it is indexed, because parsed is const and indexing cannot add
    // a missing one.
    if (parsed.contains("productId") && parsed["productId"].is_string())
        proof.productId = parsed["productId"].get<std::string>();
    if (parsed.contains("transactionId") && parsed["transactionId"].is_string())
        proof.transactionId = parsed["transactionId"].get<std::string>();
    return proof;
}

std::string PurchaseProof::ToPayData(std::string_view purchase, std::string_view signature) {
    Json out = Json::object();
    out["purchase"] = std::string(purchase);
    out["signature"] = std::string(signature);
    return JsonText::Dump(out);
}

// Empty ids are written as empty texts, so they read back as present but empty, whereas the
// shorter form makes them read back as none.
std::string PurchaseProof::ToPayData(std::string_view purchase, std::string_view signature,
                                     std::string_view productId, std::string_view transactionId) {
    Json out = Json::object();
    out["purchase"] = std::string(purchase);
    out["signature"] = std::string(signature);
    out["productId"] = std::string(productId);
    out["transactionId"] = std::string(transactionId);
    return JsonText::Dump(out);
}
