// The developer scenes as the --dev-scene flag opens them, their buttons pressed through the UI
// camera's pointer path: the spin simulator writes its numbered report files in the working
// directory, the socket test screen verifies, enters a machine, opens the chat and spins against
// the local game server, its request buttons shut until a reply opened them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "DevSceneFlag.h"
#include "core/store/LocalStorageHelper.h"
#include "core/web/URLs.h"
#include "devtools/DevScenesFixture.h"
#include "devtools/DevSettings.h"
#include "devtools/FxTest.h"
#include "devtools/LocalPlayerGuard.h"
#include "devtools/ParticleTestCase.h"
#include "devtools/SlotSpinTest.h"
#include "devtools/SmallTests.h"
#include "platform/engine/GameObject.h"
#include "platform/store/LocalStore.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shop/IAP.h"
#include "social/GameAchievement.h"
#include "support/EngineTest.h"
#include "support/FramesUntil.h"
#include "support/LogCapture.h"

#include <algorithm>

namespace {
using DevScenes = DevScenesTesting::Fixture;

TEST_F(DevScenes, AnUnknownNameOpensNothingAndListsTheScenes) {
    std::string error;
    EXPECT_FALSE(App::OpenDevScene("Lobby", &error));
    EXPECT_NE(error.find("SlotSpinTest"), std::string::npos);
    EXPECT_FALSE(App::OpenDevScene("../Lobby", &error));
    const auto flags =
        App::ExtractDevSceneFlag({"--dev-scene", "SocketTest", "--dev-user-id", "42", "--headless"});
    EXPECT_EQ(flags.name, "SocketTest");
    EXPECT_EQ(flags.settings.testUserId, "42");
    EXPECT_EQ(flags.rest, std::vector<std::string>{"--headless"});
    EXPECT_FALSE(App::ExtractDevSceneFlag({"--dev-scene"}).error.empty());
}

TEST_F(DevScenes, SpinTestWritesANumberedReportPerRunAndShowsItsProgress) {
    Open("SlotSpinTest");
    auto* sim =
        Engine::GameObject::Find("UI Root/DebugGui/SlotSpinTest")->GetComponent<DevTools::SlotSpinTest>();
    ASSERT_NE(sim, nullptr);
    EXPECT_EQ(sim->spins, 1000000);
    sim->spins = 20000;
    sim->seed = 3;
    const int before = DevTools::SlotSpinTest::UserNum();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(Press("SpinTest"));
        EXPECT_TRUE(sim->Running() || !sim->LastFile().empty());
        ASSERT_TRUE(
            TestSupport::FramesUntil([&] { return !sim->Running(); }, 0.1, std::chrono::seconds(120)));
        Step();
        const std::string file = "PIRATE_user" + std::to_string(before + 2 * run);
        EXPECT_EQ(sim->LastFile(), file);
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_NE(LabelText().find("written: " + file), std::string::npos) << LabelText();
        EXPECT_NE(LabelText().find("SpinTest _LinePayout Win: "), std::string::npos);
    }
    // The second run started from zero: both files say the same of the same seed.
    std::ifstream a("PIRATE_user" + std::to_string(before + 2)),
        b("PIRATE_user" + std::to_string(before + 4));
    const std::string ta((std::istreambuf_iterator<char>(a)), {}),
        tb((std::istreambuf_iterator<char>(b)), {});
    EXPECT_EQ(ta, tb);
    EXPECT_TRUE(
        logs_.Contains("SpinTest user" + std::to_string(before + 2) + "MyCash: 5000000_totalBet: 150"));

    ASSERT_TRUE(Press("Test Result"));
    EXPECT_NE(sim->LastTestResult().find("PIRATE test result: total payout 820"), std::string::npos)
        << sim->LastTestResult();
    EXPECT_NE(LabelText().find("PIRATE test result"), std::string::npos);
}

