// The lobby's social-connect tile against the local game server and the local Facebook client:
// the first connection pays the server's reward once, through the change log; a reconnect in a
// new lobby pays nothing; a cancelled login or an account the server refuses leaves nothing
// stored and the tile ready again; the invitation dialog sends the open invitation, and an
// inviter's code entered there is checked by the server and pays once.
#include <gtest/gtest.h>

#include "core/facades/ZephSocialKitFacebook.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "devserver/GameRules.h"
#include "lobby/LobbySceneCtrl.h"
#include "platform/host/Keyboard.h"
#include "platform/social/FacebookClient.h"
#include "platform/social/ProtectedStore.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "social/InviteFriends.h"
#include "social/LobbyItemSocial.h"
#include "social/LobbySession.h"
#include "social/MessageManager.h"

namespace {

class SocialConnect : public SocialTest::LobbySession {
  protected:
    void UseFacebook(Social::Outcome login, const std::string& userId = "fb-7") {
        Social::FacebookStandInSettings fb;
        fb.userId = userId;
        fb.userName = "Fay Book";
        fb.accessToken = "secret-token-7";
        fb.login = login;
        Social::FacebookClient::Instance().Configure(fb);
        ZephSocialKitFacebook::Inst()->Init(nullptr);
        Step(1);
    }
    // The tile sits in the settings dialog, opened from the lobby's menu button.
    LobbyItemSocial* Tile() {
        Engine::GameObject* tile =
            UI::UIRoot::Current()->gameObject()->FindChild("settingUI/MessageBox/socialTile");
        if (!tile) {
            LobbySceneCtrl::Instance()->SettingOnClick();
            Step(1);
            tile = UI::UIRoot::Current()->gameObject()->FindChild("settingUI/MessageBox/socialTile");
        }
        return tile ? tile->GetComponent<LobbyItemSocial>() : nullptr;
    }
    std::string Sprite() { return Tile()->gameObject()->GetComponent<UI::UISprite>()->spriteName; }
    void Tap() {
        Tile()->OnClick();
        Step(1);
    }
    bool Settled() { return Tile()->status() != LobbyItemSocialStatus::Disabled; }
};

TEST_F(SocialConnect, TheFirstConnectionPaysOnceThroughTheChangeLog) {
    LoginAndEnterLobby();
    UseFacebook(Social::Outcome::Succeed);
    ASSERT_TRUE(Tile());
    EXPECT_EQ(Sprite(), "facebook");
    const std::int64_t before = Paid();
    const std::int64_t owed = server.Unclaimed(uid);
    Tile()->OnClick();
    EXPECT_EQ(Tile()->status(), LobbyItemSocialStatus::Disabled);
    Tile()->OnClick();  // a second tap finds the tile busy: one login
    EXPECT_EQ(Social::FacebookClient::Instance().lastPermissions().size(), 3u);
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return Settled(); }));
    EXPECT_EQ(Tile()->status(), LobbyItemSocialStatus::Invite);
    Step(1);
    EXPECT_EQ(Sprite(), "friends");
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf(StoreKeys::LAST_USER_USE_FB), 1);
    EXPECT_EQ(LocalStorageHelper::GetMiscStringConf(StoreKeys::LAST_USER_FB_ID), "fb-7");
    EXPECT_EQ(Social::ProtectedStore::Load(ZephSocialKitFacebook::kStoredTokenKey), "secret-token-7");
    EXPECT_FALSE(logs.Contains("secret-token-7"));  // the token is never logged
    EXPECT_EQ(Paid(), before + Devserver::Rules::kSocialConnectReward);
    EXPECT_EQ(server.Unclaimed(uid), owed);  // the grant was carried by the change log
    EXPECT_EQ(DataStoreAgent::Instance()->nickName, "Fay Book");

    // A new lobby starts unconnected; connecting again pays nothing more.
    fbId = "fb-7";
    Restart();
    UseFacebook(Social::Outcome::Succeed);
    EXPECT_EQ(Tile()->status(), LobbyItemSocialStatus::Connect);
    Tap();
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return Settled(); }));
    EXPECT_EQ(Tile()->status(), LobbyItemSocialStatus::Invite);
    EXPECT_EQ(Paid(), before + Devserver::Rules::kSocialConnectReward);

    // Connected, a tap opens the invitation dialog with the player's own code.
    Tap();
    Step(2);
    Engine::GameObject* dialog = UI::UIRoot::Current()->gameObject()->FindChild("inviteFriends");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Tile()->status(), LobbyItemSocialStatus::Disabled);
    EXPECT_EQ(dialog->FindChild("Dlg/inviteCodeLabel/codeLabel")->GetComponent<UI::UILabel>()->text(),
              DataStoreAgent::Instance()->inviteCode);
    const std::size_t sent = Social::FacebookClient::Instance().appRequests().size();
    dialog->FindChild("Dlg/inviteBtn")->GetComponent<UI::UIButton>()->OnClick();
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return Settled(); }));  // closed: the tile is back
    ASSERT_EQ(Social::FacebookClient::Instance().appRequests().size(), sent + 1);
    EXPECT_EQ(Social::FacebookClient::Instance().appRequests().back().data,
              "invite" + DataStoreAgent::Instance()->inviteCode);
    EXPECT_TRUE(TestSupport::FramesUntil(
        [] { return !UI::UIRoot::Current()->gameObject()->FindChild("inviteFriends"); }));
}

