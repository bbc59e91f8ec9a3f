// The VIP dialog and the seven-day purchase promotion as the player reaches them: the lobby's VIP
// button through the pointer, filled from the local server's VIP table; the promotion's dialog,
// opened by the lobby once a verified purchase gave a day to claim, and its claim paid once by
// the server. The server's and the device's clocks are fixed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "ShopLinks.h"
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
#include "devserver/TaskPurchase.h"
#include "lobby/LobbyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/host/Keyboard.h"
#include "platform/render/Collect.h"
#include "platform/render/RenderList.h"
#include "platform/store/LocalStore.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "presentation/util/Strings.h"
#include "shop/IAP.h"
#include "shop/PurchaseManager.h"
#include "shop/SalesPromotionLogic.h"
#include "shop/SalesPromotionUI.h"
#include "shop/ShopCtrl.h"
#include "shop/VIPDialogUI.h"
#include "shop/VipLogic.h"
#include "support/EngineTest.h"
#include "support/FramesUntil.h"
#include "support/GoldenImage.h"
#include "support/OffscreenScreen.h"

namespace {

// 2026-12-29 07:00 UTC, in the promotion week of 2026-12-24 to 2026-12-30.
constexpr std::int64_t kNow = 1798527600;

class OfferScreens : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        DeviceClock::SetSourceForTesting([] { return DeviceClock::TimePoint(std::chrono::seconds(kNow)); });
        Devserver::Settings settings;
        settings.httpPort = 0;
        settings.socketPort = 0;
        settings.dbPath = (dataDir() / "players.db").string();
        settings.staticDir = dataDir().string();
        settings.clock = [] { return kNow; };
        server_ = std::make_unique<Devserver::Server>(
            settings,
            std::make_unique<Devserver::FixedSpinnerFactory>(std::vector<Devserver::ScriptedSpin>{}));
        ASSERT_TRUE(server_->Start());
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        URLs::SetUrlPrefix(Prefix());
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
        UserData user;
        user.id = "7";
        user.chips = 123456;
        DataStoreAgent::Instance()->UpdateUserData(user);
        // The client's own start-up wiring of the shop, over a store in the test's folder.
        App::WireShop("complete");
        AppStore::Settings store;
        store.folder = (dataDir() / "store").string();
        AppStore::LocalStore::Instance().Configure(store);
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
    std::string Prefix() const { return "http://127.0.0.1:" + std::to_string(server_->httpPort()); }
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
    // A tap on the middle of the object at `path` under the UI root, as the pointer gives it.
    void Tap(const std::string& path) {
        Engine::GameObject* target = Find(path);
        ASSERT_TRUE(target) << path;
        const Engine::Vector3 at = target->transform().position();
        UI::UICamera::Tap({at.x, at.y});
        Step(1, 1.0 / 30);
    }
    void ExpectGolden(const char* name) {
        const auto frame = screen_.Draw();
        ASSERT_TRUE(frame);
        const auto result = TestSupport::CompareWithGolden(name, frame.get());
        EXPECT_TRUE(result.matches) << result.message;
    }
    void LoadLobbyWithServerTable() {
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
        Step(3, 1.0 / 30);
        ASSERT_TRUE(FramesUntil([] { return VipLogic::Instance()->GetAllVipItemsList().size() == 6; }));
    }

    std::unique_ptr<Devserver::Server> server_;
    TestSupport::OffscreenScreen screen_;
};