// The names of the children of an object, in order.
std::vector<std::string> ChildNames(const char* path) {
    std::vector<std::string> names;
    if (const Engine::GameObject* o = Engine::GameObject::Find(path)) {
        for (int i = 0; i < o->childCount(); ++i)
            names.push_back(o->GetChild(i)->name());
    }
    return names;
}
int CountNamed(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST_F(DevScenes, FxTestPlaysItsStagesRemovesTheLastOnesAndFliesTheRose) {
    Open("FxTest");
    auto* fx = Engine::GameObject::Find("UI Root/DebugGui/FxTest")->GetComponent<DevTools::FxTest>();
    ASSERT_NE(fx, nullptr);
    ASSERT_TRUE(Press(DevTools::FxTest::kPlay));
    // The start at once, the middle after 0.4 s with the count-up label, the end after 0.8 s more.
    EXPECT_NE(fx->FxStart.get(), nullptr);
    EXPECT_EQ(fx->FxMiddle.get(), nullptr);
    Step(6);
    ASSERT_NE(fx->FxMiddle.get(), nullptr);
    EXPECT_EQ(CountNamed(ChildNames("UI Root/FxRoot"), "CountLabel"), 1);
    Step(10);
    ASSERT_NE(fx->FxEnd.get(), nullptr);
    EXPECT_FLOAT_EQ(fx->FxEnd.get()->transform().localPosition().x, 300);
    // With the start effect not aligned to the flight its position is a world one.
    EXPECT_FLOAT_EQ(fx->FxStart.get()->transform().position().x, -300);
    ASSERT_TRUE(Press(DevTools::FxTest::kRemove));
    Step();
    EXPECT_EQ(fx->FxStart.get(), nullptr);
    EXPECT_EQ(fx->FxMiddle.get(), nullptr);
    EXPECT_EQ(fx->FxEnd.get(), nullptr);

    // The red rose flies from the start anchor and leaves its end effect at the end anchor.
    const auto before = ChildNames("UI Root/FxRoot");
    ASSERT_TRUE(Press(DevTools::FxTest::kRedRose));
    ASSERT_EQ(fx->path.size(), 4u);
    EXPECT_FLOAT_EQ(fx->path.front().x, -380);
    EXPECT_FLOAT_EQ(fx->path.back().x, 380);
    Step(45);
    const auto after = ChildNames("UI Root/FxRoot");
    EXPECT_EQ(CountNamed(after, "CoinAperture"), CountNamed(before, "CoinAperture") + 1);
    ASSERT_TRUE(Press(DevTools::FxTest::kBlueRose));
    Step(20);
    EXPECT_EQ(CountNamed(ChildNames("UI Root/FxRoot"), "ExpShine"), CountNamed(after, "ExpShine") + 1);
}

TEST_F(DevScenes, ParticleTestPlacesParticlesShowsATipFliesTheStarAndCountsUp) {
    Open("ParticleTest");
    ASSERT_TRUE(Press(DevTools::ParticleTestCase::kParticleA));
    ASSERT_TRUE(Press(DevTools::ParticleTestCase::kParticleB));
    auto names = ChildNames("UI Root/FxRoot");
    ASSERT_EQ(CountNamed(names, "ExpShine"), 1);
    ASSERT_EQ(CountNamed(names, "CoinAperture"), 1);
    // Both at the one position, each with its own scale.
    const auto* a = Engine::GameObject::Find("UI Root/FxRoot/ExpShine");
    const auto* b = Engine::GameObject::Find("UI Root/FxRoot/CoinAperture");
    EXPECT_FLOAT_EQ(a->transform().position().x, 200);
    EXPECT_FLOAT_EQ(b->transform().position().x, 200);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 0.8f);

    ASSERT_TRUE(Press(DevTools::ParticleTestCase::kGameTip));
    EXPECT_NE(Engine::GameObject::Find("LabelGO"), nullptr) << "no toast";
    ASSERT_TRUE(Press(DevTools::ParticleTestCase::kFlyStar));
    Step(45);
    EXPECT_EQ(CountNamed(ChildNames("UI Root/FxRoot"), "ExpShine"), 2);
    ASSERT_TRUE(Press(DevTools::ParticleTestCase::kRollNumber));
    Step(45);
    const auto* label = Engine::GameObject::Find("UI Root/FxRoot/CountLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<UI::UILabel>()->text(), "88,888,888");
}

TEST_F(DevScenes, ClearVipPointsActsOnlyForALocalTestPlayer) {
    EXPECT_TRUE(DevTools::IsLoopbackAddress("http://127.0.0.1:3009"));
    EXPECT_TRUE(DevTools::IsLoopbackAddress("http://localhost:3009/api"));
    EXPECT_TRUE(DevTools::IsLoopbackAddress("http://[::1]:3009"));
    EXPECT_FALSE(DevTools::IsLoopbackAddress("https://game.example.com"));
    EXPECT_FALSE(DevTools::IsLoopbackAddress("http://127.0.0.1.example.com"));
    Open("ParticleTest");
    URLs::SetUrlPrefix("https://game.example.com");
    ASSERT_TRUE(Press(DevTools::ParticleTestCase::kClearVip));
    EXPECT_TRUE(logs_.Contains("Clear VIP PTS: refused for the server https://game.example.com"));
    EXPECT_FALSE(logs_.Contains("uploading 0 VIP points"));
    URLs::SetUrlPrefix("http://127.0.0.1:1");
    ASSERT_TRUE(Press(DevTools::ParticleTestCase::kClearVip));
    EXPECT_TRUE(logs_.Contains("Clear VIP PTS: uploading 0 VIP points"));
    URLs::SetUrlPrefix("");
}

TEST_F(DevScenes, SmallTestsFillTheSpriteInASecondAndSendTheAnalyticsEvents) {
    Open("SmallTests");
    auto* sprite = Engine::GameObject::Find("UI Root/FillBar")->GetComponent<UI::UISprite>();
    sprite->SetFillAmount(0);
    Step(5, 0.1);
    EXPECT_NEAR(sprite->fillAmount(), 0.5f, 0.01f);
    Step(6, 0.1);
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 1);
    EXPECT_TRUE(logs_.Contains("testFlurry: sent testEvent and testEventWithArg"));
}

