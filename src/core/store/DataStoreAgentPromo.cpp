// Gift offers and promotions of the data agent: which offer the player is shown, the current
// special offer fetched from the server (conf "prm"), and the built-in promotion items.
#include "core/facades/ZephAnalyticsKit.h"
#include "core/lobby/OfferDialogs.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/StoreKeys.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"

namespace {

// Chooses what offer to show the player and keeps the special offer up to date. CheckPromoData
// judges the stored offer by its expiry and starts a fetch when one is needed; the answer is
// stored and announced through the callback or the hasPendingPromo flag. ShowPromo prefers a gift
// still available from the lobby's configuration and falls back to the stored offer. The choices
// themselves are made by promo_, while this code supplies the stored data, the time and the usage
// counts.
constexpr const char* kGiftUsedPrefix = "activity_gift_";

// A tenth of an hour: 360 seconds, or six minutes.
constexpr double kBuiltInExpireHours = 0.1;

DateTime BuiltInExpiryFromNow() {
    return DateTime::Now().AddTicks(
        static_cast<std::int64_t>(kBuiltInExpireHours * 3600 * DateTime::TicksPerSecond));
}

}  // namespace

void DataStoreAgent::fetchPromo(std::string reason, std::function<void(bool)> callback) {
    // Only one fetch runs at a time; a second caller is told false at once and does not share the
    // running one's result.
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
    // The answer may come after the agent is destroyed, so the handle is tested before any member
    // is touched.
    Engine::ComponentRef<DataStoreAgent> self(this);
    web->GetPromo(std::move(reason), Uid, Skey, [self, callback](std::optional<GetPromoRes> res) {
        if (!self) {
            if (callback) callback(false);
            return;
        }
        // Cleared for failed answers too, otherwise no later fetch could start.
        self->fetchingPromo = false;
        if (res && res->retcode == 0 && res->item) {
            PromoItemData item = *res->item;
            // Stored in universal time because CheckPromoData compares it with UtcNow.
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
    const auto stored = GetPromoData();
    switch (promo_.CheckBeforeShowing(stored ? std::optional(stored->expireTime) : std::nullopt,
                                      DateTime::UtcNow())) {
        case PromoOffers::Check::PROMPT:
            return CheckPromoResult::PROMPT;
        case PromoOffers::Check::PENDING:
            return CheckPromoResult::PENDING;
        case PromoOffers::Check::NOTHING:
            return CheckPromoResult::NOTHING;
        case PromoOffers::Check::FETCH:
            break;
    }
    // No callback is passed, so a successful fetch shows up as hasPendingPromo; until then the
    // caller is told that the offer is pending.
    fetchPromo(std::move(reason));
    return CheckPromoResult::PENDING;
}

std::optional<GiftItemData> DataStoreAgent::GetAvailGift(std::int32_t /*giftId*/) {
    const auto lobby = GetLobbyData();
    if (!lobby || !lobby->giftsConf || !lobby->giftsConf->items) return std::nullopt;
    // The usage count is passed as a function, so NextGift can ask for it by gift id.
    return promo_.NextGift(*lobby->giftsConf->items, [this](std::int32_t id) { return GetGiftUsedCnt(id); });
}

std::int32_t DataStoreAgent::GetGiftUsedCnt(std::int32_t id) {
    // Gift 7 is counted under "activity_gift_7"; a missing, zero or negative count reads as 0.
    const auto used = GetUserExtraConf(kGiftUsedPrefix + std::to_string(id));
    return used && *used > 0 ? *used : 0;
}

// An available gift ends the method early, so the stored promotion and its "open_promo" event are
// reached only when there is no gift.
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
    DateTime expiry = BuiltInExpiryFromNow();
    // The expiry is fixed once and then reused, so that reopening the list does not extend it. A
    // first call at 12:00 stores 12:06, and a call at 12:03 still returns 12:06.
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
    return promo_.BuiltInItems(expiry);
}
