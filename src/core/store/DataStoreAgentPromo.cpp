// Gift offers and promotions of the data agent: which offer the player is shown, the current
// special offer fetched from the server (conf "prm"), and the built-in promotion items.
#include <array>

#include "core/facades/ZephAnalyticsKit.h"
#include "core/lobby/OfferDialogs.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/StoreKeys.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"

namespace {

constexpr const char* kGiftUsedPrefix = "activity_gift_";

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
constexpr double kBuiltInExpireHours = 0.1;

DateTime BuiltInExpiryFromNow() {
    return DateTime::Now().AddTicks(
        static_cast<std::int64_t>(kBuiltInExpireHours * 3600 * DateTime::TicksPerSecond));
}

}  // namespace

void DataStoreAgent::fetchPromo(std::string reason, std::function<void(bool)> callback) {
    if (fetchingPromo) {
        if (callback) callback(false);
        return;
    }
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) {
        if (callback) callback(false);
        return;
    }
    fetchingPromo = true;
    Engine::ComponentRef<DataStoreAgent> self(this);
    web->GetPromo(std::move(reason), Uid, Skey, [self, callback](std::optional<GetPromoRes> res) {
        if (!self) {
            if (callback) callback(false);
            return;
        }
        self->fetchingPromo = false;
        if (res && res->retcode == 0 && res->item) {
            PromoItemData item = *res->item;
            item.expireTime = item.expireTime.ToUniversalTime();
            self->UpdatePromoData(item);
            if (callback)
                callback(true);
            else
                self->hasPendingPromo = true;
            return;
        }
        if (callback) callback(false);
    });
}

DataStoreAgent::CheckPromoResult DataStoreAgent::CheckPromoData(std::string reason) {
    if (hasPendingPromo) {
        hasPendingPromo = false;
        return CheckPromoResult::PROMPT;
    }
    if (fetchingPromo) return CheckPromoResult::PENDING;
    if (const auto stored = GetPromoData()) {
        if (stored->expireTime.ToUniversalTime().Ticks() >= DateTime::UtcNow().Ticks())
            return CheckPromoResult::NOTHING;
    }
    fetchPromo(std::move(reason));
    return CheckPromoResult::PENDING;
}

std::optional<GiftItemData> DataStoreAgent::GetAvailGift(std::int32_t /*giftId*/) {
    const auto lobby = GetLobbyData();
    if (!lobby || !lobby->giftsConf || !lobby->giftsConf->items) return std::nullopt;
    for (const GiftItemData& gift : *lobby->giftsConf->items) {
        // An entry without its identifying texts is an empty slot of the list.
        if (!gift.name && !gift.sku) continue;
        if (gift.id != _lastPopGiftId) {
            _lastPopGiftId = gift.id;
            return gift;
        }
        if (GetGiftUsedCnt(gift.id) < gift.maxBuy) return gift;
    }
    return std::nullopt;
}

std::int32_t DataStoreAgent::GetGiftUsedCnt(std::int32_t id) {
    const auto used = GetUserExtraConf(kGiftUsedPrefix + std::to_string(id));
    return used && *used > 0 ? *used : 0;
}

void DataStoreAgent::ShowPromo(std::string_view from) {
    if (const auto gift = GetAvailGift(0)) {
        if (OfferDialogs::showGift)
            OfferDialogs::showGift(*gift, [] {});
        else
            Engine::Log::Warning("no gift dialog to show offer " + std::to_string(gift->id));
        return;
    }
    const auto promo = GetPromoData();
    if (!promo) return;
    if (OfferDialogs::showPromo)
        OfferDialogs::showPromo(*promo, [] {});
    else
        Engine::Log::Warning("no promotion dialog to show offer " + promo->id);
    if (ZephAnalyticsKitBase* kit = ZephAnalyticsKitBase::Instace())
        kit->LogEvent("open_promo", ZephAnalyticsKitBase::Parameters{{"from", std::string(from)}});
}

std::optional<PromoItemData> DataStoreAgent::GetPromoData() const {
    return GetConfRecord<PromoItemData>(StoreKeys::PROMO);
}

void DataStoreAgent::UpdatePromoData(const PromoItemData& item) {
    UpdateConfRecord(StoreKeys::PROMO, item);
}

void DataStoreAgent::ClearPromoData() {
    LocalStorageHelper::PurgeConf(StoreKeys::PROMO);
}

std::vector<PromoItemData> DataStoreAgent::GetPromoItemsData() {
    if (!promoItems) {
        promoItems.emplace();
        for (const BuiltInPromo& p : kBuiltInPromos) {
            PromoItemData item;
            item.id = p.id;
            item.skuId = p.skuId;
            item.addChip = p.addChips;
            item.freePercent = p.freePercent;
            item.lifeTimeLimit = kBuiltInLifeTimeLimit;
            item.expireTime = BuiltInExpiryFromNow();
            promoItems->push_back(std::move(item));
        }
    }
    DateTime expiry = BuiltInExpiryFromNow();
    const auto stored = LocalStorageHelper::GetMiscStringConf(StoreKeys::MISC_KEY_PROMO_EXP_TIME);
    std::optional<DateTime> parsed;
    if (stored && !stored->empty()) parsed = DateTime::Parse(*stored);
    if (parsed) {
        expiry = *parsed;
    } else {
        // First showing, or a stored text that no longer reads: fix the expiry from now.
        LocalStorageHelper::UpdateMiscStringConf(StoreKeys::MISC_KEY_PROMO_EXP_TIME,
                                                 expiry.ToRoundTripString());
    }
    for (PromoItemData& item : *promoItems)
        item.expireTime = expiry;
    return *promoItems;
}
