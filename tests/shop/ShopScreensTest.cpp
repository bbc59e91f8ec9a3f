// The coin shop, the mini shop and the failed and pending dialogs, opened as the player opens
// them, filled from the local server's shop table, checked through the render list and drawn
// offscreen against their reference pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/lobby/UserData.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/DeviceClock.h"
#include "core/web/URLs.h"
#include "devserver/FixedSpinner.h"
#include "devserver/HttpApi.h"
#include "devserver/PlayerStore.h"
#include "devserver/ReceiptCheck.h"
#include "devserver/Server.h"
#include "platform/engine/SceneManager.h"
#include "platform/events/Messenger.h"
#include "platform/render/Collect.h"
#include "platform/render/RenderList.h"

#include "platform/store/LocalStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "shop/IAP.h"
#include "shop/MiniShopLogic.h"
#include "shop/PurchaseDialogs.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopCtrl.h"
#include "support/EngineTest.h"
#include "support/FramesUntil.h"
#include "support/GoldenImage.h"
#include "support/LogCapture.h"
#include "support/OffscreenScreen.h"
#include "support/RefusingPort.h"

namespace {

// Runs the shop's windows against a server started afresh for each test, with the store's files
// and the player database in the test's own data folder. SetUp points the process-wide singletons
// (clock, storage root, URL prefix, store) at that server and folder, and TearDown puts them back.
// A test loads a scene, opens a window, then steps frames until the server's answer has arrived,
// and only then reads labels, the render list or the drawn picture. The tests that buy first log a
// guest in through BuyingGuest, so that client and server speak of the same player and balance.
class ShopScreens : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Only the device's clock is pinned; settings.clock is left at its default.
        DeviceClock::SetSourceForTesting(
            [] { return DeviceClock::TimePoint(std::chrono::seconds(1798527600)); });
        Devserver::Settings settings;
        // Port 0 lets the system pick a free port. The real number is known only after Start,
        // which is why the URL prefix is built from httpPort() further down.
        settings.httpPort = 0;
        settings.socketPort = 0;
        settings.dbPath = (dataDir() / "players.db").string();
        settings.staticDir = dataDir().string();
        // The script of spins is empty because no test here spins a machine.
        server_ = std::make_unique<Devserver::Server>(
            settings,
            std::make_unique<Devserver::FixedSpinnerFactory>(std::vector<Devserver::ScriptedSpin>{}));
        ASSERT_TRUE(server_->Start());
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(server_->httpPort()));
        // The store's folder and the URL prefix are in place before IAP and PurchaseManager are
        // first touched, so anything these do on start already meets the test's own store and
        // server.
        AppStore::Settings store;
        store.folder = (dataDir() / "store").string();
        AppStore::LocalStore::Instance().Configure(store);
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
        UserData user;
        user.id = "7";
        user.chips = 123456;
        DataStoreAgent::Instance()->UpdateUserData(user);
        IAP::getInstance()->Init();
        PurchaseManager::Instance();
    }
    // Also runs when an ASSERT in SetUp failed, hence the null check on server_. The server stops
    // last, after the engine's objects are torn down, so that it is still there for them until
    // then.
    void TearDown() override {
        screen_.Close();
        AppStore::LocalStore::Instance().Configure({});
        URLs::SetUrlPrefix("");
        DeviceClock::SetSourceForTesting({});
        LocalStorageHelper::SetRootDirectory("");
        EngineTest::TearDown();
        if (server_) server_->Stop();
    }
    // Steps frames of a thirtieth of a second and returns whether the condition came true; callers
    // assert on the result, since a false means the wait ran out.
    bool FramesUntil(const std::function<bool()>& done) { return TestSupport::FramesUntil(done, 1.0 / 30); }
    // A guest of the server whose receipts the server checks; the client keeps the server's
    // session and balance.
    std::optional<Devserver::LoginOutcome> BuyingGuest(const std::string& device) {
        // The verifier is built from the public key of the store that SetUp configured, so this
        // has to come after Configure.
        server_->api().SetReceiptVerifier(
            Devserver::StoreReceiptVerifier(AppStore::LocalStore::Instance().PublicKeyPath()));
        bool facebookBound = false;
        auto me = server_->store().LoginGuest(device, &facebookBound);
        // The empty result goes back to the caller, whose ASSERT_TRUE ends the test there.
        if (!me) return me;
        DataStoreAgent* agent = DataStoreAgent::Instance();
        agent->Uid = me->player.uidText();
        agent->Skey = me->player.sessionKey;
        // Replaces the user 7 of SetUp, whose 123456 chips exist only on the client. Both sides
        // now start from the same balance, without which the later comparisons of getUserChip()
        // with the server's Chips() would mean nothing.
        UserData user;
        user.id = agent->Uid;
        user.chips = me->player.chips;
        agent->UpdateUserData(user);
        return me;
    }
    static std::string Text(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* go = root->FindChild(path);
        UI::UILabel* label = go ? go->GetComponent<UI::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // The ASSERT leaves only this helper, not the calling test. Callers step past any opening
    // animation first, as the picture must show a settled window.
    void ExpectGolden(const char* name) {
        const auto frame = screen_.Draw();
        ASSERT_TRUE(frame);
        const auto result = TestSupport::CompareWithGolden(name, frame.get());
        EXPECT_TRUE(result.matches) << result.message;
    }

    std::unique_ptr<Devserver::Server> server_;
    TestSupport::OffscreenScreen screen_;
};

