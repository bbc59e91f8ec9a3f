// The lobby's reward pop-ups as a player opens them (taps on the lobby's buttons, the back key,
// the entry sequence), wired with the app's reward hooks, checked in what the frame draws.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string_view>

#include "RewardLinks.h"
#include "core/runtime/ClientLinks.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/util/DeviceClock.h"
#include "core/web/URLs.h"
#include "lobby/LobbyComponents.h"
#include "lobby/MachineEntry.h"
#include "lobby/rewards/LobbyRewards.h"  // every reward class the lobby scene names
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/VipWelcome.h"
#include "lobby/rewards/VipWelcomeRules.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/render/Collect.h"
#include "platform/render/RenderList.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "slotmath/data/GameManager.h"
#include "support/EngineTest.h"
#include "support/RefusingPort.h"

namespace {

constexpr std::int64_t kNow = 1'800'000'000;  // 2027-01-15 08:00 UTC on the device clock

class RecordingEntry final : public IMachineEntry {
  public:
    std::vector<std::string> entered;
    bool EnterMachine(const std::string& id) override {
        entered.push_back(id);
        return true;
    }
};

class LobbyPopups : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        DeviceClock::SetSourceForTesting([] { return DeviceClock::TimePoint(std::chrono::seconds(kNow)); });
        // The pop-ups' requests go to a port that refuses them.
        URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(TestSupport::RefusingPort()));
        ClientLinks::Wire({nullptr, nullptr, nullptr});
        MachineEntry::Wire(entry_);
        App::WireRewardHooks();
        StoreKeys::isNotShowPromo = false;
        StoreKeys::isVipPrivPopup = false;
        Zeph::Net::StarmoorCasinoSDK::_isRatePopup = false;
    }
    void TearDown() override {
        RewardHooks::Get() = {};
        Zeph::Net::StarmoorCasinoSDK::_isRatePopup = false;
        EngineTest::TearDown();
        URLs::SetUrlPrefix("");
        DeviceClock::SetSourceForTesting({});
        LocalStorageHelper::SetRootDirectory("");
    }
    // Stores the lobby and a player, then `player` may add to the record, then the lobby loads.
    void LoadLobby(std::vector<LobbyItemData> items = {},
                   const std::function<void(DataStoreAgent&)>& player = {}) {
        DataStoreAgent* agent = DataStoreAgent::Instance();
        ASSERT_TRUE(agent);
        Zeph::Data::GameManager::Instance();
        LobbyData lobby;
        lobby.freeChipsConf.intervalMin = 60;
        lobby.items = std::move(items);
        agent->UpdateLobbyData(lobby);
        UserData user;
        user.id = "u1";
        user.chips = 5000;
        user.lastClaimFreeTime = DateTime::FromUnixSeconds(kNow);
        agent->UpdateUserData(user);
        if (player) player(*agent);
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
        Step(2, 0.05);
        ASSERT_TRUE(LobbySceneCtrl::Instance());
    }
    static Engine::GameObject* Find(const std::string& path) {
        UI::UIRoot* root = UI::UIRoot::Current();
        return root ? root->gameObject()->FindChild(path) : nullptr;
    }
    // Whether this frame draws anything of the object at `path` (under the UI root) or below it.
    static bool Drawn(std::string_view path) {
        Render::RenderList list;
        Render::Collect(list);
        const std::string prefix = "UI Root/" + std::string(path);
        for (const Render::Command& c : list)
            if (c.path == prefix || c.path.rfind(prefix + "/", 0) == 0) return true;
        return false;
    }
    // A tap on the middle of the object at `path`, as the pointer gives it, then a frame.
    static void Tap(const std::string& path) {
        Engine::GameObject* target = Find(path);
        ASSERT_TRUE(target) << path;
        const Engine::Vector3 at = target->transform().position();
        UI::UICamera::Tap({at.x, at.y});
        Step(1, 0.05);
    }
    std::shared_ptr<RecordingEntry> entry_ = std::make_shared<RecordingEntry>();
};

TEST_F(LobbyPopups, CollectTileOpensTheOnlineBonusAndItsCloseButtonHidesIt) {
    LoadLobby();
    EXPECT_FALSE(Drawn("freeBonusOnline"));
    Tap("topUI/btnCollection");
    EXPECT_TRUE(Drawn("freeBonusOnline"));
    EXPECT_TRUE(Drawn("freeBonusOnline/BtnClaim"));
    Tap("freeBonusOnline/btnClose");
    EXPECT_FALSE(Drawn("freeBonusOnline"));
    // The panel's event shows and hides it too.
    Events::Messenger::Broadcast<bool>("FreeBonusOnline", true);
    EXPECT_TRUE(Drawn("freeBonusOnline"));
}

