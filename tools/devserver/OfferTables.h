#pragma once
// The server's offers: the gift packs of the lobby reply ("gifts_config") and the special offers
// of the shop reply ("promos"), each selling a store product for its own coins until its end and
// at most `maxBuy` times per player. A verified purchase that names an offer (in the store's
// developer payload) is paid from these tables, never from the client's figures.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Devserver {

// "gifts_config": [{"id", "name", "sku", "bonus": [coins], "maxBuy", "endTime"}], the end as
// "YYYY-MM-DD HH:MM:SS" in the server's local time (the client reads it as its own local time).
nlohmann::ordered_json GiftsTable(int64_t nowSeconds);
// "promos": {id: {"id", "skuId", "addChip", "freePercent", "lifeTimeLimit", "maxBuy",
// "expireTimeS"}}, the seconds left until the offer ends; ended offers are left out.
nlohmann::ordered_json PromosTable(int64_t nowSeconds);

// What a purchase of an offer pays. ref names the offer in the player's purchase count
// ("gift:10001", "promo:2002").
struct OfferTerms {
    std::string ref;
    int64_t chips = 0;
    int maxBuy = 1;
};
// The terms of the offer `offer` ("gift:<id>" or "promo:<id>") bought as `skuId` at nowSeconds;
// none for an unknown offer or another product. The offers run day by day, so none has ended.
std::optional<OfferTerms> OfferTermsOf(const std::string& offer, const std::string& skuId,
                                       int64_t nowSeconds);

}  // namespace Devserver
