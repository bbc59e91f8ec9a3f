/*
 * Drives the shared data agent through choosing, fetching, storing and showing gift and promotion
 * offers, with replies set on the fixture's server. Set-up gives the tests a user, an analytics
 * component that records event names, and two dialog hooks that append to a list instead of
 * opening a dialog. A test calls the agent and then reads the returned value, the recorded events,
 * the list of dialogs or local storage. The hooks and the clock source are static, so teardown has
 * to undo them before the next test runs.
 */
#include <gtest/gtest.h>

#include "core/content/ContentFixture.h"
#include "core/facades/ZephAnalyticsKit.h"
#include "core/lobby/OfferDialogs.h"
#include "core/store/StoreKeys.h"
#include "core/util/DeviceClock.h"

namespace {

using Result = DataStoreAgent::CheckPromoResult;
constexpr const char* kPromoPath = "/api/shop/special/lowChips";
// The expiry carries a +08:00 offset, so its 08:00 is midnight in UTC. The fetch test needs that
// difference to see the conversion.
constexpr const char* kPromoReply =
    R"({"code":0,"data":{"id":"p9","skuId":"coin2","addChip":50,"freePercent":"9%","expireTime":"2030-01-01T08:00:00+08:00"}})";

// Counts the analytics events the facade is given.
class RecordingKit : public ZephAnalyticsKitFlurry {
  public:
    using ZephAnalyticsKitFlurry::LogEvent;
    // An event with a "from" parameter is kept as name:from, for example "open_promo:close_shop";
    // without one only the name is kept. The pointer is tested first because an event may come
    // with no parameters.
    void LogEvent(const std::string& name, const Parameters* parameters) override {
        events.push_back(name +
                         (parameters && parameters->contains("from") ? ":" + parameters->at("from") : ""));
    }
    std::vector<std::string> events;
};

class PromoOffers : public TestSupport::ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        UserData user;
        user.id = "u-1";
        Agent().UpdateUserData(user);
        kit = Engine::GameObject::Create("analytics")->AddComponent<RecordingKit>();
        // Both hooks capture this, so they must not outlive the fixture; TearDown clears them. The
        // close action is ignored, so a shown offer is never closed here.
        OfferDialogs::showGift = [this](const GiftItemData& g, OfferDialogs::CloseAction) {
            shown.push_back("gift " + std::to_string(g.id));
        };
        OfferDialogs::showPromo = [this](const PromoItemData& p, OfferDialogs::CloseAction) {
            shown.push_back("promo " + p.id);
        };
    }
    void TearDown() override {
        OfferDialogs::showGift = nullptr;
        OfferDialogs::showPromo = nullptr;
        // Takes back a clock shifted by a test. It belongs here because teardown runs even when a
        // failed ASSERT ends the test early.
        DeviceClock::SetSourceForTesting({});
        ContentFixture::TearDown();
    }
    // Stores a lobby record whose gifts come from id and purchase limit pairs: {5, 1} becomes gift
    // 5 with sku "sku5" that may be bought once. The nested optionals must be filled from the
    // outside in before the list can be appended to.
    static void StoreGifts(const std::vector<std::pair<std::int32_t, std::int32_t>>& idAndMaxBuy) {
        LobbyData lobby;
        lobby.items.emplace();
        lobby.giftsConf.emplace();
        lobby.giftsConf->items.emplace();
        for (const auto& [id, maxBuy] : idAndMaxBuy) {
            GiftItemData g;
            g.id = id;
            g.maxBuy = maxBuy;
            g.name = "gift";
            g.sku = "sku" + std::to_string(id);
            lobby.giftsConf->items->push_back(g);
        }
        Agent().UpdateLobbyData(lobby);
    }
    // Gives the id of the chosen gift, or nullopt when there is none. It is not a plain read:
    // asking moves the rotation on, so two calls in a row can differ.
    static std::optional<std::int32_t> Chosen() {
        const auto g = Agent().GetAvailGift(0);
        return g ? std::optional<std::int32_t>(g->id) : std::nullopt;
    }
    RecordingKit* kit = nullptr;
    std::vector<std::string> shown;
};

// The expected ids fit one rule: the first gift in the list is offered unless it is both the last
// one offered and sold out. Gift 5 therefore repeats at first, gives way to 6 once it is used up,
// and returns as soon as 6 was the last.
TEST_F(PromoOffers, GiftRotationPassesOverASoldOutRepeat) {
    StoreGifts({{5, 1}, {6, 1}});
    ASSERT_TRUE(Agent().GetLobbyData());
    EXPECT_EQ(Chosen(), 5);
    EXPECT_EQ(Chosen(), 5);  // the same offer again while it is not sold out
    Agent().SetUserExtraConf("activity_gift_5", 1);
    // The used count is the number stored under "activity_gift_" plus the gift's id.
    EXPECT_EQ(Agent().GetGiftUsedCnt(5), 1);
    EXPECT_EQ(Chosen(), 6);
    EXPECT_EQ(Chosen(), 5);
    Agent().SetUserExtraConf("activity_gift_6", 1);
    // Both gifts are used up from here on, and an offer still comes. Setting the last id by hand
    // decides which is passed over: 5 gives 6, and 6 gives 5.
    Agent()._lastPopGiftId = 5;
    EXPECT_EQ(Chosen(), 6);
    Agent()._lastPopGiftId = 6;
    EXPECT_EQ(Chosen(), 5);
}

