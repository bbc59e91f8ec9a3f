// The friends dialog against the local game server and the local Facebook client: opened from
// the settings dialog, it lists the invitable friends of the friends file two to a row with the
// pictures the server hands out; invitations to one friend and to all pay 500 coins a friend while
// the day's quota lasts; replies that cannot be believed leave the dialog as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/facades/FBUtil.h"
#include "core/facades/ZephSocialKitFacebook.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "lobby/LobbySceneCtrl.h"
#include "platform/engine/Resources.h"
#include "platform/events/Messenger.h"
#include "platform/social/FacebookClient.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIWidget.h"
#include "social/FacebookOpenGraph.h"
#include "social/FriendsItemUI.h"
#include "social/FriendsUI.h"
#include "social/LobbySession.h"

namespace {

using Engine::Log::Channel;
namespace fs = std::filesystem;

constexpr const char* kToken = "secret-token-friends";

class FriendsDialog : public SocialTest::LobbySession {
  protected:
    void SetUp() override {
        LobbySession::SetUp();
        FacebookOpenGraph::Reset();
        // The server hands out the friends' pictures that the build drew.
        const fs::path faces = fs::path(server.StaticDir()) / "face";
        fs::create_directories(faces);
        for (const auto& file :
             fs::directory_iterator(fs::path(MARZELLE_GENERATED_DATA_DIR) / "server" / "face"))
            fs::copy_file(file.path(), faces / file.path().filename(), fs::copy_options::overwrite_existing);
        LoginAndEnterLobby();
        settings.userId = "fb-me";
        settings.userName = "Me Myself";
        settings.accessToken = kToken;
        const auto text = Engine::Resources::LoadText("Social/friends");
        ASSERT_TRUE(text);
        ASSERT_TRUE(settings.ReadFriends(*text));
        settings.pictureBase = "http://127.0.0.1:" + std::to_string(server.port()) + "/static/face/";
        LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_INVITE_TIMES, 20);
        achievement_ = Events::Messenger::AddListener<std::int32_t, std::int64_t>(
            ZephSocialKitFacebook::kAchievementEvent, [this](std::int32_t kind, std::int64_t n) {
                if (kind == 0) invited.push_back(n);
            });
    }
    void TearDown() override {
        Events::Messenger::RemoveListener(ZephSocialKitFacebook::kAchievementEvent, achievement_);
        Social::FacebookClient::Instance().Configure({});
        FacebookOpenGraph::Reset();
        LobbySession::TearDown();
    }
    Social::FacebookClient& Client() { return Social::FacebookClient::Instance(); }
    void UseFacebook() {
        Client().Configure(settings);
        ZephSocialKitFacebook::Inst()->Init(nullptr);
        Step(1);
    }
    static Engine::GameObject* Find(const std::string& path) {
        return UI::UIRoot::Current()->gameObject()->FindChild(path);
    }
    // A tap at the middle of the widget, through the pointer path.
    void Tap(const std::string& path) {
        Engine::GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        UI::UICamera::Tap(o->GetComponent<UI::UIWidget>()->worldRect().center());
        Step(1);
    }
    // The lobby's menu, then its friends button.
    void Open() {
        LobbySceneCtrl::Instance()->SettingOnClick();
        Step(1);
        Tap("settingUI/MessageBox/btnFriends");
        Step(1);
    }
    void CloseDialog() {
        Tap("friendsUI/btnClose");
        ASSERT_TRUE(TestSupport::FramesUntil([] { return Find("friendsUI") == nullptr; }));
    }
    static std::vector<FriendsItemUI*> Rows() {
        std::vector<FriendsItemUI*> out;
        if (FriendsUI* dialog = FriendsUI::IsShowing() ? FriendsUI::Inst() : nullptr)
            for (const auto& row : dialog->rows())
                if (row) out.push_back(row.get());
        return out;
    }
    static bool PicturesShown() {
        const auto rows = Rows();
        return !rows.empty() && std::all_of(rows.begin(), rows.end(), [](FriendsItemUI* row) {
            return row->gameObject()->FindChild("head")->GetComponent<UI::UITexture>()->textureBytes() !=
                   nullptr;
        });
    }
    static bool Loading() {
        Engine::GameObject* loading = Find("friendsUI/loading");
        return loading && loading->activeInHierarchy();
    }
    static std::int64_t Chips() { return DataStoreAgent::Instance()->getUserChip(); }
    static std::int32_t Quota() {
        return LocalStorageHelper::GetMiscIntConf(StoreKeys::MISC_KEY_INVITE_TIMES).value_or(-1);
    }
    int FriendQueries() {
        return static_cast<int>(std::count(Client().queries().begin(), Client().queries().end(),
                                           std::string(FacebookOpenGraph::strInvitableFriendsQuery)));
    }

