// The achievement board, the completion pop-up and the inbox in the lobby, against the local game
// server in this process: a star reached by play is claimed on the board and in the pop-up and
// paid once across a restart; changed progress goes up every 50 s of game time, a failed upload
// again later; inbox rewards and the gift-code message pay once across a restart and a second
// login. The board, the pop-up and the inbox are compared with their reference pictures.
#include <gtest/gtest.h>

#include "core/runtime/GameMessageType.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "lobby/LobbySceneCtrl.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/events/Messenger.h"
#include "platform/render/Collect.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"
#include "social/AchieveNotify.h"
#include "social/AchivementItemLogic.h"
#include "social/GameAchievement.h"
#include "social/GameAchievementUI.h"
#include "social/LobbySession.h"
#include "social/MessageCtrl.h"
#include "social/MessageItemLogic.h"
#include "social/MessageManager.h"
#include "social/RoadServer.h"
#include "support/EngineTest.h"
#include "support/FramesUntil.h"
#include "support/GoldenImage.h"
#include "support/LogCapture.h"
#include "support/OffscreenScreen.h"
#include "support/RefusingPort.h"

namespace {

constexpr std::int64_t kGiftCodeChips = 30000;

class SocialRoad : public SocialTest::LobbySession {
  protected:
    static void Report(std::int32_t type, std::int64_t value) {
        Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", type, value);
    }
    std::optional<SocialTest::StoredAchievement> Stored(std::int32_t id) { return server.Stored(uid, id); }
    AchivementItemLogic* Row(std::int32_t id) {
        Engine::GameObject* board = UI::UIRoot::Current()->gameObject()->FindChild("AchieveUI/Dlg/List/Grid");
        Engine::GameObject* row = board ? board->FindChild(std::to_string(id)) : nullptr;
        return row ? row->GetComponent<AchivementItemLogic>() : nullptr;
    }
};

// Big Winner (id 1): a big win each; the first star at 3 pays 3000 coins and one spin.
TEST_F(SocialRoad, AStarReachedByPlayIsClaimedOnTheBoardAndPaidOnce) {
    LoginAndEnterLobby();
    GameAchievement* ach = GameAchievement::Instance();
    for (int i = 0; i < 3; ++i)
        Report(7, 1);
    ASSERT_EQ(ach->UserAchieveList()->at(1).star, 1);
    Engine::GameObject* popup =
        UI::UIRoot::Current()->gameObject()->FindChild("xiaui/MyInfo/AchieveNotifyPanel");
    ASSERT_TRUE(popup);
    Step(20, 0.1);
    EXPECT_EQ(popup->GetComponentInChildren<AchieveNotify>()->shownStars(), 1);  // held at the star reached
    ExpectScreen("achievement_popup");
    // The upload: first after 10 s of game time.
    EXPECT_FALSE(Stored(1));
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return Stored(1).has_value(); }, 0.5));
    EXPECT_EQ(Stored(1)->value, 3);
    EXPECT_EQ(Stored(1)->star, 1);

    LobbySceneCtrl::Instance()->AchieveOnClick();
    Step(3, 1.0 / 60);
    ASSERT_TRUE(GameAchievementUI::IsShowing());
    EXPECT_EQ(GameAchievementUI::Instance()->rowCount(), 16);
    ASSERT_TRUE(Row(1));
    ExpectScreen("achievement_board");
    const std::int64_t chips = DataStoreAgent::Instance()->getUserChip();
    const int64_t credit = Paid();
    Row(1)->GetRewardBtnOnClick();
    Row(1)->GetRewardBtnOnClick();
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return DataStoreAgent::Instance()->getUserChip() > chips; }));
    Step(5);
    EXPECT_EQ(DataStoreAgent::Instance()->getUserChip(), chips + 3000);
    EXPECT_EQ(Paid(), credit + 3000);
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf("present_user_free_cnt"), 1);
    EXPECT_EQ(ach->UserAchieveList()->at(1).status, 1);

    Restart();
    ach = GameAchievement::Instance();
    EXPECT_EQ(ach->UserAchieveList()->at(1).status, 1);
    ach->ClaimStar(1, GameAchievement::ClaimFrom::Board);
    Step(20);
    EXPECT_EQ(Paid(), credit + 3000);
}