TEST_F(OfferScreens, TheLobbysVipButtonOpensTheDialogFilledFromTheServersTable) {
    LoadLobbyWithServerTable();
    VipLogic::Instance()->SetVipPoint(700);
    Tap("bottomUI/btnVip");
    ASSERT_TRUE(VIPDialogUI::hasInstance());
    Step(2, 1.0 / 30);
    EXPECT_EQ(Text("VIPDialogUI/dlg/progressLabel"), "700/2000");
    EXPECT_FLOAT_EQ(Find("VIPDialogUI/dlg/progress")->GetComponent<UI::UIProgressBar>()->value(), 0.35f);
    EXPECT_EQ(Text("VIPDialogUI/dlg/info"), "Current Level: VIP 1, 1300 Points to VIP 2");
    // The server's rows: level 2 needs 2000 points, adds 20 %, 2 daily spins, x3 free chips, 2 %.
    EXPECT_EQ(Text("VIPDialogUI/dlg/columns/vip2/mul"), "x0.2");
    EXPECT_EQ(Text("VIPDialogUI/dlg/columns/vip2/dfs"), "2");
    EXPECT_EQ(Text("VIPDialogUI/dlg/columns/vip2/fcb"), "x3");
    EXPECT_EQ(Text("VIPDialogUI/dlg/columns/vip2/evpr"), "2%");
    EXPECT_EQ(Text("VIPDialogUI/dlg/columns/vip2/exp"), "2000pts.");
    for (int level = 0; level <= 5; ++level)
        EXPECT_EQ(Find("VIPDialogUI/dlg/columns/vip" + std::to_string(level) + "/flag")->activeSelf(),
                  level == 1)
            << level;
    EXPECT_EQ(Text("VIPDialogUI/dlg/idle/idle1"), "80,000 Per Day");
    Render::RenderList list;
    Render::Collect(list);
    EXPECT_NE(list.Find("UI Root/VIPDialogUI/dlg/columns/vip1/flag"), nullptr);
    ExpectGolden("shop_vip_dialog");

    // More: the server's VIP page (its rows are checked with the server's own tests).
    Tap("VIPDialogUI/dlg/btnMore");
    EXPECT_EQ(Host::LastOpenedUrl(), Prefix() + "/vip/");

    // Close, then open again and buy: the dialog goes and the coin shop comes.
    Tap("VIPDialogUI/dlg/btnClose");
    Step(2, 1.0 / 30);
    EXPECT_FALSE(VIPDialogUI::hasInstance());
    EXPECT_EQ(Find("VIPDialogUI"), nullptr);
    Tap("bottomUI/btnVip");
    ASSERT_TRUE(VIPDialogUI::hasInstance());
    Tap("VIPDialogUI/dlg/btnBuy");
    Step(2, 1.0 / 30);
    EXPECT_FALSE(VIPDialogUI::hasInstance());
    ASSERT_TRUE(ShopCtrl::hasInstance());
    EXPECT_TRUE(ShopCtrl::Instance()->IsShowing());
}

// What the bar, its text and the sentence show along the table, at its top, and for tables
// without a basic row or without any row.
TEST_F(OfferScreens, TheVipProgressAtEveryPlaceOfTheTable) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(3, 1.0 / 30);
    const std::string full =
        R"({"ver":"t","levels":{"a":{"level":0,"exp":0,"mul":0,"dfs":0,"fcb":1,"evpr":0},)"
        R"("b":{"level":1,"exp":500,"mul":0.1,"dfs":1,"fcb":2,"evpr":1},)"
        R"("c":{"level":2,"exp":2000,"mul":0.2,"dfs":2,"fcb":3,"evpr":2}}})";
    const std::string noBasic =
        R"({"ver":"t","levels":{"b":{"level":1,"exp":500,"mul":0.1,"dfs":1,"fcb":2,"evpr":1},)"
        R"("c":{"level":2,"exp":2000,"mul":0.2,"dfs":2,"fcb":3,"evpr":2}}})";
    struct Case {
        const char* what;
        std::string table;
        std::int32_t points;
        const char* progress;
        float bar;
        const char* info;
    };
    const Case cases[] = {
        {"not VIP", full, 100, "100/500", 0.2f, "Current Level: not VIP, 400 Points to VIP 1"},
        {"top of the table", full, 2500, "2500", 1.0f, "Current Level: VIP 2, the highest level"},
        {"no basic row", noBasic, 100, "100/500", 0.2f, "Current Level: not VIP, 400 Points to VIP 1"},
        {"no table", "", 100, "100", 1.0f, "Current Level: not VIP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.table.empty())
            LocalStorageHelper::PurgeConf(VipLogic::VIP_FILE_NAME);
        else
            LocalStorageHelper::UpdateConf(VipLogic::VIP_FILE_NAME, c.table);
        VipLogic* vip = VipLogic::Instance();
        vip->Init();
        vip->SetVipPoint(c.points);
        VIPDialogUI* dlg = VIPDialogUI::Instance();
        ASSERT_NE(dlg, nullptr);
        dlg->Show();
        EXPECT_EQ(Text("VIPDialogUI/dlg/progressLabel"), c.progress);
        EXPECT_FLOAT_EQ(Find("VIPDialogUI/dlg/progress")->GetComponent<UI::UIProgressBar>()->value(), c.bar);
        EXPECT_EQ(Text("VIPDialogUI/dlg/info"), c.info);
        dlg->Close();
        Step(1, 1.0 / 30);
    }
}