TEST_F(LobbyPopups, MenuButtonsOpenTheFeedbackFormTheTournamentsAndTheWheel) {
    LoadLobby();
    EXPECT_FALSE(Drawn("FeedbackUI"));
    Tap("bottomUI/btnFeedback");
    EXPECT_TRUE(Drawn("FeedbackUI"));
    Tap("FeedbackUI/btnClose");
    Step(1, 0.05);
    EXPECT_FALSE(Drawn("FeedbackUI"));

    // The tournament view takes the tile view's place; its close button gives the tiles back.
    EXPECT_TRUE(Drawn("bottomUI/btnTourament"));
    Tap("bottomUI/btnTourament");
    EXPECT_TRUE(Drawn("tournamentUI"));
    EXPECT_FALSE(Find("menuView")->activeSelf());
    EXPECT_FALSE(Drawn("bottomUI/btnTourament"));
    Tap("tournamentUI/btnClose");
    Step(10, 0.05);
    EXPECT_FALSE(Drawn("tournamentUI"));
    EXPECT_TRUE(Find("menuView")->activeSelf());
    EXPECT_TRUE(Drawn("bottomUI/btnTourament"));

    Tap("bottomUI/btnWheel");
    Step(3, 0.05);
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), "WheelGame");
}

TEST_F(LobbyPopups, BackKeyAsksBeforeLeavingAndNoKeepsTheLobby) {
    LoadLobby();
    EXPECT_FALSE(Drawn("exitDlg"));
    Engine::Input::QueueKey(Engine::KeyCode::Escape);
    Step(1, 0.05);
    EXPECT_TRUE(Drawn("exitDlg/yes"));
    Tap("exitDlg/no");
    EXPECT_FALSE(Drawn("exitDlg"));
    EXPECT_EQ(Engine::SceneManager::activeSceneName(), "Lobby");
}

TEST_F(LobbyPopups, EntryShowsTheVipWelcomeAfterAMomentAndTheDueRateRequest) {
    // A VIP player last settled yesterday; a rate request is due.
    RewardHooks::Get().vipLevel = [] { return 1; };
    Zeph::Net::StarmoorCasinoSDK::_isRatePopup = true;
    LoadLobby({}, [](DataStoreAgent& agent) {
        const DateTime yesterday = DateTime::FromUnixSeconds(kNow - 86400);
        agent.SetUserExtraConf(VipWelcome::VIP_DATA_DATE, VipMonthly::DateCode(yesterday));
    });
    Step(8, 0.05);  // 0.5 s after the start
    EXPECT_FALSE(Drawn(VipWelcome::kObjectName));
    Step(8, 0.05);  // 0.9 s
    EXPECT_TRUE(Drawn(VipWelcome::kObjectName));
    Step(36, 0.05);  // 2.7 s
    EXPECT_FALSE(Drawn("5xing"));
    Step(8, 0.05);  // 3.1 s
    EXPECT_TRUE(Drawn("5xing"));
    // Once per run: the next visit of the lobby shows neither again.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(80, 0.05);
    EXPECT_FALSE(Drawn(VipWelcome::kObjectName));
    EXPECT_FALSE(Drawn("5xing"));
}

TEST_F(LobbyPopups, JackpotTileOpensTheChooserWhoseBetEntersTheMachine) {
    LobbyItemData item;
    item.type = LobbyItemType::Slot;
    item.gameId = "s1";  // built in: no download first
    item.unlockLevel = 0;
    item.sceneVersion = 1;
    item.jackpotPool = 250000;
    LoadLobby({item});
    Engine::GameObject* bg = Find("menuView/grid/s1/BGSprite");
    ASSERT_TRUE(bg);
    ASSERT_EQ(bg->GetComponent<LobbyItemSlot>()->OnClickIcon(), LobbyItemSlot::Tap::Jackpot);
    Step(1, 0.05);
    EXPECT_TRUE(Drawn("JackpotUI"));
    EXPECT_TRUE(entry_->entered.empty());
    Tap("JackpotUI/bet1");
    EXPECT_EQ(entry_->entered, std::vector<std::string>{"s1"});
}

}  // namespace