TEST_F(ShopScreens, TheCoinShopShowsTheServersPacksWithTheirPrices) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(3, 1.0 / 30);
    ShopCtrl* shop = ShopCtrl::Instance();
    ASSERT_NE(shop, nullptr);
    shop->Show([] {}, "Lobby");
    ASSERT_TRUE(FramesUntil([&] { return shop->Filled(); }));
    Step(40, 1.0 / 30);  // the rows have appeared
    Engine::GameObject* root = shop->gameObject();
    // Six of the table's nine packs, in its order.
    for (int i = 0; i < ShopCtrl::ITEM_CNT; ++i)
        EXPECT_TRUE(root->FindChild("dlg/shopItem" + std::to_string(i))->activeInHierarchy()) << i;
    // Rows count from zero, so shopItem1 is the second pack of the table.
    EXPECT_EQ(Text(root, "dlg/shopItem1/qian"), "110,000");
    EXPECT_EQ(Text(root, "dlg/shopItem1/qian2"), "120,000");
    EXPECT_EQ(Text(root, "dlg/shopItem1/anniu/anniuLabel"), "$4.99");
    EXPECT_EQ(Text(root, "dlg/shopItem1/baifenbi/pts"), "5pts.");
    EXPECT_FALSE(root->FindChild("dlg/loadingSprite")->activeInHierarchy());
    // What the window draws holds the rows' texts.
    Render::RenderList list;
    Render::Collect(list);
    // Render paths start at "UI Root", while FindChild takes paths relative to the shop's object.
    // Row 5 is the last of the six, so finding it shows that the drawing reaches the end of the
    // list.
    EXPECT_NE(list.Find("UI Root/ShopPrefab/dlg/shopItem5/anniu/anniuLabel"), nullptr);
    ExpectGolden("shop_coin_shop");
    shop->Close();
    Step(2, 1.0 / 30);
    EXPECT_FALSE(ShopCtrl::hasInstance());
}

TEST_F(ShopScreens, TheSpinnerTurnsWhileTheShopWaitsForItsTable) {
    // Takes in the log lines of the fetches that are bound to fail here.
    TestSupport::LogCapture quiet;
    // Set before the shop opens: with connections refused the table cannot arrive, and the shop
    // stays in its waiting state for as long as the test measures.
    URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(TestSupport::RefusingPort()));
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(3, 1.0 / 30);
    ShopCtrl* shop = ShopCtrl::Instance();
    ASSERT_NE(shop, nullptr);
    shop->Show([] {}, "Lobby");
    Step(2, 1.0 / 30);
    const char* spinner = "UI Root/ShopPrefab/dlg/loadingSprite";
    // The spinner's turn in the drawn frame, in degrees.
    const auto turn = [&]() -> std::optional<double> {
        Render::RenderList list;
        Render::Collect(list);
        const Render::Command* c = list.Find(spinner);
        if (!c) return std::nullopt;
        return std::atan2(c->transform.b, c->transform.a) * 180.0 / 3.14159265358979;
    };
    const auto before = turn();
    ASSERT_TRUE(before) << "the spinner is not drawn while the table is fetched";
    Step(3, 1.0 / 12);  // a quarter of a second: a quarter turn clockwise
    const auto after = turn();
    ASSERT_TRUE(after);
    // The remainder brings the difference into -180 to 180, so a turn across the wrap still
    // counts: from -100 to 170 the raw difference is 270, which becomes -90.
    EXPECT_NEAR(std::remainder(*after - *before, 360.0), -90.0, 1.0);
}