TEST_F(OfferScreens, ABoughtDayOfTheSevenDayPromotionIsClaimedOnceFromTheLobby) {
    server_->api().SetReceiptVerifier(
        Devserver::StoreReceiptVerifier(AppStore::LocalStore::Instance().PublicKeyPath()));
    bool facebookBound = false;
    const auto me = server_->store().LoginGuest("promo-phone", &facebookBound);
    ASSERT_TRUE(me);
    DataStoreAgent* agent = DataStoreAgent::Instance();
    agent->Uid = me->player.uidText();
    agent->Skey = me->player.sessionKey;
    UserData user;
    user.id = agent->Uid;
    user.chips = me->player.chips;
    agent->UpdateUserData(user);
    SalesPromotionLogic* model = SalesPromotionLogic::Instance();
    ASSERT_NE(model, nullptr);

    // Nothing bought yet: the lobby loads the promotion but has nothing to show.
    LoadLobbyWithServerTable();
    ASSERT_TRUE(FramesUntil([&] { return model->IsInitSalesCfg() && model->IsUserProgressInit(); }));
    EXPECT_TRUE(model->GetSalesPromotionStatus());
    Step(5, 1.0 / 30);
    EXPECT_FALSE(SalesPromotionUI::hasInstance());

    // A $4.99 pack, verified by the server, reaches today's day of the $0.99 and $4.99 tracks.
    std::optional<std::int64_t> credited;
    bool shopData = false;
    PurchaseManager::Instance()->GetShopDataWithPrice([&](const ShopData* d) { shopData = d != nullptr; });
    ASSERT_TRUE(FramesUntil([&] { return shopData; }));
    PurchaseManager::Instance()->Buy("coin1", [&](std::int64_t amount) { credited = amount; });
    ASSERT_TRUE(FramesUntil([&] { return credited.has_value(); }));
    ASSERT_GT(*credited, 0);
    const std::int64_t afterPurchase = *server_->store().Chips(me->player.uid);
    EXPECT_EQ(agent->getUserChip(), afterPurchase);

    // Back in the lobby the dialog opens on the claimable days.
    LoadLobbyWithServerTable();
    ASSERT_TRUE(FramesUntil([] {
        return SalesPromotionUI::hasInstance() && SalesPromotionUI::Instance()->gameObject()->activeSelf();
    }));
    Step(20, 1.0 / 30);  // the rows have popped in
    EXPECT_EQ(Text("SalesPromotionUI/HuoDongPrefab/TimeLabel"), "TIME:12.24-12.30");
    EXPECT_EQ(Text("SalesPromotionUI/HuoDongPrefab/Tab1/caption"), "$0.99 A DAY");
    EXPECT_EQ(Text("SalesPromotionUI/HuoDongPrefab/Tab1/RedPoint/Label"), "1");
    EXPECT_TRUE(Find("SalesPromotionUI/HuoDongPrefab/Tab2/RedPoint")->activeSelf());
    EXPECT_FALSE(Find("SalesPromotionUI/HuoDongPrefab/Tab3/RedPoint")->activeSelf());
    // Today is the week's sixth day (2026-12-29); the first day is reached, the second is current.
    const std::string row = "SalesPromotionUI/HuoDongPrefab/Content1/item";
    EXPECT_TRUE(Find(row + "1/stat1")->activeSelf());
    EXPECT_TRUE(Find(row + "2/stat0")->activeSelf());
    EXPECT_TRUE(Find(row + "3/stat3")->activeSelf());
    const std::int64_t bonus = Devserver::TaskTracks()[0].bonus[0];
    EXPECT_EQ(Text(row + "1/coinsLabel"), "20,000");
    EXPECT_EQ(Text(row + "1/infoLabel"),
              "A total of  [5aff00]1 [-]days prepaid [2af2ff]$0.99[-][fff22a]/[-][5aff00]$0.99[-]");
    ExpectGolden("shop_seven_day_promotion");

    // The claim through the pointer: the server pays the day once; the client shows its balance.
    Tap(row + "1/stat1");
    ASSERT_TRUE(FramesUntil([&] { return SalesPromotionUI::Instance()->Row(0, 0)->status() == 2; }));
    const std::int64_t stored = *server_->store().Chips(me->player.uid);
    EXPECT_EQ(stored, afterPurchase + bonus);
    EXPECT_EQ(agent->getUserChip(), stored);
    EXPECT_TRUE(Find(row + "1/stat2")->activeSelf());
    EXPECT_FALSE(Find("SalesPromotionUI/HuoDongPrefab/Tab1/RedPoint")->activeSelf());
    Step(10, 1.0 / 30);
    EXPECT_EQ(LobbyManager::Instance()->GetMyCashLabel()->text(),
              Strings::getStringByInt(static_cast<std::int32_t>(stored)));

    // A second claim of the day, and a claim of a day not reached: refused, nothing credited.
    int answers = 0;
    model->UpdateCliamItem(0, 0, [&](std::int32_t) { ++answers; });
    model->UpdateCliamItem(0, 1, [&](std::int32_t) { ++answers; });
    Step(30, 1.0 / 30);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(*server_->store().Chips(me->player.uid), stored);
    EXPECT_EQ(agent->getUserChip(), stored);

    // Another tab: its rows come in; the same tab again changes nothing.
    Tap("SalesPromotionUI/HuoDongPrefab/Tab2");
    Step(2, 1.0 / 30);
    EXPECT_EQ(SalesPromotionUI::Instance()->currentTab(), 1);
    EXPECT_TRUE(Find("SalesPromotionUI/HuoDongPrefab/Content2")->activeSelf());
    EXPECT_FALSE(Find("SalesPromotionUI/HuoDongPrefab/Content1")->activeSelf());
    Tap("SalesPromotionUI/HuoDongPrefab/btnClose");
    Step(2, 1.0 / 30);
    EXPECT_FALSE(SalesPromotionUI::hasInstance());
}

