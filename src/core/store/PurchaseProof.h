#pragma once
// A store purchase's proof as the purchase flow queues it in log "verify": the text of a JSON
// object {"purchase": the store's purchase data, "signature": the store's signature of it}.
#include <optional>
#include <string>
#include <string_view>

struct PurchaseProof {
    std::optional<std::string> purchase;
    std::optional<std::string> signature;

    // None (with the warning "parse payData err " and the text) for a text that is not a JSON
    // object holding both keys; a value that is not a text reads as none.
    static std::optional<PurchaseProof> parsePayData(std::string_view payData);
    // The text queued for a purchase.
    static std::string ToPayData(std::string_view purchase, std::string_view signature);
};
