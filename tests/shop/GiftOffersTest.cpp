// Gift offers as the player reaches them: the lobby's gift box opens the gift the data agent picks
// from the local server's "gifts_config"; its purchase runs the verified purchase road, the server
// pays the gift's coins at most maxBuy times, and the lobby, the data agent and the server's store
// show one balance. Countdowns run on a clock the test sets and in the device's own time zone.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>

#include "ShopLinks.h"
#include "core/lobby/UserData.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/DeviceClock.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "devserver/FixedSpinner.h"
#include "devserver/HttpApi.h"
#include "devserver/PlayerStore.h"
#include "devserver/ReceiptCheck.h"
#include "devserver/Server.h"
#include "lobby/LobbyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Collect.h"
#include "platform/render/RenderList.h"
#include "platform/store/LocalStore.h"
#include "platform/ui/UI2DSprite.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "presentation/util/Strings.h"
#include "shop/GiftModalLogic.h"
#include "shop/OfferCountdown.h"
#include "shop/PromoModalLogic.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopCtrl.h"
#include "support/EngineTest.h"
#include "support/FramesUntil.h"
#include "support/GoldenImage.h"
#include "support/OffscreenScreen.h"

namespace {

// 2026-12-29 07:00 UTC.
constexpr std::int64_t kStart = 1798527600;
std::atomic<std::int64_t> clockNow{kStart};

// Sets TZ for the scope, and puts the old value back.
class TimeZone {
  public:
    explicit TimeZone(const char* tz) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) saved_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~TimeZone() {
        if (had_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    bool had_ = false;
    std::string saved_;
};

TEST(OfferCountdown, TextOfTheTimeLeft) {
    struct Case {
        std::int64_t seconds;
        const char* text;  // null: ended
    };
    const Case cases[] = {{30 * 60, "00:30:00"},
                          {5 * 3600 + 7 * 60 + 9, "05:07:09"},
                          {0, "00:00:00"},
                          {100 * 3600, "100:00:00"},
                          {100 * 3600 + 1, "99+:59:59"},
                          {150 * 3600, "99+:59:59"},
                          {-1, nullptr}};
    for (const Case& c : cases) {
        const auto text = OfferCountdown::Text(c.seconds);
        if (c.text)
            EXPECT_EQ(text.value_or("<none>"), c.text) << c.seconds;
        else
            EXPECT_FALSE(text) << c.seconds;
    }
}

// The end text is the device's local time: the same text is 9.5 hours away in UTC and half an
// hour away nine hours east. Texts of another shape do not count down.
TEST(OfferCountdown, EndTimesReadInTheDevicesZone) {
    DeviceClock::SetSourceForTesting([] { return DeviceClock::TimePoint(std::chrono::seconds(kStart)); });
    {
        TimeZone utc("UTC0");
        EXPECT_EQ(OfferCountdown::SecondsUntilLocal("2026-12-29 16:30:00").value_or(-999), 9 * 3600 + 1800);
    }
    {
        TimeZone tokyo("JST-9");
        EXPECT_EQ(OfferCountdown::SecondsUntilLocal("2026-12-29 16:30:00").value_or(-999), 1800);
        EXPECT_EQ(OfferCountdown::SecondsUntilLocal("2026-12-29 15:59:59").value_or(-999), -1);
    }
    for (const char* bad :
         {"2026-12-29T16:30:00", "2026-12-29 16:30", "2026-13-01 00:00:00", "", "abcd-ef-gh ij:kl:mn"}) {
        std::string error;
        EXPECT_FALSE(OfferCountdown::SecondsUntilLocal(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    DeviceClock::SetSourceForTesting({});
}

class GiftOffers : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        clockNow = kStart;
        DeviceClock::SetSourceForTesting(
            [] { return DeviceClock::TimePoint(std::chrono::seconds(clockNow.load())); });
        Devserver::Settings settings;
        settings.httpPort = 0;
        settings.socketPort = 0;
        settings.dbPath = (dataDir() / "players.db").string();
        settings.staticDir = dataDir().string();
        settings.clock = [] { return clockNow.load(); };
        server_ = std::make_unique<Devserver::Server>(
            settings,
            std::make_unique<Devserver::FixedSpinnerFactory>(std::vector<Devserver::ScriptedSpin>{}));
        ASSERT_TRUE(server_->Start());
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(server_->httpPort()));
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
        App::WireShop("complete");
        AppStore::Settings store;
        store.folder = (dataDir() / "store").string();
        AppStore::LocalStore::Instance().Configure(store);
        server_->api().SetReceiptVerifier(
            Devserver::StoreReceiptVerifier(AppStore::LocalStore::Instance().PublicKeyPath()));
        // A guest of the server, signed in.
        bool facebookBound = false;
        const auto me = server_->store().LoginGuest("gift-phone", &facebookBound);
        ASSERT_TRUE(me);
        uid_ = me->player.uid;
        DataStoreAgent* agent = DataStoreAgent::Instance();
        agent->Uid = me->player.uidText();
        agent->Skey = me->player.sessionKey;
        agent->_lastPopGiftId = 0;
        UserData user;
        user.id = agent->Uid;
        user.chips = me->player.chips;
        agent->UpdateUserData(user);
    }
    void TearDown() override {
        screen_.Close();
        AppStore::LocalStore::Instance().Configure({});
        URLs::SetUrlPrefix("");
        DeviceClock::SetSourceForTesting({});
        LocalStorageHelper::SetRootDirectory("");
        EngineTest::TearDown();
        if (server_) server_->Stop();
    }
    bool FramesUntil(const std::function<bool()>& done) { return TestSupport::FramesUntil(done, 1.0 / 30); }
    static Engine::GameObject* Find(const std::string& path) {
        UI::UIRoot* root = UI::UIRoot::Current();
        return root ? root->gameObject()->FindChild(path) : nullptr;
    }
    static std::string Text(const std::string& path) {
        Engine::GameObject* go = Find(path);
        UI::UILabel* label = go ? go->GetComponent<UI::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    void Tap(const std::string& path) {
        Engine::GameObject* target = Find(path);
        ASSERT_TRUE(target) << path;
        const Engine::Vector3 at = target->transform().position();
        UI::UICamera::Tap({at.x, at.y});
        Step(1, 1.0 / 30);
    }
    // The lobby with the server's lobby reply and shop, as start-up leaves them.
    void OpenLobby() {
        bool fetched = false;
        WebServiceClient::Instance()->GetLobby([&](std::optional<LobbyData> lobby) {
            if (lobby) DataStoreAgent::Instance()->UpdateLobbyData(*lobby);
            fetched = true;
        });
        ASSERT_TRUE(FramesUntil([&] { return fetched; }));
        ASSERT_TRUE(DataStoreAgent::Instance()->GetLobbyData());
        bool shop = false;
        PurchaseManager::Instance()->GetShopDataWithPrice([&](const ShopData* d) { shop = d != nullptr; });
        ASSERT_TRUE(FramesUntil([&] { return shop; }));
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
        Step(3, 1.0 / 30);
    }
    std::int64_t Stored() { return server_->store().Chips(uid_).value_or(-1); }
    // Taps the gift box and waits for the dialog; the id of the gift it shows.
    std::int32_t OpenGift() {
        Tap("GiftsBtnPrefab");
        Step(1, 1.0 / 30);
        GiftModalLogic* dlg = GiftModalLogic::hasInstance() ? GiftModalLogic::Inst() : nullptr;
        return dlg && dlg->gift() ? dlg->gift()->id : -1;
    }
    // Buys the open gift through its button; the balance the server stored after it.
    void BuyOpenGift() {
        Tap("GiftModal/dlg/buy");
        ASSERT_TRUE(FramesUntil([] { return !GiftModalLogic::hasInstance(); }));
        Step(15, 1.0 / 30);  // the lobby has counted up
    }
    void ExpectOneBalance(std::int64_t expected) {
        EXPECT_EQ(Stored(), expected);
        EXPECT_EQ(DataStoreAgent::Instance()->getUserChip(), expected);
        EXPECT_EQ(LobbyManager::Instance()->GetMyCashLabel()->text(),
                  Strings::getStringByInt(static_cast<std::int32_t>(expected)));
    }

    std::unique_ptr<Devserver::Server> server_;
    TestSupport::OffscreenScreen screen_;
    std::int64_t uid_ = 0;
};

TEST_F(GiftOffers, GiftsAreBoughtUpToTheirLimitAndThenNoMore) {
    OpenLobby();
    const std::int64_t start = Stored();
    ASSERT_GT(start, 0);

    // The first gift of the server's list: the novice gift, 50,000 coins, two midnights away.
    ASSERT_EQ(OpenGift(), 10001);
    EXPECT_TRUE(Find("GiftModal/dlg/10001")->activeSelf());
    EXPECT_FALSE(Find("GiftModal/dlg/10003")->activeSelf());
    EXPECT_EQ(Text("GiftModal/dlg/10001/LabelCoins"), "50,000 COINS");
    EXPECT_EQ(Text("GiftModal/dlg/downCountLabel"), "41:00:00");
    clockNow += 61;
    Step(1, 1.0 / 30);
    EXPECT_EQ(Text("GiftModal/dlg/downCountLabel"), "40:58:59");
    Render::RenderList list;
    Render::Collect(list);
    const Render::Command* bg = list.Find("UI Root/GiftModal/dlg/bgSprite");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->picture, GiftModalLogic::kNoviceTexture);
    const auto frame = screen_.Draw();
    ASSERT_TRUE(frame);
    const auto golden = TestSupport::CompareWithGolden("shop_gift_offer", frame.get());
    EXPECT_TRUE(golden.matches) << golden.message;

    BuyOpenGift();
    EXPECT_EQ(GiftModalLogic::BoughtCount(10001), 1);
    ExpectOneBalance(start + 50000);

    // Used up: the next tap offers the second gift, 300,000 coins, more than 100 hours away.
    ASSERT_EQ(OpenGift(), 10003);
    EXPECT_EQ(Text("GiftModal/dlg/10003/LabelCoins"), "300,000 COINS");
    EXPECT_EQ(Text("GiftModal/dlg/downCountLabel"), OfferCountdown::kCapText);
    BuyOpenGift();
    ExpectOneBalance(start + 50000 + 300000);

    // The request after the second gift offers the first again, used up: shown, not sold. The
    // one after that offers the second gift, which sells once more and then is used up too.
    const auto expectUsedUp = [&](std::int32_t id) {
        ASSERT_EQ(OpenGift(), id);
        EXPECT_FALSE(Find("GiftModal/dlg/buy")->GetComponent<UI::UIButton>()->isEnabled());
        GiftModalLogic::Inst()->Buy();
        EXPECT_FALSE(PurchaseManager::Instance()->buyOngoing);
        Tap("GiftModal/dlg/close");
        Step(2, 1.0 / 30);
        EXPECT_FALSE(GiftModalLogic::hasInstance());
    };
    expectUsedUp(10001);
    ASSERT_EQ(OpenGift(), 10003);
    BuyOpenGift();
    const std::int64_t bought = start + 50000 + 2 * 300000;
    ExpectOneBalance(bought);
    EXPECT_EQ(GiftModalLogic::BoughtCount(10003), 2);
    expectUsedUp(10001);
    expectUsedUp(10003);

    // A purchase past the limit that reaches the server anyway (another device, a cleared
    // counter): refused, nothing credited anywhere.
    std::optional<std::int64_t> answer;
    PurchaseManager::Instance()->Buy(
        "coin1", [&](std::int64_t amount) { answer = amount; }, {}, "gift:10003");
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, -1);
    Step(10, 1.0 / 30);
    ExpectOneBalance(bought);
    EXPECT_EQ(server_->store().OfferPurchases(uid_, "gift:10003"), 2);
}

// A gift whose end passes while it is open closes as a closed dialog does; one without coins shows
// none and sells nothing.
TEST_F(GiftOffers, AnEndedGiftClosesAndAGiftWithoutCoinsDoesNotSell) {
    OpenLobby();
    GiftItemData gift;
    gift.id = 10003;
    gift.name = "Short";
    gift.sku = "coin1";
    gift.bonusList = std::vector<std::int64_t>{300000};
    const std::time_t end = static_cast<std::time_t>(kStart + 2);
    std::tm local{};
    localtime_r(&end, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    gift.endTime = text;
    int closed = 0;
    GiftModalLogic::Inst()->Show(gift, [&] { ++closed; });
    Step(1, 1.0 / 30);
    EXPECT_EQ(Text("GiftModal/dlg/downCountLabel"), "00:00:02");
    clockNow += 3;
    Step(2, 1.0 / 30);
    EXPECT_FALSE(GiftModalLogic::hasInstance());
    EXPECT_EQ(Find("GiftModal"), nullptr);
    EXPECT_EQ(closed, 1);

    for (const auto& bonus :
         {std::optional<std::vector<std::int64_t>>{}, std::optional(std::vector<std::int64_t>{})}) {
        gift.bonusList = bonus;
        gift.endTime.clear();
        GiftModalLogic* dlg = GiftModalLogic::Inst();
        dlg->Show(gift, [] {});
        Step(1, 1.0 / 30);
        EXPECT_EQ(Text("GiftModal/dlg/10003/LabelCoins"), "");
        EXPECT_FALSE(Find("GiftModal/dlg/downCountLabel")->activeSelf());
        EXPECT_FALSE(Find("GiftModal/dlg/buy")->GetComponent<UI::UIButton>()->isEnabled());
        dlg->Buy();
        EXPECT_FALSE(PurchaseManager::Instance()->buyOngoing);
        dlg->Close();
        Step(1, 1.0 / 30);
        EXPECT_FALSE(GiftModalLogic::hasInstance());
    }
}

}  // namespace

namespace {

// The carousel without shop offers: the data agent's built-in offers, all ending 6 minutes after
// the lobby first showed them; a page whose offer ended no longer sells.
TEST_F(GiftOffers, TheCarouselsBuiltInOffersEndSixMinutesAfterTheyAreFirstShown) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(3, 1.0 / 30);
    EXPECT_EQ(Text("promoView/page0/downCountLabel"), "00:06:00");
    clockNow += 1;
    Step(1, 1.0 / 30);
    EXPECT_EQ(Text("promoView/page0/downCountLabel"), "00:05:59");
    EXPECT_TRUE(LocalStorageHelper::GetMiscStringConf("PROMO_EXP_TIME").has_value());
    Engine::GameObject* view = Find("promoView");
    ASSERT_NE(view, nullptr);
    PromoModalInLobbyItem* page = view->GetComponent<PromoModalInLobbyView>()->Page(0);
    ASSERT_TRUE(page && page->data);
    EXPECT_EQ(page->data->skuId, "coin0");
    EXPECT_TRUE(page->Sells());