TEST_F(PromoOffers, NoOfferOfEitherKindShowsNothing) {
    Agent().ShowPromo("giftsClick");
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(kit->events.empty());
    // A gift with no stored count reads as used zero times.
    EXPECT_EQ(Agent().GetGiftUsedCnt(3), 0);
}

TEST_F(PromoOffers, FetchedPromotionIsStoredInUtcThenPromptedAndShown) {
    server.Reply(kPromoPath, kPromoReply);
    // The first call starts the request and returns at once. The second finds it still running and
    // only reports that, which is why the server sees one request.
    EXPECT_EQ(Agent().CheckPromoData("lowChips"), Result::PENDING);
    EXPECT_TRUE(Agent().fetchingPromo);
    EXPECT_EQ(Agent().CheckPromoData("lowChips"), Result::PENDING);
    ASSERT_TRUE(FramesUntil([&] { return !Agent().fetchingPromo; }));
    EXPECT_EQ(server.RequestsTo(kPromoPath).size(), 1u);
    const auto stored = Agent().GetPromoData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->expireTime.ToRoundTripString(), "2030-01-01T00:00:00.0000000Z");

    // PROMPT announces a fetched promotion once; this call uses the announcement up.
    EXPECT_EQ(Agent().CheckPromoData("lowChips"), Result::PROMPT);
    EXPECT_EQ(Agent().CheckPromoData("lowChips"), Result::NOTHING);  // still valid: no new fetch
    // A few frames give an unwanted request time to reach the server before the count is read
    // again.
    Frames(3);
    EXPECT_EQ(server.RequestsTo(kPromoPath).size(), 1u);

    Agent().ShowPromo("close_shop");
    EXPECT_EQ(shown, std::vector<std::string>{"promo p9"});
    EXPECT_EQ(kit->events, std::vector<std::string>{"open_promo:close_shop"});
    StoreGifts({{7, 1}});
    Agent().ShowPromo("giftsClick");  // a gift offer goes first
    EXPECT_EQ(shown.back(), "gift 7");
    // The count stays at one because showing a gift logs no open_promo event.
    EXPECT_EQ(kit->events.size(), 1u);

    Agent().ClearPromoData();
    EXPECT_FALSE(Agent().GetPromoData());
}

TEST_F(PromoOffers, FetchWithACallbackAnswersOnceAndRefusesAnOverlap) {
    server.Reply(kPromoPath, R"({"code":3,"message":"none"})");
    std::vector<bool> first, second;
    Agent().fetchPromo("lowChips", [&](bool ok) { first.push_back(ok); });
    Agent().fetchPromo("lowChips", [&](bool ok) { second.push_back(ok); });
    // The overlapping call is refused before any frame runs, while the first caller is still
    // waiting for the server.
    EXPECT_EQ(second, std::vector<bool>{false});
    ASSERT_TRUE(FramesUntil([&] { return !first.empty(); }));
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_FALSE(Agent().hasPendingPromo);
    EXPECT_FALSE(Agent().GetPromoData());

    server.Reply(kPromoPath, kPromoReply);
    first.clear();
    // The failed fetch must have released the agent, or this one would be refused as an overlap
    // too.
    Agent().fetchPromo("lowChips", [&](bool ok) { first.push_back(ok); });
    ASSERT_TRUE(FramesUntil([&] { return !first.empty(); }));
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_FALSE(Agent().hasPendingPromo);  // a caller with a callback is told instead
}

TEST_F(PromoOffers, BuiltInItemsKeepTheirFirstExpiry) {
    const auto items = Agent().GetPromoItemsData();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].id, "2001");
    EXPECT_EQ(items[2].skuId, "coin2");
    EXPECT_EQ(items[1].addChip, 200000);
    EXPECT_EQ(items[0].freePercent, "500%");
    EXPECT_EQ(items[0].lifeTimeLimit, 3);
    const auto stored = LocalStorageHelper::GetMiscStringConf(StoreKeys::MISC_KEY_PROMO_EXP_TIME);
    ASSERT_TRUE(stored);
    const DateTime first = items[0].expireTime;

    // An hour later the list still carries the stored expiry.
    DeviceClock::SetSourceForTesting([] { return std::chrono::system_clock::now() + std::chrono::hours(1); });
    const auto later = Agent().GetPromoItemsData();
    // Ticks are compared in UTC so that the time zone a date is held in cannot affect the result.
    for (const auto& item : later)
        EXPECT_EQ(item.expireTime.ToUniversalTime().Ticks(), first.ToUniversalTime().Ticks());
    EXPECT_EQ(LocalStorageHelper::GetMiscStringConf(StoreKeys::MISC_KEY_PROMO_EXP_TIME), stored);

    // An unreadable stored expiry is replaced by a new one. The clock still runs an hour ahead, so
    // the new expiry falls strictly after the first.
    LocalStorageHelper::UpdateMiscStringConf(StoreKeys::MISC_KEY_PROMO_EXP_TIME, std::string("garbage"));
    const auto renewed = Agent().GetPromoItemsData();
    EXPECT_GT(renewed[0].expireTime.ToUniversalTime().Ticks(), first.ToUniversalTime().Ticks());
}

}  // namespace