TEST_F(ShopScreens, TheMiniShopOffersTheFifthPack) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("WheelGame"));
    Step(3, 1.0 / 30);
    MiniShopLogic* mini = MiniShopLogic::Instance();
    ASSERT_NE(mini, nullptr);
    // The index counts from zero: 4 is the fifth pack, whose id is "coin4".
    mini->SetData(4);
    mini->Show([] {}, 1);
    // data() stays empty until the pack is known, so it must be waited for before it is
    // dereferenced below.
    ASSERT_TRUE(FramesUntil([&] { return mini->data().has_value(); }));
    Step(10, 1.0 / 30);  // past its opening tween
    EXPECT_EQ(mini->data()->id, "coin4");
    EXPECT_EQ(Text(mini->gameObject(), "dlg/mini_jinbi/coins"), "1,300,000 COINS + 325,000 COINS");
    EXPECT_EQ(Text(mini->gameObject(), "dlg/mini_jinbi/money"), "$49.99");
    ExpectGolden("shop_mini_shop");
}

// A pack bought in the lobby's coin shop: the server's credit, and coins that fly from the row to
// the balance, which then shows the server's balance.
TEST_F(ShopScreens, ALobbyPurchaseFliesItsCoinsFromTheRowToTheBalance) {
    const auto me = BuyingGuest("lobby-phone");
    ASSERT_TRUE(me);
    DataStoreAgent* agent = DataStoreAgent::Instance();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(3, 1.0 / 30);
    ShopCtrl* shop = ShopCtrl::Instance();
    ASSERT_NE(shop, nullptr);
    shop->Show([] {}, "Lobby");
    ASSERT_TRUE(FramesUntil([&] { return shop->Filled(); }));
    Step(40, 1.0 / 30);
    auto* row = shop->gameObject()->FindChild("dlg/shopItem1")->GetComponent<ShopItemLogic>();
    ASSERT_NE(row, nullptr);
    row->buy();
    // The coins start at the row's amount, on their way to the balance.
    const auto coinsInFlight = [] {
        Render::RenderList list;
        Render::Collect(list);
        // The trailing slash in the searched path matches only things drawn beneath the amount
        // label, not the label itself, which is there before any coin flies.
        for (const auto& c : list)
            if (c.path.find("shopItem1/qian2/") != std::string::npos) return true;
        return false;
    };
    ASSERT_TRUE(FramesUntil(coinsInFlight));
    // Read from the server's own store, so the label and the client's balance are checked against
    // the credit really made.
    const std::int64_t stored = *server_->store().Chips(me->player.uid);
    EXPECT_GT(stored, me->player.chips);
    ASSERT_TRUE(FramesUntil([&] {
        return Text(UI::UIRoot::Current()->gameObject(), "topUI/myCash") == ::Text::Thousands(stored);
    }));
    EXPECT_EQ(agent->getUserChip(), stored);
}

TEST_F(ShopScreens, AMiniShopPurchaseIsCreditedFromTheServersCheckAndCloses) {
    const auto me = BuyingGuest("mini-phone");
    ASSERT_TRUE(me);
    DataStoreAgent* agent = DataStoreAgent::Instance();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("WheelGame"));
    Step(3, 1.0 / 30);
    MiniShopLogic* mini = MiniShopLogic::Instance();
    ASSERT_NE(mini, nullptr);
    mini->SetData(4);
    mini->Show([] {}, 1);
    ASSERT_TRUE(FramesUntil([&] { return mini->data().has_value(); }));
    std::optional<std::int64_t> shown;
    // Registered before Buy(), or the event could pass unheard.
    Events::Messenger::AddListener<std::int64_t>("PLUS_MYCASH_ANIMATION", [&](std::int64_t a) { shown = a; });
    mini->Buy();
    // The window's going is the sign that the purchase is through; the balances are read only
    // after it.
    ASSERT_TRUE(FramesUntil([&] { return !MiniShopLogic::hasInstance(); }));
    const std::int64_t stored = *server_->store().Chips(me->player.uid);
    EXPECT_EQ(stored, me->player.chips + 1625000);  // coin4: 1,300,000 + 325,000
    EXPECT_EQ(agent->getUserChip(), stored);
    // An empty optional never equals a number, so this also fails if the event was not sent.
    EXPECT_EQ(shown, 1625000);
}