    clockNow += 10 * 60;
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(3, 1.0 / 30);
    page = Find("promoView")->GetComponent<PromoModalInLobbyView>()->Page(0);
    ASSERT_TRUE(page && page->data);
    EXPECT_TRUE(page->expireTime);
    Tap("promoView/page0");
    EXPECT_FALSE(PurchaseManager::Instance()->buyOngoing);
}

// The server's offers on the carousel: a page sells its offer up to its limit, then no more, and
// a purchase past the limit that reaches the server is refused. The arrows page round.
TEST_F(GiftOffers, TheCarouselSellsTheServersOffersUpToTheirLimit) {
    OpenLobby();
    const std::int64_t start = Stored();
    Step(2, 1.0 / 30);
    PromoModalInLobbyView* view = Find("promoView")->GetComponent<PromoModalInLobbyView>();
    ASSERT_EQ(view->promoItems.size(), 2u);
    PromoModalInLobbyItem* page = view->Page(0);
    ASSERT_TRUE(page->data);
    EXPECT_EQ(page->data->id, "2002");
    EXPECT_EQ(Text("promoView/page0/downCountLabel"), "00:06:00");  // the common end of the list

    Tap("promoView/page0");
    ASSERT_TRUE(FramesUntil([&] { return !page->ignoreClick; }));
    Step(15, 1.0 / 30);
    ExpectOneBalance(start + 110000 + 200000);
    // Bought its most times: the page stays shut, also on the frames after the purchase.
    Step(2, 1.0 / 30);
    EXPECT_FALSE(page->Sells());
    Tap("promoView/page0");
    EXPECT_FALSE(PurchaseManager::Instance()->buyOngoing);
    // The arrows: back from the first page shows the last, on from the last shows the first.
    Tap("promoView/btnPrevious");
    EXPECT_EQ(view->shownIndex(), 2);
    EXPECT_TRUE(Find("promoView/page2")->activeSelf());
    EXPECT_FALSE(Find("promoView/page0")->activeSelf());
    EXPECT_EQ(Find("promoView/points/point2")->GetComponent<UI::UISprite>()->spriteName, "pressed");
    EXPECT_EQ(Find("promoView/points/point0")->GetComponent<UI::UISprite>()->spriteName, "normal");
    EXPECT_FALSE(view->Page(2)->data);  // two offers for three pages
    Tap("promoView/btnNext");
    EXPECT_EQ(view->shownIndex(), 0);
    Tap("promoView/btnNext");
    EXPECT_EQ(view->shownIndex(), 1);
    EXPECT_EQ(view->Page(1)->data->id, "2003");

    // A purchase past the limit that reaches the server anyway: refused, nothing credited.
    std::optional<std::int64_t> answer;
    PurchaseManager::Instance()->Buy(
        "coin1", [&](std::int64_t amount) { answer = amount; }, {}, "promo:2002");
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, -1);
    Step(10, 1.0 / 30);
    ExpectOneBalance(start + 110000 + 200000);
}

