/*
 * Builds the two offer tables sent to clients and the terms a purchase is paid by, all from the
 * same constant rows, so what is shown and what is paid cannot drift apart. End times are worked
 * out from the given time on each call and nothing is stored.
 */
#include "devserver/OfferTables.h"

#include <ctime>
#include <iterator>

namespace Devserver {
namespace {

using ojson = nlohmann::ordered_json;

constexpr int64_t kDaySeconds = 86400;

// A gift pack: it ends `days` UTC midnights after the day it is offered on.
struct Gift {
    int id;
    const char* name;
    const char* sku;
    int64_t bonus;
    int maxBuy;
    int days;
};
constexpr Gift kGifts[] = {{10001, "Novice Gift", "coin0", 50000, 1, 2},
                           {10003, "Lucky Gift", "coin1", 300000, 2, 7}};

// A special offer: the pack's base coins and `addChip`, until the next UTC midnight.
struct Promo {
    const char* id;
    const char* sku;
    int64_t baseChip;  // the pack's own base coins (the shop table's "baseChip")
    int64_t addChip;
    const char* freePercent;
    int maxBuy;
};
constexpr Promo kPromos[] = {{"2002", "coin1", 110000, 200000, "400%", 1},
                             {"2003", "coin2", 240000, 300000, "300%", 2}};

// Integer division drops the time of day. With now = 200000 and days = 1 this is (2 + 1) * 86400 =
// 259200; exactly at a midnight the result is still a full day ahead.
int64_t NextMidnight(int64_t now, int days) {
    return (now / kDaySeconds + days) * kDaySeconds;
}

std::string LocalText(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

ojson GiftsTable(int64_t now) {
    ojson gifts = ojson::array();
    for (const Gift& g : kGifts)
        gifts.push_back({{"id", g.id},
                         {"name", g.name},
                         {"sku", g.sku},
                         {"bonus", ojson::array({g.bonus})},
                         {"maxBuy", g.maxBuy},
                         {"startTime", ""},
                         {"endTime", LocalText(NextMidnight(now, g.days))}});
    return gifts;
}

ojson PromosTable(int64_t now) {
    ojson promos = ojson::object();
    // Lies between 1 and 86400 for times from 1970 on, never 0: now = 200000 leaves 59200 seconds.
    const int64_t left = NextMidnight(now, 1) - now;
    for (const Promo& p : kPromos)
        promos[p.id] = {{"id", p.id},
                        {"skuId", p.sku},
                        {"addChip", p.addChip},
                        {"freePercent", p.freePercent},
                        {"lifeTimeLimit", p.maxBuy},
                        {"maxBuy", p.maxBuy},
                        {"expireTimeS", left}};
    return promos;
}

// A known offer with the wrong product ends the search with no terms. A gift pays its bonus alone,
// while a promo pays base plus extra: "promo:2002" with "coin1" gives 110000 + 200000 = 310000
// chips.
std::optional<OfferTerms> OfferTermsOf(const std::string& offer, const std::string& skuId, int64_t) {
    for (const Gift& g : kGifts)
        if (offer == "gift:" + std::to_string(g.id))
            return g.sku == skuId ? std::optional(OfferTerms{offer, g.bonus, g.maxBuy}) : std::nullopt;
    for (const Promo& p : kPromos)
        if (offer == std::string("promo:") + p.id)
            return p.sku == skuId ? std::optional(OfferTerms{offer, p.baseChip + p.addChip, p.maxBuy})
                                  : std::nullopt;
    return std::nullopt;
}

}  // namespace Devserver