TEST_F(SocialConnect, AnInvitationCodeIsCheckedByTheServerAndPaysOnce) {
    const auto inviter = server.Login("phone-2");
    ASSERT_TRUE(inviter);
    const std::string code = std::to_string(100000 + std::stoll(inviter->cookies.at("uid")));
    LoginAndEnterLobby();
    const std::int64_t before = Paid();
    const std::int64_t owed = server.Unclaimed(uid);
    InviteFriends* dialog = InviteFriends::Create();
    ASSERT_TRUE(dialog);
    dialog->Show([] {});
    Step(1);
    const auto enter = [&](const std::string& text, bool done) {
        dialog->OnInputInvititionCode();
        Host::Keyboard::SetText(text);
        done ? Host::Keyboard::Done() : Host::Keyboard::Cancel();
        ASSERT_TRUE(TestSupport::FramesUntil([&] { return !dialog->entering(); }));
        Step(2);
    };
    // Not a code worth asking about: nothing is sent.
    for (const char* text : {"", "99999", "12ab", "-100000"}) {
        enter(text, true);
        EXPECT_TRUE(logs.Contains(std::string("OnInputInvititionCode: ") + text));
    }
    EXPECT_FALSE(logs.Contains("GetUserInput"));
    EXPECT_FALSE(logs.Contains("not accepted"));
    // A cancelled keyboard still hands the code over; it pays once.
    enter(code, false);
    ASSERT_TRUE(
        TestSupport::FramesUntil([&] { return logs.Contains("GetUserInput, invitedByCode: " + code); }));
    EXPECT_EQ(DataStoreAgent::Instance()->GetUserExtraConfString("Invited_by"), code);
    EXPECT_EQ(Paid(), before + 4000);
    enter(code, true);
    ASSERT_TRUE(
        TestSupport::FramesUntil([&] { return logs.Contains("invitation code " + code + " not accepted"); }));
    EXPECT_EQ(Paid(), before + 4000);
    EXPECT_EQ(server.Unclaimed(uid), owed);
}