// The offer dialog: the server's offer with its picture and countdown, bought through its button;
// an offer whose end passes closes the dialog as a close does.
TEST_F(GiftOffers, TheSpecialOfferDialogSellsItsOfferAndClosesWhenItEnds) {
    OpenLobby();
    const std::int64_t start = Stored();
    PromoItemData offer;
    offer.id = "2002";
    offer.skuId = "coin1";
    offer.addChip = 200000;
    offer.freePercent = "400%";
    offer.lifeTimeLimit = 1;
    offer.expireTime = DateTime::FromUnixSeconds(kStart + 17 * 3600);
    DataStoreAgent::Instance()->UpdatePromoData(offer);
    int closed = 0;
    PromoModalLogic* dlg = PromoModalLogic::Instance();
    ASSERT_NE(dlg, nullptr);
    dlg->SetData(offer);
    dlg->Show([&] { ++closed; });
    Step(2, 1.0 / 30);
    EXPECT_EQ(Text("PromoModal/dlg/downCountLabel"), "17:00:00");
    EXPECT_EQ(Find("PromoModal/dlg/bgSprite")->GetComponent<UI::UI2DSprite>()->sprite2D,
              "Lobby/huodong/Promotion1_d");
    const auto frame = screen_.Draw();
    ASSERT_TRUE(frame);
    const auto golden = TestSupport::CompareWithGolden("shop_special_offer", frame.get());
    EXPECT_TRUE(golden.matches) << golden.message;

    Tap("PromoModal/dlg/buy");
    ASSERT_TRUE(FramesUntil([] { return !PromoModalLogic::hasInstance(); }));
    Step(15, 1.0 / 30);
    EXPECT_EQ(closed, 1);
    ExpectOneBalance(start + 110000 + 200000);
    EXPECT_FALSE(DataStoreAgent::Instance()->GetPromoData());  // the stored offer is used

    offer.expireTime = DateTime::FromUnixSeconds(clockNow + 2);
    dlg = PromoModalLogic::Instance();
    dlg->SetData(offer);
    dlg->Show([&] { ++closed; });
    Step(1, 1.0 / 30);
    EXPECT_EQ(Text("PromoModal/dlg/downCountLabel"), "00:00:02");
    clockNow += 3;
    Step(2, 1.0 / 30);
    EXPECT_FALSE(PromoModalLogic::hasInstance());
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(PromoModalLogic::getTexPath("9999"), "Lobby/huodong/");
}

}  // namespace

namespace {

// Closing the coin shop in the lobby offers the gift the data agent picks.
TEST_F(GiftOffers, ClosingTheCoinShopOffersAGift) {
    OpenLobby();
    Tap("bottomUI/btnShop");
    ASSERT_TRUE(FramesUntil([] { return ShopCtrl::hasInstance() && ShopCtrl::Instance()->IsShowing(); }));
    Step(10, 1.0 / 30);
    EXPECT_FALSE(GiftModalLogic::hasInstance());
    Tap("ShopPrefab/dlg/btnClose");
    ASSERT_TRUE(FramesUntil([] { return GiftModalLogic::hasInstance(); }));
    ASSERT_TRUE(GiftModalLogic::Inst()->gift());
    EXPECT_EQ(GiftModalLogic::Inst()->gift()->id, 10001);
    EXPECT_EQ(GiftModalLogic::Inst()->gameObject()->transform().localScale().x, 1.0f);
}

}  // namespace