// The model's reading of the server's progress: the states and amounts a row shows.
TEST_F(OfferScreens, TheSevenDayRowsShowTheStoredDayStates) {
    SalesPromotionLogic* model = SalesPromotionLogic::Instance();
    ASSERT_NE(model, nullptr);
    model->ParseUserPurchaseProgress(
        R"([{"cnt_idx":2,"cnt_accu":"0.5","cond_accu":1.99,"day":[{"idx":0,"st":2},{"idx":1,"st":2},)"
        R"({"idx":2,"st":0},{"idx":3,"st":0},{"idx":4,"st":0},{"idx":5,"st":0},{"idx":6,"st":0}]}])");
    const std::int32_t states[] = {2, 2, 0, 3, 3, 3, 3};
    const float shown[] = {1.99f, 1.99f, 0.5f, 0, 0, 0, 0};
    for (int d = 0; d < 7; ++d) {
        EXPECT_EQ(model->GetItemStatus(0, d), states[d]) << d;
        EXPECT_FLOAT_EQ(model->GetItemProgress(0, d), shown[d]) << d;
    }
    EXPECT_EQ(model->GetFinishedItemCount(0), 0);
    EXPECT_EQ(model->GetFinishedItemCount(2), 0);  // no such tab
    EXPECT_EQ(SalesPromotionInfoText(3, 0.5f, 10),
              "A total of  [5aff00]3 [-]days prepaid [2af2ff]$0.5[-][fff22a]/[-][5aff00]$10[-]");
    // An empty list leaves the progress as it was.
    model->ParseUserPurchaseProgress("[]");
    EXPECT_EQ(model->GetItemStatus(0, 0), 2);
}

// The promotion's dates are device-local: the same instant is inside the week in UTC and past it
// nine hours east.
TEST_F(OfferScreens, ThePromotionRunsOnTheDevicesLocalDates) {
    SalesPromotionLogic* model = SalesPromotionLogic::Instance();
    ASSERT_NE(model, nullptr);
    model->ParsePurchaseCfgJson(
        R"({"starttime":"2020-06-01 00:00:00","endtime":"2020-06-07 23:59:59","t":[{"cond_accu":"0.99","day":[{"bonus":"5"}]}]})");
    EXPECT_EQ(model->GetSalesItemBonusCoins(0, 0), 5);
    EXPECT_EQ(model->GetSalesItemBonusCoins(1, 0), 0);
    DeviceClock::SetSourceForTesting(
        [] { return DeviceClock::TimePoint(std::chrono::seconds(1591560000)); });  // 2020-06-07 20:00 UTC
    const char* zone = std::getenv("TZ");
    const std::string saved = zone ? zone : "";
    struct Case {
        const char* tz;
        bool running;
    };
    for (const Case c : {Case{"UTC0", true}, Case{"JST-9", false}}) {
        setenv("TZ", c.tz, 1);
        tzset();
        EXPECT_EQ(model->GetSalesPromotionStatus(), c.running) << c.tz;
    }
    if (zone)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_EQ(model->StartTime()->Month(), 6);
    EXPECT_EQ(model->EndTime()->Day(), 7);
}

}  // namespace
