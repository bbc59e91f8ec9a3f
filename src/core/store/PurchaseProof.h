#pragma once
// A store purchase's proof as the purchase flow queues it in log "verify": the text of a JSON
// object {"purchase": the store's purchase data, "signature": the store's signature of it}.
#include <optional>
#include <string>
#include <string_view>

struct PurchaseProof {
    std::optional<std::string> purchase;
    std::optional<std::string> signature;
    // The store's product and transaction, so the answer reaches the purchase it belongs to.
    std::optional<std::string> productId;
    std::optional<std::string> transactionId;

    // None (with the warning "parse payData err " and the text) for a text that is not a JSON
    // object holding both keys; a value that is not a text reads as none.
    static std::optional<PurchaseProof> parsePayData(std::string_view payData);
    // The text queued for a purchase.
    static std::string ToPayData(std::string_view purchase, std::string_view signature);
    static std::string ToPayData(std::string_view purchase, std::string_view signature,
                                 std::string_view productId, std::string_view transactionId);
};