    Social::FacebookStandInSettings settings;
    std::vector<std::int64_t> invited;
    Events::ListenerId achievement_{};
};

TEST_F(FriendsDialog, ListsTheInvitableFriendsTwoToARowWithTheirPictures) {
    UseFacebook();
    Open();
    ASSERT_TRUE(FriendsUI::IsShowing());
    ASSERT_TRUE(TestSupport::FramesUntil([] { return PicturesShown(); }));
    EXPECT_FALSE(Loading());
    const auto rows = Rows();
    // The two friends who play already are not invitable.
    ASSERT_EQ(rows.size(), 6u);
    const std::vector<std::pair<float, float>> at = {
        {-220, 0}, {220, 0}, {-220, -105}, {220, -105}, {-220, -210}};
    for (std::size_t i = 0; i < at.size(); ++i) {
        const auto p = rows[i]->gameObject()->transform().localPosition();
        EXPECT_EQ(std::make_pair(p.x, p.y), at[i]) << i;
        EXPECT_EQ(rows[i]->gameObject()->name(), std::to_string(i));
        EXPECT_TRUE(rows[i]->inviteShown());
    }
    EXPECT_EQ(rows[0]->name(), "Ava Brooks");
    EXPECT_EQ(FacebookOpenGraph::Inst().invitFriendIds,
              (std::vector<std::string>{"fb-1001", "fb-1002", "fb-1003", "fb-1004", "fb-1005", "fb-1007"}));
    ExpectScreen("friends_dialog");

    // A second opening lists from what the first kept: no query, pictures from the cache even
    // when the server no longer has them.
    CloseDialog();
    fs::remove_all(fs::path(server.StaticDir()) / "face");
    Open();
    EXPECT_TRUE(PicturesShown());
    EXPECT_EQ(FriendQueries(), 1);
    EXPECT_EQ(FacebookOpenGraph::Inst().invitFriendIds.size(), 6u);  // listed again, not added twice
    EXPECT_FALSE(logs.Contains(kToken));
}

