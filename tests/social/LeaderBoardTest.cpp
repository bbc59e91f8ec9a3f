// The ranking dialog against the local game server: the lists come from the server's player
// store with the player's own rank, are kept and shown first on the next opening, and bad entries show as
// "none" while the others stand. The dialog is compared with its reference picture.
#include <gtest/gtest.h>

#include "core/store/LocalStorageHelper.h"
#include "lobby/LobbySceneCtrl.h"
#include "platform/ui/UILabel.h"
#include "social/LeaderBoardUI.h"
#include "social/LobbySession.h"

namespace {

class LeaderBoard : public SocialTest::LobbySession {
  protected:
    LeaderBoardUI* Open() {
        LobbySceneCtrl::Instance()->LeaderBoardOnClick();
        Step(1);
        return LeaderBoardUI::Inst();
    }
    static std::string Text(const std::string& path) {
        Engine::GameObject* o = UI::UIRoot::Current()->gameObject()->FindChild("boardUI/" + path);
        auto* label = o ? o->GetComponent<UI::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    static bool Shown(const std::string& path) {
        Engine::GameObject* o = UI::UIRoot::Current()->gameObject()->FindChild("boardUI/" + path);
        return o && o->activeInHierarchy();
    }
    static std::string Row(int rank, const char* part) {
        return Text("items/" + std::to_string(rank) + "/" + part);
    }
    bool Loaded() { return !Shown("loading"); }
};

TEST_F(LeaderBoard, EachListComesFromTheServerWithTheOwnRank) {
    // Two players made earlier rank above this one on VIP points (none each, lower ids) and on
    // last week's winnings (the same, lower ids).
    for (const char* device : {"phone-2", "phone-3", "phone-1"}) {
        const auto player = server.Login(device);
        ASSERT_TRUE(player);
        const std::string uid = player->cookies.at("uid"), skey = player->cookies.at("skey");
        const std::string cookie = "uid=" + uid + "; skey=" + skey;
        if (std::string(device) != "phone-1") {
            ASSERT_EQ(server.Post("/api/user/setprofile", cookie, std::string("userName=") + device).first,
                      200);
        }
        ASSERT_TRUE(server.Spin(uid, skey, "s1", 1, 10));
    }
    server.StartNextWeek();
    LoginAndEnterLobby();
    LeaderBoardUI* board = Open();
    ASSERT_TRUE(board);
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return Loaded(); }));
    EXPECT_EQ(Text("heads/colTitle"), "VIP Points");
    EXPECT_EQ(Row(4, "name"), "none");
    EXPECT_GT(board->myRanking, 0);
    EXPECT_EQ(Text("me/rank"), std::to_string(board->myRanking));
    EXPECT_TRUE(LocalStorageHelper::GetConf("VIP_POINTS_RANK"));

    board->SelectTab(LeaderBoardStatus::LastWeek);
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return Loaded(); }));
    EXPECT_EQ(Text("heads/colTitle"), "Coins");
    ASSERT_GT(board->myRanking, 0);
    EXPECT_EQ(Text("me/reward"), std::to_string(LeaderBoardUI::_weeklyRewards[board->myRanking - 1]));
    EXPECT_EQ(board->myRanking, 3);
    EXPECT_EQ(Row(1, "name"), "phone-2");
    EXPECT_EQ(Row(1, "coins"), "900");      // what the week's spin won, not the balance
    for (int rank = 1; rank <= 10; ++rank)  // every reward shows, also beside empty rows
        EXPECT_EQ(Row(rank, "reward"), std::to_string(LeaderBoardUI::_weeklyRewards[rank - 1]));
    ExpectScreen("leader_board");

    // Today: a player without wins today has no entry and no reward; the device's count shows.
    LocalStorageHelper::UpdateMiscIntConf("DAILY_WIN", 12345);
    board->SelectTab(LeaderBoardStatus::TODAY);
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return Loaded(); }));
    EXPECT_EQ(Text("me/rank"), "-");
    EXPECT_EQ(Text("me/coins"), "12,345");
    EXPECT_FALSE(Shown("me/reward"));
}

TEST_F(LeaderBoard, AStoredListShowsAtOnceAndABadEntryReadsNone) {
    LoginAndEnterLobby();
    const std::string me = DataStoreAgent::Instance()->shortID;
    LocalStorageHelper::UpdateConf("MONTHLY_RANK", R"({"items":[{"fbName":"Ann","chips":"lots"},5,)"
                                                   R"({"fbName":"Big","chips":3000000000,"shortId":"x"},)"
                                                   R"({"fbName":"Me","chips":7,"shortId":")" +
                                                       me + R"("}]})");
    LeaderBoardUI* board = Open();
    ASSERT_TRUE(board);
    board->SelectTab(LeaderBoardStatus::COINS);  // shown from the store before the server answers
    EXPECT_EQ(Row(1, "name"), "none");
    EXPECT_EQ(Row(2, "name"), "none");
    EXPECT_EQ(Row(3, "coins"), "3,000,000,000");
    EXPECT_EQ(Row(4, "name"), "Me");
    EXPECT_EQ(Text("me/rank"), "4");
    EXPECT_FALSE(Shown("me/reward"));
    EXPECT_FALSE(Shown("items/1/reward"));

    // A list without items: ten empty rows, logged.
    LocalStorageHelper::UpdateConf("WEEKLY_RANK", R"({"items":{}})");
    board->SelectTab(LeaderBoardStatus::LastWeek);
    EXPECT_EQ(Row(1, "name"), "none");
    EXPECT_TRUE(logs.Contains("ranking without a list of items"));
}

}  // namespace