// Accepted social requests become the inbox's second list; an invitation among them pays only
// on the server's yes, once, and a second list replaces the first.
TEST_F(SocialConnect, AcceptedRequestsListTheirMessagesAndAnInvitationPaysOnTheServersYes) {
    const auto inviter = server.Login("phone-2");
    ASSERT_TRUE(inviter);
    const std::string code = std::to_string(100000 + std::stoll(inviter->cookies.at("uid")));
    LoginAndEnterLobby();
    const std::int64_t before = Paid();
    const auto request = [](const std::string& id, const std::string& data) {
        Json r = {{"from", {{"id", "f-" + id}, {"name", "Ada"}}},
                  {"application", {{"id", "app"}}},
                  {"created_time", "2026-12-30T01:02:03+0000"},
                  {"id", id},
                  {"message", "hello"}};
        if (!data.empty()) r["data"] = data;
        return r;
    };
    MessageManager* inbox = MessageManager::Instance();
    const Json list =
        Json::array({request("r1", "invite" + code), request("r2", "{\"c\":99}"), 7, request("r3", "")});
    const auto& messages = inbox->processMessageList(list);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].from_name, "Ada");
    EXPECT_EQ(messages[0].created_time, "2026-12-30T01:02:03+0000");
    EXPECT_FALSE(messages[0].data);  // until the server has said yes
    EXPECT_EQ(messages[1].data, "{\"c\":99}");
    EXPECT_FALSE(messages[2].data);
    EXPECT_EQ(inbox->GetInvititionCode(), code);
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return logs.Contains("Message, CheckInviteCode: True"); }));
    EXPECT_EQ(inbox->_listMessageDataI->at(0).message,
              "You accept the invitation by Ada, claim 4000 coins now.");
    EXPECT_EQ(inbox->_listMessageDataI->at(0).data, "{\"c\":4000}");
    EXPECT_EQ(DataStoreAgent::Instance()->GetUserExtraConfString("Invited_by"), code);
    EXPECT_EQ(Paid(), before + 4000);

    // The same invitation again: the server refuses and nothing more is paid.
    ASSERT_EQ(inbox->processMessageList(Json::array({request("r4", "invite" + code)})).size(), 1u);
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return logs.Contains("Message, CheckInviteCode: False"); }));
    EXPECT_FALSE(inbox->_listMessageDataI->at(0).data);
    EXPECT_EQ(Paid(), before + 4000);
}

TEST_F(SocialConnect, ACancelledLoginOrARefusedAccountLeavesNothingStored) {
    LoginAndEnterLobby();
    const std::int64_t before = Paid();
    UseFacebook(Social::Outcome::Cancel);
    Tap();
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return Settled(); }));
    EXPECT_EQ(Tile()->status(), LobbyItemSocialStatus::Connect);
    auto* prompt = UI::UIRoot::Current()->gameObject()->FindChild("promptLabel")->GetComponent<UI::UILabel>();
    EXPECT_EQ(prompt->text(), "Facebook Login Failed!");

    // Another player holds this account: the server refuses, the login is undone.
    const auto other = server.Login("phone-2");
    ASSERT_TRUE(other);
    const std::string otherCookie = "uid=" + other->cookies.at("uid") + "; skey=" + other->cookies.at("skey");
    ASSERT_EQ(server.Post("/api/user/connect", otherCookie, "fbId=fb-7&fbToken=t").first, 200);
    UseFacebook(Social::Outcome::Succeed);
    Tap();
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return Settled(); }));
    EXPECT_EQ(Tile()->status(), LobbyItemSocialStatus::Connect);
    EXPECT_EQ(prompt->text(), "facebook account belongs to another player");
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf(StoreKeys::LAST_USER_USE_FB), 0);
    EXPECT_EQ(LocalStorageHelper::GetMiscStringConf(StoreKeys::LAST_USER_FB_ID).value_or(""), "");
    EXPECT_FALSE(Social::ProtectedStore::Load(ZephSocialKitFacebook::kStoredTokenKey));
    EXPECT_FALSE(ZephSocialKitFacebook::Inst()->hasLoggedIn());
    EXPECT_EQ(Paid(), before);
}

}  // namespace
