#pragma once
// What the gift and special-offer dialogs share: their usage lines and analytics events, the
// coin figures they show, and the balance count-up after a purchase.
#include <cstdint>
#include <map>
#include <string>

namespace OfferText {

// The player's chips as the data agent holds them (0 without one).
std::int64_t Chips();
// "1,234,567".
std::string Grouped(std::int64_t value);
// "BUY $1.99" with the store's price of the product, "BUY" while the price is unknown.
std::string BuyCaption(const std::string& skuId);
void Usage(const std::string& line);
void Analytics(const std::string& event, const std::map<std::string, std::string>& parameters);
// After a purchase the server credited: in the lobby the tiles are rebuilt and the balance counts
// up; in a machine its coin flight plays and "PLUS_MYCASH_ANIMATION" carries the amount.
void ShowCredit(std::int64_t amount);

}  // namespace OfferText