// Over a machine the completion pop-up sits on the bottom bar's player button, draws above the
// reel tiles and takes the tap on its claim button, which is paid once.
TEST_F(SocialRoad, OverAMachineThePopupDrawsAboveTheReelsAndItsClaimPaysOnce) {
    LoginAndEnterLobby();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("RuzavEzirud"));
    Step(3, 1.0 / 60);
    Report(8, 1);  // Mega Winner (id 2): one mega win reaches the first star
    Engine::GameObject* popup = Engine::GameObject::Find("RuzavEzirud/Bottom/MyInfo/AchieveNotifyPanel");
    ASSERT_TRUE(popup);
    Step(20, 0.1);
    Render::RenderList list;
    Render::Collect(list);
    const auto starts = [](const std::string& path, const std::string& prefix) {
        return path.compare(0, prefix.size(), prefix) == 0;
    };
    std::size_t lastTile = 0, firstPopup = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (starts(list[i].path, "RuzavEzirud/mainbg/gameMain/reels/")) lastTile = i;
        if (starts(list[i].path, "RuzavEzirud/Bottom/MyInfo/AchieveNotifyPanel/"))
            firstPopup = std::min(firstPopup, i);
    }
    ASSERT_GT(lastTile, 0u);
    ASSERT_LT(firstPopup, list.size());
    EXPECT_GT(firstPopup, lastTile) << list[firstPopup].path;

    Engine::GameObject* claim = popup->FindChild("Panel/btnClaim");
    ASSERT_TRUE(claim);
    const Engine::Vector2 at = claim->GetComponent<UI::UIWidget>()->worldRect().center();
    ASSERT_EQ(UI::UICamera::Raycast(at), claim);
    const int64_t credit = Paid();
    const std::int64_t chips = DataStoreAgent::Instance()->getUserChip();
    UI::UICamera::Tap(at);
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return DataStoreAgent::Instance()->getUserChip() > chips; }));
    Step(5);
    const std::int64_t reward = DataStoreAgent::Instance()->getUserChip() - chips;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(Paid(), credit + reward);
    GameAchievement::Instance()->ClaimStar(2, GameAchievement::ClaimFrom::Board);
    Step(20);
    EXPECT_EQ(Paid(), credit + reward);
}

TEST_F(SocialRoad, ThePopupClaimsOnceAndAFailedUploadGoesAgain) {
    LoginAndEnterLobby();
    GameAchievement* ach = GameAchievement::Instance();
    // The upload fails while the server cannot be reached: the items are sent again later.
    URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(TestSupport::RefusingPort()));
    Report(8, 1);  // Mega Winner (id 2): one mega win reaches the first star
    Step(12, 1.0);
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return ach->UserAchieveList()->at(2).isChanged; }, 0.05));
    URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(server.port()));
    EXPECT_FALSE(Stored(2));
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return Stored(2).has_value(); }, 1.0));
    EXPECT_EQ(Stored(2)->star, 1);

    Report(8, 4);  // five mega wins: the second star, with its pop-up
    AchieveNotify* notify = nullptr;
    Engine::GameObject* info = UI::UIRoot::Current()->gameObject()->FindChild("xiaui/MyInfo");
    for (int i = 0; i < info->transform().childCount(); ++i)
        if (auto* n = info->transform().GetChild(i)->gameObject().GetComponentInChildren<AchieveNotify>())
            notify = n;
    ASSERT_TRUE(notify);
    const int64_t credit = Paid();
    const std::int64_t chips = DataStoreAgent::Instance()->getUserChip();
    notify->OnClaimReward();
    notify->OnClaimReward();
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return DataStoreAgent::Instance()->getUserChip() > chips; }));
    Step(5);
    EXPECT_EQ(DataStoreAgent::Instance()->getUserChip(), chips + 20000);
    EXPECT_EQ(Paid(), credit + 20000);
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf("present_user_free_cnt").value_or(0), 0);
}

