// The VIP dialog as the player reaches it: the lobby's VIP button through the pointer, filled
// from the local server's VIP table, its buttons, and what it shows at the ends of the table.
#include <gtest/gtest.h>

#include "ShopLinks.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/UserData.h"
#include "core/util/DeviceClock.h"
#include "core/web/URLs.h"
#include "devserver/FixedSpinner.h"
#include "devserver/HttpApi.h"
#include "devserver/Server.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/host/Keyboard.h"
#include "platform/render/Collect.h"
#include "platform/render/RenderList.h"
#include "platform/store/LocalStore.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "shop/ShopCtrl.h"
#include "shop/VIPDialogUI.h"
#include "shop/VipLogic.h"
#include "support/EngineTest.h"
#include "support/FramesUntil.h"
#include "support/GoldenImage.h"
#include "support/OffscreenScreen.h"

namespace {

class OfferScreens : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        DeviceClock::SetSourceForTesting(
            [] { return DeviceClock::TimePoint(std::chrono::seconds(1798527600)); });
        Devserver::Settings settings;
        settings.httpPort = 0;
        settings.socketPort = 0;
        settings.dbPath = (dataDir() / "players.db").string();
        settings.staticDir = dataDir().string();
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
        Events::Messenger::Cleanup();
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

}  // namespace