TEST_F(ShopScreens, TheFailedAndPendingDialogs) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(3, 1.0 / 30);
    std::vector<int> closed;
    PurchaseFailedLogic* failed = PurchaseFailedLogic::Instance();
    ASSERT_NE(failed, nullptr);
    // Two Shows on the one open dialog: neither callback replaces the other, and Close calls both
    // in the order they were given.
    failed->Show([&] { closed.push_back(1); });
    failed->Show([&] { closed.push_back(2); });
    // The dialog grows open from a tenth of its size.
    Engine::GameObject* dlg = failed->gameObject()->FindChild("Dlg");
    // Two frames, about 0.07 s, catch the dialog still growing; ten more, 0.4 s in all, find it at
    // full size.
    Step(2, 1.0 / 30);
    EXPECT_LT(dlg->transform().localScale().x, 1.f);
    Step(10, 1.0 / 30);
    EXPECT_FLOAT_EQ(dlg->transform().localScale().x, 1.f);
    ExpectGolden("shop_purchase_failed");
    failed->Close();
    Step(2, 1.0 / 30);
    EXPECT_EQ(closed, (std::vector<int>{1, 2}));
    PurchasePendingLogic* pending = PurchasePendingLogic::Instance();
    ASSERT_NE(pending, nullptr);
    // While checking, the dialog has no "yes" button to press; ending the check brings it back.
    pending->SetChecking(true);
    EXPECT_FALSE(pending->gameObject()->FindChild("Dlg/yes")->activeSelf());
    EXPECT_EQ(Text(pending->gameObject(), "Dlg/text"), "Checking payment status...");
    pending->SetChecking(false);
    pending->Show([] {});
    Step(12, 1.0 / 30);
    EXPECT_TRUE(pending->gameObject()->FindChild("Dlg/yes")->activeSelf());
    ExpectGolden("shop_purchase_pending");
}

// The busy tip shows at full opacity, fades out over 3 s and then goes, and the purchase lock with
// it; over a machine it is three times larger.
TEST_F(ShopScreens, TheBusyTipFadesOutAndReleasesThePurchase) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(3, 1.0 / 30);
    PurchaseManager* pm = PurchaseManager::Instance();
    // Set by hand, as no purchase is running: the test is whether the end of the tip clears it.
    pm->buyOngoing = true;
    pm->ShowOrHideTips(true);
    Step(1, 1.0 / 30);
    Engine::GameObject* tips = UI::UIRoot::Current()->gameObject()->FindChild("tips");
    ASSERT_TRUE(tips);
    auto* label = tips->FindChild("msg")->GetComponent<UI::UILabel>();
    EXPECT_GT(label->alpha(), 0.9f);
    EXPECT_FLOAT_EQ(tips->transform().localScale().x, 1.f);
    // 46 frames in all, about 1.5 s, is half-way through the fade: the label is partly transparent
    // and the lock still held.
    Step(45, 1.0 / 30);
    EXPECT_GT(label->alpha(), 0.f);
    EXPECT_LT(label->alpha(), 0.9f);
    EXPECT_TRUE(pm->buyOngoing);
    // 96 frames in all, 3.2 s, is just past the end of the fade. The label is switched off, not
    // destroyed, so the pointer can still be read.
    Step(50, 1.0 / 30);
    EXPECT_FALSE(pm->buyOngoing);
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

// The shop table from a server that cannot be reached: four more tries half a second apart, then
// the cycle gives up; a later request starts a fresh cycle, which gets the table once the server
// is back.
TEST_F(ShopScreens, AShopTableThatCannotBeFetchedIsTriedFiveTimesAndAskedForAgainLater) {
    TestSupport::LogCapture logs;
    URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(TestSupport::RefusingPort()));
    PurchaseManager* pm = PurchaseManager::Instance();
    std::optional<bool> got;
    pm->GetShopDataWithPrice([&](const ShopData* data) { got = data != nullptr; });
    ASSERT_TRUE(FramesUntil([&] { return logs.Contains("fetch shop max retry exceed 5"); }));
    // Counts the lines that begin with the error text. Five tries leave four of them, as the last
    // one ends in the give-up line awaited above.
    int failures = 0;
    for (const auto& line : logs.Lines())
        if (line.text.rfind("fetch shop data error: ", 0) == 0) ++failures;
    EXPECT_EQ(failures, 4);
    // Passes whether the callback was not called or was called with null; only a table would be
    // wrong here.
    EXPECT_FALSE(got.value_or(false));

    URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(server_->httpPort()));
    // Cleared so that the next wait ends on the second request's answer and not on one left from
    // the first cycle.
    got.reset();
    pm->GetShopDataWithPrice([&](const ShopData* data) { got = data != nullptr; });
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(*got);
    ASSERT_NE(pm->getShopData(), nullptr);
}

}  // namespace