// The achievement and store screens of the same scene, through their buttons: a report against
// the table read again, the completion pop-up over the info bar, the store's price list shown.
TEST_F(DevScenes, SmallTestsReportAchievementsAndShowTheStoresPrices) {
    LocalStorageHelper::SetRootDirectory(dataDir().string());
    // One achievement counted by type 7; the scene reports type 7 with value 1.
    LocalStorageHelper::UpdateConfToFile(
        "ach", R"({"ver":"1","a":{"1":{"slot":"","name":"Big","desc":"#","cid":"7","conds":"3,6,9",)"
               R"("coin":"1,2,3","free":"0,0,0"}}})");
    AppStore::Settings store;
    store.folder = (dataDir() / "store").string();
    AppStore::LocalStore::Instance().Configure(store);
    Open("SmallTests");
    IAP::getInstance()->Init();
    Step(2);

    // The player's progress as a login reply gives it: none yet.
    GameAchievement* ach = GameAchievement::Instance();
    const nlohmann::ordered_json none = nlohmann::ordered_json::array();
    ach->InitUserAchieves(&none);
    ASSERT_TRUE(Press(DevTools::GameAchievementTest::kAchTest));
    ASSERT_EQ(ach->AllAchItems().size(), 1u);
    ASSERT_TRUE(ach->UserAchieveList() && ach->UserAchieveList()->contains(1));
    EXPECT_EQ(ach->UserAchieveList()->at(1).numer, 1);
    ASSERT_TRUE(Press(DevTools::GameAchievementTest::kAchieveNotify));
    EXPECT_NE(Engine::GameObject::Find("UI Root/Bottom/MyInfo/AchieveNotifyPanel"), nullptr);
    // Clearing progress on a server elsewhere is refused.
    URLs::SetUrlPrefix("http://203.0.113.9:3009");
    ASSERT_TRUE(Press(DevTools::GameAchievementTest::kClearAch));
    EXPECT_TRUE(logs_.Contains("ClearAch: refused for the server http://203.0.113.9:3009"));
    URLs::SetUrlPrefix("");
    ASSERT_TRUE(Press(DevTools::GameAchievementTest::kAchTestSlot));

    ASSERT_TRUE(Press(DevTools::testPay::kItemList));
    Step(2);
    EXPECT_NE(LabelText().find("\"price\""), std::string::npos) << LabelText();
    AppStore::LocalStore::Instance().Configure({});
    LocalStorageHelper::SetRootDirectory("");
}

}  // namespace