TEST_F(FriendsDialog, InvitationsOneByOneAndToAllPayUnderTheDailyQuota) {
    LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_INVITE_TIMES, 3);
    UseFacebook();
    Open();
    ASSERT_TRUE(TestSupport::FramesUntil([] { return Rows().size() == 6; }));
    const std::int64_t start = Chips();
    const std::int64_t unclaimed = server.Unclaimed(uid);

    Tap("friendsUI/list/viewRoot/0/btnInvite");
    ASSERT_EQ(Client().appRequests().size(), 1u);
    EXPECT_EQ(Client().appRequests()[0].to, std::vector<std::string>{"fb-1001"});
    EXPECT_EQ(Client().appRequests()[0].maxRecipients, 1);
    EXPECT_EQ(Client().appRequests()[0].message, FacebookOpenGraph::INVITE_CONTENT);
    // What the server granted is credited once it answers.
    EXPECT_TRUE(TestSupport::FramesUntil([&] { return Chips() == start + 500; }));
    EXPECT_EQ(Quota(), 2);
    EXPECT_TRUE(FacebookOpenGraph::IsExcludedName("Ava Brooks"));
    EXPECT_TRUE(Rows()[0]->inviteShown());  // until the friends are listed again

    Tap("friendsUI/list/viewRoot/1/btnInvite");
    EXPECT_TRUE(TestSupport::FramesUntil([&] { return Chips() == start + 1000; }));
    EXPECT_EQ(Quota(), 1);

    // All six: one more is paid (the two invited before are paid for today), all count for the
    // achievement.
    Tap("friendsUI/btnInviteAll");
    ASSERT_EQ(Client().appRequests().size(), 3u);
    EXPECT_EQ(Client().appRequests()[2].to.size(), 6u);
    EXPECT_TRUE(TestSupport::FramesUntil([&] { return Chips() == start + 1500; }));
    EXPECT_TRUE(TestSupport::FramesUntil([] { return Quota() == 0; }));
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf(StoreKeys::MISC_KEY_INVITE_ALL), 1);
    EXPECT_EQ(invited, (std::vector<std::int64_t>{1, 1, 6}));

    // The quota spent: a sent invitation pays nothing and reports nothing.
    Tap("friendsUI/list/viewRoot/2/btnInvite");
    EXPECT_EQ(Client().appRequests().size(), 4u);
    EXPECT_EQ(Chips(), start + 1500);
    EXPECT_EQ(invited.size(), 3u);
    // The server's balance is the one shown once the change log carried the grants, and nothing
    // is left granted beyond them.
    EXPECT_EQ(Paid(), start + 1500);
    EXPECT_EQ(server.Unclaimed(uid), unclaimed);

    // Opened again: invite-all is off and no row offers an invitation.
    CloseDialog();
    Open();
    ASSERT_EQ(Rows().size(), 6u);
    EXPECT_FALSE(Find("friendsUI/btnInviteAll")->GetComponent<UI::UIButton>()->isEnabled());
    for (FriendsItemUI* row : Rows())
        EXPECT_FALSE(row->inviteShown()) << row->name();
    Tap("friendsUI/btnInviteAll");
    EXPECT_EQ(Client().appRequests().size(), 4u);
    EXPECT_FALSE(logs.Contains(kToken));
}

TEST_F(FriendsDialog, AFriendInvitedAloneLosesTheButtonWhenListedAgain) {
    UseFacebook();
    Open();
    ASSERT_TRUE(TestSupport::FramesUntil([] { return Rows().size() == 6; }));
    Tap("friendsUI/list/viewRoot/3/btnInvite");
    CloseDialog();
    Open();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 6u);
    for (FriendsItemUI* row : rows)
        EXPECT_EQ(row->inviteShown(), row->name() != "Liam Chen") << row->name();
}

// The most friends a reply may hold: the rows below the dialog's clip come into view by a drag.
TEST_F(FriendsDialog, ALongListScrollsByDragToItsLastFriend) {
    std::string file = R"({"friends":[)";
    for (int i = 0; i < 50; ++i)
        file += std::string(i ? "," : "") + R"({"id":"f)" + std::to_string(i) + R"(","name":"Friend )" +
                std::to_string(i) + R"("})";
    ASSERT_TRUE(settings.ReadFriends(file + "]}"));
    UseFacebook();
    Open();
    ASSERT_TRUE(TestSupport::FramesUntil([] { return Rows().size() == 50; }));
    const auto center = [](Engine::GameObject* o) {
        return o->GetComponent<UI::UIWidget>()->worldRect().center();
    };
    Engine::GameObject* last = Find("friendsUI/list/viewRoot/49/btnInvite");
    ASSERT_NE(last, nullptr);
    EXPECT_NE(UI::UICamera::Raycast(center(last)), last);  // below the clip
    const Engine::Vector2 from = center(Find("friendsUI/list/viewRoot/0"));
    UI::UICamera::Press(from);
    for (int y = 1; y <= 300; ++y) {
        UI::UICamera::Move({from.x, from.y + 10.0f * static_cast<float>(y)});
        Step(1, 1.0 / 30);
    }
    UI::UICamera::Release({from.x, from.y + 3000});
    Step(30, 1.0 / 30);
    EXPECT_EQ(UI::UICamera::Raycast(center(last)), last);
    EXPECT_TRUE(Client().appRequests().empty());  // a drag is no tap
}