TEST_F(SocialRoad, InboxRewardsAndTheGiftCodeMessagePayOnce) {
    LoginAndEnterLobby();
    LobbySceneCtrl::Instance()->HandleMessageClick();
    Step(3, 1.0 / 60);
    ASSERT_TRUE(MessageCtrl::IsShowing());
    ExpectScreen("inbox");
    MessageCtrl::Instance()->Close();
    Step(2);
    const std::string cookie =
        "uid=" + DataStoreAgent::Instance()->Uid + "; skey=" + DataStoreAgent::Instance()->Skey;
    ASSERT_TRUE(server.RedeemGiftCode(cookie));
    Restart();  // the gift code's message now comes with the login
    LobbySceneCtrl::Instance()->HandleMessageClick();
    Step(3, 1.0 / 60);
    ASSERT_TRUE(MessageCtrl::IsShowing());
    const auto& rows = MessageCtrl::Instance()->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->claimShown());
    EXPECT_FALSE(rows[1]->claimShown());  // no reward
    const int64_t credit = Paid();
    const std::int64_t chips = DataStoreAgent::Instance()->getUserChip();
    rows[0]->ButtonClick();
    rows[2]->ButtonClick();
    TestSupport::FramesUntil(
        [&] { return DataStoreAgent::Instance()->getUserChip() == chips + 5000 + kGiftCodeChips; }, 0.1,
        std::chrono::seconds(10));
    ASSERT_EQ(DataStoreAgent::Instance()->getUserChip(), chips + 5000 + kGiftCodeChips);
    EXPECT_EQ(Paid(), credit + 5000 + kGiftCodeChips);
    EXPECT_EQ(DataStoreAgent::Instance()->GetUserExtraConfString("Gift_Message"), "done");
    const std::string claimed =
        DataStoreAgent::Instance()->GetUserExtraConfString("Claimed_IDs").value_or("");
    EXPECT_TRUE(claimed == "welcome1,giftcode" || claimed == "giftcode,welcome1") << claimed;
    MessageCtrl::Instance()->Close();

    // A forged message id is refused and pays nothing.
    MessageDataI forged;
    forged.msg_id = "welcome1";
    forged.data = R"({"c":900000})";
    bool refused = false;
    MessageManager::Instance()->ClaimServerMessage(forged, [&](MessageManager::ClaimResult r) {
        refused = r == MessageManager::ClaimResult::ClaimedBefore;
    });
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return refused; }));

    Restart();
    EXPECT_EQ(MessageManager::Instance()->_msgFromServer.size(), 1u);  // only the message without reward
    EXPECT_EQ(Paid(), credit + 5000 + kGiftCodeChips);
}

}  // namespace

// A rate request raised while the achievement board is open was not seen: the lobby marks it due.
TEST_F(SocialRoad, ARateRequestOverTheOpenBoardIsDueAgain) {
    LoginAndEnterLobby();
    Zeph::Net::StarmoorCasinoSDK::_isRatePopup = false;
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_ON_RATE_DLG_POPUP);
    EXPECT_FALSE(Zeph::Net::StarmoorCasinoSDK::_isRatePopup);
    LobbySceneCtrl::Instance()->AchieveOnClick();
    Step(3, 1.0 / 60);
    ASSERT_TRUE(GameAchievementUI::IsShowing());
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_ON_RATE_DLG_POPUP);
    EXPECT_TRUE(Zeph::Net::StarmoorCasinoSDK::_isRatePopup);
    Zeph::Net::StarmoorCasinoSDK::_isRatePopup = false;
}
