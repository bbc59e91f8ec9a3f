/*
 * Loads the public key once and returns a callable that owns it, so later receipts are checked
 * without reading the file again. The signature is checked over the raw purchase text before that
 * text is parsed, so every field comes from signed data. A refusal is always nullopt, while a
 * missing or malformed offer still leaves a good receipt.
 */
#include "devserver/ReceiptCheck.h"

#include <nlohmann/json.hpp>

#include "platform/crypto/Signature.h"

namespace Devserver {

ReceiptVerifier StoreReceiptVerifier(const std::string& publicKeyPemPath) {
    auto checker = Crypto::SignatureChecker::FromPemFile(publicKeyPemPath);
    if (!checker) return {};
    return [checker = std::move(*checker)](const std::string& type, const std::string& purchase,
                                           const std::string& signature) -> std::optional<VerifiedReceipt> {
        if (type != "2" || purchase.empty() || signature.empty()) return std::nullopt;
        if (!checker.Verify(purchase, signature)) return std::nullopt;
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object and is refused next.
        const auto data = nlohmann::json::parse(purchase, nullptr, false);
        if (!data.is_object()) return std::nullopt;
        const auto product = data.find("productId");
        const auto order = data.find("orderId");
        if (product == data.end() || !product->is_string() || order == data.end() || !order->is_string())
            return std::nullopt;
        VerifiedReceipt receipt{product->get<std::string>(), order->get<std::string>(), {}};
        if (receipt.productId.empty() || receipt.transactionId.empty()) return std::nullopt;
        // The payload is the game's own text, signed with the rest: a gift or offer names itself.
        if (const auto payload = data.find("developerPayload");
            payload != data.end() && payload->is_string()) {
            // The payload is JSON held inside a JSON string, hence the second parse.
            const auto fields = nlohmann::json::parse(payload->get<std::string>(), nullptr, false);
            if (fields.is_object())
                if (const auto offer = fields.find("offer"); offer != fields.end() && offer->is_string())
                    receipt.offer = offer->get<std::string>();
        }
        return receipt;
    };
}

}  // namespace Devserver
