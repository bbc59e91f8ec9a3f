// The promotions' own state on its own: no agent, no store, no server.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/store/PromoOffers.h"

namespace {

// maxBuy is the limit that NextGift compares with the count returned by the caller's function.
GiftItemData Gift(std::int32_t id, std::int32_t maxBuy) {
    GiftItemData g;
    g.id = id;
    g.name = "gift" + std::to_string(id);
    g.maxBuy = maxBuy;
    return g;
}

TEST(PromoOffersState, CheckBeforeShowingTakesAPendingOfferAndWaitsOnAFetch) {
    const DateTime now = DateTime::FromUnixSeconds(1'000'000);
    const DateTime later = DateTime::FromUnixSeconds(1'000'100);
    const DateTime earlier = DateTime::FromUnixSeconds(999'900);
    PromoOffers promo;
    // Without an expiry, or with one that has passed, there is no valid offer and a fetch is due;
    // an expiry 100 seconds ahead needs nothing.
    EXPECT_EQ(promo.CheckBeforeShowing(std::nullopt, now), PromoOffers::Check::FETCH);
    EXPECT_EQ(promo.CheckBeforeShowing(earlier, now), PromoOffers::Check::FETCH);  // expired
    EXPECT_EQ(promo.CheckBeforeShowing(later, now), PromoOffers::Check::NOTHING);
    promo.fetchingPromo = true;
    EXPECT_EQ(promo.CheckBeforeShowing(std::nullopt, now), PromoOffers::Check::PENDING);
    // A pending offer takes precedence over the running fetch: fetchingPromo is still true, yet
    // the answer is PROMPT.
    promo.hasPendingPromo = true;
    EXPECT_EQ(promo.CheckBeforeShowing(std::nullopt, now), PromoOffers::Check::PROMPT);
    EXPECT_FALSE(promo.hasPendingPromo);  // taken once
}

TEST(PromoOffersState, NextGiftRotatesThenKeepsOneUnderItsLimit) {
    GiftItemData empty;  // an empty slot of the list
    const std::vector<GiftItemData> gifts = {empty, Gift(5, 2), Gift(6, 1)};
    std::map<std::int32_t, std::int32_t> bought;
    // operator[] inserts a zero for an unknown id, so a gift that was never bought counts as 0.
    const auto used = [&](std::int32_t id) { return bought[id]; };
    PromoOffers promo;
    EXPECT_EQ(promo.NextGift(gifts, used)->id, 5);  // not the last shown (none yet)
    EXPECT_EQ(promo._lastPopGiftId, 5);
    EXPECT_EQ(promo.NextGift(gifts, used)->id, 5);  // shown last, but under its limit
    // Gift 5 is now both the last shown and at its limit of 2, so it is passed over and gift 6
    // follows.
    bought[5] = 2;
    EXPECT_EQ(promo.NextGift(gifts, used)->id, 6);
    bought[6] = 1;
    promo._lastPopGiftId = 6;
    // Both gifts have reached their limits here. Gift 5 is still returned because gift 6 was shown
    // last; a used-up limit alone does not rule a gift out.
    EXPECT_EQ(promo.NextGift(gifts, used)->id, 5);
    EXPECT_FALSE(promo.NextGift({empty}, used));
}

TEST(PromoOffersState, BuiltInItemsAreMadeOnceAndTakeTheExpiryGiven) {
    PromoOffers promo;
    const DateTime first = DateTime::FromUnixSeconds(100);
    const DateTime second = DateTime::FromUnixSeconds(200);
    const auto a = promo.BuiltInItems(first);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].id, "2001");
    EXPECT_EQ(a[2].expireTime, first);
    // The second call must stamp its own expiry on the items and not return the one from the first
    // call.
    const auto b = promo.BuiltInItems(second);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[1].expireTime, second);
}

}  // namespace
