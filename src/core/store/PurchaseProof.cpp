#include "core/store/PurchaseProof.h"

#include "core/util/Json.h"
#include "platform/engine/Log.h"

std::optional<PurchaseProof> PurchaseProof::parsePayData(std::string_view payData) {
    const Json parsed = JsonText::Parse(payData);
    if (!parsed.is_object() || !parsed.contains("purchase") || !parsed.contains("signature")) {
        Engine::Log::Warning("parse payData err " + std::string(payData));
        return std::nullopt;
    }
    PurchaseProof proof;
    if (parsed["purchase"].is_string()) proof.purchase = parsed["purchase"].get<std::string>();
    if (parsed["signature"].is_string()) proof.signature = parsed["signature"].get<std::string>();
    return proof;
}

std::string PurchaseProof::ToPayData(std::string_view purchase, std::string_view signature) {
    Json out = Json::object();
    out["purchase"] = std::string(purchase);
    out["signature"] = std::string(signature);
    return JsonText::Dump(out);
}
