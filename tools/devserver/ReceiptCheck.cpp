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
        const auto data = nlohmann::json::parse(purchase, nullptr, false);
        if (!data.is_object()) return std::nullopt;
        const auto product = data.find("productId");
        const auto order = data.find("orderId");
        if (product == data.end() || !product->is_string() || order == data.end() || !order->is_string())
            return std::nullopt;
        VerifiedReceipt receipt{product->get<std::string>(), order->get<std::string>()};
        if (receipt.productId.empty() || receipt.transactionId.empty()) return std::nullopt;
        return receipt;
    };
}

}  // namespace Devserver