// A picture that is missing or is no picture leaves its row without one, logged, and is not kept.
TEST_F(FriendsDialog, ABadPictureLeavesItsRowWithoutOne) {
    {
        std::ofstream bad(fs::path(server.StaticDir()) / "face" / "bad.png");
        bad << "not a picture";
    }
    ASSERT_TRUE(settings.ReadFriends(R"({"friends":[{"id":"1","name":"Good","picture":"friend_1.png"},)"
                                     R"({"id":"2","name":"Bad","picture":"bad.png"},)"
                                     R"({"id":"3","name":"Gone","picture":"gone.png"}]})"));
    UseFacebook();
    Open();
    const auto failures = [&] {
        const auto lines = logs.Lines();
        return std::count_if(lines.begin(), lines.end(), [](const auto& l) {
            return l.channel == Channel::Error && l.text.find("GetFriendPic  failed") != std::string::npos;
        });
    };
    ASSERT_TRUE(TestSupport::FramesUntil(
        [&] { return failures() == 2 && FacebookOpenGraph::Inst().invitableUserHead.count("Good") == 1; }));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    const auto picture = [](FriendsItemUI* row) {
        return row->gameObject()->FindChild("head")->GetComponent<UI::UITexture>()->textureBytes() != nullptr;
    };
    EXPECT_TRUE(picture(rows[0]));
    EXPECT_FALSE(picture(rows[1]));
    EXPECT_FALSE(picture(rows[2]));
    EXPECT_EQ(FacebookOpenGraph::Inst().invitableUserHead.size(), 1u);
}

TEST_F(FriendsDialog, AFailedOrCancelledInvitationPaysNothing) {
    for (const auto outcome : {Social::Outcome::Fail, Social::Outcome::Cancel}) {
        settings.appRequest = outcome;
        UseFacebook();
        Open();
        ASSERT_TRUE(TestSupport::FramesUntil([] { return Rows().size() == 6; }));
        const std::int64_t start = Chips();
        Tap("friendsUI/list/viewRoot/0/btnInvite");
        Tap("friendsUI/btnInviteAll");
        EXPECT_EQ(Client().appRequests().size(), 2u);
        EXPECT_EQ(Chips(), start);
        EXPECT_EQ(Quota(), 20);
        EXPECT_FALSE(LocalStorageHelper::GetMiscIntConf(StoreKeys::MISC_KEY_INVITE_ALL));
        EXPECT_TRUE(invited.empty());
        EXPECT_TRUE(Rows()[0]->inviteShown());
        EXPECT_FALSE(FacebookOpenGraph::IsExcludedName("Ava Brooks"));
        CloseDialog();
    }
}

