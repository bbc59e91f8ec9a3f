/*
 * Decides which offer comes next from state held in the object and values passed in by the caller.
 * CheckBeforeShowing consumes a pending offer but only reads fetchingPromo, so the caller must set
 * and clear that flag around its fetch. NextGift remembers the last gift shown, and BuiltInItems
 * fills its list once from a constant table.
 */
#include "core/store/PromoOffers.h"

#include <array>

namespace {

struct BuiltInPromo {
    const char* id;
    const char* skuId;
    std::int32_t addChips;
    const char* freePercent;
};
constexpr std::array<BuiltInPromo, 3> kBuiltInPromos = {{
    {"2001", "coin0", 100000, "500%"},
    {"2002", "coin1", 200000, "400%"},
    {"2003", "coin2", 300000, "300%"},
}};
constexpr std::int32_t kBuiltInLifeTimeLimit = 3;

}  // namespace

PromoOffers::Check PromoOffers::CheckBeforeShowing(const std::optional<DateTime>& storedExpiry,
                                                   const DateTime& utcNow) {
    // Tested before the fetch flag and the stored expiry, so a waiting offer is reported whatever
    // those say, and just once.
    if (hasPendingPromo) {
        hasPendingPromo = false;
        return Check::PROMPT;
    }
    if (fetchingPromo) return Check::PENDING;
    // An offer still counts as unexpired at the very tick of its expiry.
    if (storedExpiry && storedExpiry->ToUniversalTime().Ticks() >= utcNow.Ticks()) return Check::NOTHING;
    return Check::FETCH;
}

std::optional<GiftItemData> PromoOffers::NextGift(
    const std::vector<GiftItemData>& gifts, const std::function<std::int32_t(std::int32_t)>& usedCount) {
    for (const GiftItemData& gift : gifts) {
        if (!gift.name && !gift.sku) continue;
        // A gift other than the last one shown is returned without a look at its count. The last
        // one is judged at its own place in the list: with gifts 1 and 2 and 1 shown last, 1
        // repeats while its count is below maxBuy, then 2 follows.
        if (gift.id != _lastPopGiftId) {
            _lastPopGiftId = gift.id;
            return gift;
        }
        const std::int32_t used = usedCount ? usedCount(gift.id) : 0;
        if (used < gift.maxBuy) return gift;
    }
    return std::nullopt;
}

std::vector<PromoItemData> PromoOffers::BuiltInItems(const DateTime& expiry) {
    if (!builtIn_) {
        builtIn_.emplace();
        for (const BuiltInPromo& p : kBuiltInPromos) {
            PromoItemData item;
            item.id = p.id;
            item.skuId = p.skuId;
            item.addChip = p.addChips;
            item.freePercent = p.freePercent;
            item.lifeTimeLimit = kBuiltInLifeTimeLimit;
            builtIn_->push_back(std::move(item));
        }
    }
    // The list outlives the call, so the expiry is set anew each time; the caller gets a copy,
    // which later calls do not alter.
    for (PromoItemData& item : *builtIn_)
        item.expireTime = expiry;
    return *builtIn_;
}