// Replies of the Facebook client that cannot be believed: each leaves the dialog loading, with
// no row, and an error in the log; the next opening asks again.
TEST_F(FriendsDialog, BadFriendsRepliesLeaveTheDialogAsItWas) {
    std::string many = R"({"invitable_friends":{"data":[)";
    for (int i = 0; i < 51; ++i)
        many += std::string(i ? "," : "") + R"({"id":"f)" + std::to_string(i) + R"(","name":"F )" +
                std::to_string(i) + R"("})";
    many += "]}}";
    const struct {
        const char* what;
        std::string reply;
    } cases[] = {
        {"not JSON", "<html>"},
        {"a list", "[]"},
        {"no section", R"({"data":[]})"},
        {"section of another type", R"({"invitable_friends":{"data":{"id":"1"}}})"},
        {"empty list", R"({"invitable_friends":{"data":[]}})"},
        {"entries without id or name",
         R"({"invitable_friends":{"data":[{"name":"A"},{"id":"2"},{"id":3,"name":"C"},7]}})"},
        {"more than asked for", many},
    };
    UseFacebook();
    for (const auto& c : cases) {
        settings.graphReplies[FacebookOpenGraph::strInvitableFriendsQuery] = c.reply;
        Client().Configure(settings);
        ZephSocialKitFacebook::Inst()->Init(nullptr);
        logs.Clear();
        Open();
        Step(2);
        EXPECT_TRUE(Loading()) << c.what;
        EXPECT_TRUE(Rows().empty()) << c.what;
        EXPECT_TRUE(logs.Contains(Channel::Error, "friends reply")) << c.what;
        Tap("friendsUI/btnInviteAll");  // nothing listed: nothing sent
        EXPECT_TRUE(Client().appRequests().empty()) << c.what;
        CloseDialog();
    }
    // A failed query alike; then the friends file's answer is listed.
    settings.graphReplies.clear();
    settings.friendsQuery = Social::Outcome::Fail;
    UseFacebook();
    Open();
    EXPECT_TRUE(Loading());
    CloseDialog();
    settings.friendsQuery = Social::Outcome::Succeed;
    UseFacebook();
    Open();
    EXPECT_TRUE(TestSupport::FramesUntil([] { return Rows().size() == 6; }));
    EXPECT_FALSE(Loading());
}

TEST_F(FriendsDialog, AnInvitationResultNamingOthersPaysOnlyForThoseInvited) {
    UseFacebook();
    Open();
    ASSERT_TRUE(TestSupport::FramesUntil([] { return Rows().size() == 6; }));
    const std::int64_t start = Chips();
    // A result that claims recipients nobody invited.
    FacebookOpenGraph::InviteFriendsRewards("Ava Brooks", R"({"request":"r","to":["fb-1001","x-1","x-2"]})",
                                            &FacebookOpenGraph::Inst().invitFriendIds);
    EXPECT_TRUE(TestSupport::FramesUntil([&] { return Chips() == start + 500; }));
    EXPECT_EQ(Quota(), 19);
    EXPECT_EQ(invited, std::vector<std::int64_t>{1});
    EXPECT_TRUE(logs.Contains(Channel::Error, "2 recipients that were not invited"));
}

TEST(FacebookReplies, FriendsPicturesAndNamesAreReadFromTheirSections) {
    const auto friends = FBUtil::DeserializeJSONFriends(
        R"({"invitable_friends":{"data":[3,{"id":"1","name":"A","picture":{"data":{"url":"u"}}},)"
        R"({"id":"2","picture":"p"}]},"friends":{"data":[{"name":"G"},"x"]}})");
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_EQ(friends[0], (ZephSocialKitPlayerProfile{"1", "A", "u"}));
    EXPECT_EQ(friends[1], (ZephSocialKitPlayerProfile{"2", "", ""}));
    EXPECT_EQ(friends[2], (ZephSocialKitPlayerProfile{"", "G", ""}));
    EXPECT_EQ(FBUtil::DeserializeJSONGameFriends(R"({"friends":{"data":[{"name":"G"},{}]}})"),
              (std::vector<std::string>{"G", ""}));
    EXPECT_TRUE(
        FBUtil::DeserializeJSONGameFriends(R"({"invitable_friends":{"data":[{"name":"G"}]}})").empty());
    EXPECT_EQ(FBUtil::DeserializePictureURLObject(Json::parse(R"({"data":{"url":"u"}})")), "u");
    EXPECT_EQ(FBUtil::DeserializePictureURLObject(Json::parse(R"({"data":{"url":5}})")), std::nullopt);
    EXPECT_EQ(FBUtil::DeserializePictureURLObject(Json::parse(R"("u")")), std::nullopt);
}

}  // namespace
