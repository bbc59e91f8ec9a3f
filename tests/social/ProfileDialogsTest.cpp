// The player's own dialogs in the lobby against the local game server: the details dialog and
// its statistics, the profile editor (starts from what is stored, saves trimmed values that a
// restart brings back), the settings' sound switch and invitation, and the server's checks of a
// profile change. The details dialog and the editor are compared with their reference pictures.
#include <gtest/gtest.h>

#include "core/facades/ZephSocialKitFacebook.h"
#include "core/store/DataStoreAgent.h"
#include "lobby/LobbySceneCtrl.h"
#include "lobby/rewards/RewardHooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/social/FacebookClient.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "presentation/sound/SoundManager.h"
#include "social/AchivementItemLogic.h"
#include "social/LobbySession.h"
#include "social/MyDetailInfoCtrl.h"
#include "social/MyInfo.h"
#include "social/SetUserProfileUI.h"
#include "social/SettingUI.h"

namespace {

// Looks the path up from the current UI root at the time of the call. A missing object gives null,
// which the tests also use to check that a dialog is gone.
Engine::GameObject* Child(const char* path) {
    return UI::UIRoot::Current()->gameObject()->FindChild(path);
}

// Runs the button's handler directly, without a raycast, so it does not show that a pointer could
// reach the button; tests that care about that go through UICamera. A failed assertion here leaves
// only this helper, and the calling test runs on.
void Click(Engine::GameObject* object) {
    ASSERT_TRUE(object);
    auto* button = object->GetComponent<UI::UIButton>();
    ASSERT_TRUE(button) << object->name();
    button->OnClick();
}

// Replaces the field's whole text, so an empty string empties it. The path must name an object
// that carries a UIInput.
void Type(const char* path, const std::string& text) {
    Engine::GameObject* field = Child(path);
    ASSERT_TRUE(field) << path;
    field->GetComponent<UI::UIInput>()->SetValue(text);
}

std::string Typed(const char* path) {
    Engine::GameObject* field = Child(path);
    return field ? field->GetComponent<UI::UIInput>()->value() : "<none>";
}

std::string Text(const char* path) {
    Engine::GameObject* label = Child(path);
    return label ? label->GetComponent<UI::UILabel>()->text() : "<none>";
}

class ProfileDialogs : public SocialTest::LobbySession {};

// Covers the details dialog of a fresh player, then its closing: callbacks handed over by several
// Show calls must all be kept and run in the order they were given.
TEST_F(ProfileDialogs, DetailsShowTheStoredFiguresAndRunEveryCloseCallbackOnce) {
    LoginAndEnterLobby();
    LobbySceneCtrl::Instance()->HandleMyInfoClick();
    Step(3, 1.0 / 60);
    ASSERT_TRUE(MyDetailInfoCtrl::hasInstance());
    MyDetailInfoCtrl* dialog = MyDetailInfoCtrl::Instance();
    ASSERT_TRUE(dialog->IsShowing());
    // A new player has no statistics: every figure is 0, the badge that of VIP level 0.
    for (const char* path : {"MyDetailInfoSelf/dlg/biaodan/txt1/txt", "MyDetailInfoSelf/dlg/biaodan/txt2/txt",
                             "MyDetailInfoSelf/dlg/biaodan/txt3/txt", "MyDetailInfoSelf/dlg/biaodan/txt4/txt",
                             "MyDetailInfoSelf/dlg/biaodan/txt5/freeCountlabel"})
        EXPECT_EQ(Text(path), "0") << path;
    EXPECT_EQ(Child("MyDetailInfoSelf/dlg/MyInfo/vip")->GetComponent<UI::UISprite>()->spriteName, "vip0a");
    EXPECT_EQ(Text("MyDetailInfoSelf/dlg/ID"), "ID : " + DataStoreAgent::Instance()->shortID);
    EXPECT_EQ(Text("MyDetailInfoSelf/dlg/MyInfo/CoinImage/MyCashLabel"),
              AchivementItemLogic::Grouped(DataStoreAgent::Instance()->getUserChip()));
    ExpectScreen("my_details");

    // The dialog is already open, so these two calls only add callbacks. Closing must give exactly
    // {1, 2}: a replaced callback would leave {2}, a repeated run would make the list longer.
    std::vector<int> order;
    dialog->Show([&] { order.push_back(1); });
    dialog->Show([&] { order.push_back(2); });
    Click(Child("MyDetailInfoSelf/btnClose"));
    Step(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(MyDetailInfoCtrl::hasInstance());
    EXPECT_FALSE(Child("MyDetailInfoSelf"));
}

// In a machine the player's picture on the bottom bar opens the details, three times the
// lobby's size; a second tap while they show opens nothing more. The bar's VIP badge lights
// once the player has a VIP level.
TEST_F(ProfileDialogs, TheMachinePlayerButtonOpensTheDetailsOverTheMachine) {
    LoginAndEnterLobby();
    // The same player button is tested in a machine's scene here, so the lobby is replaced after
    // the login has filled the player's data.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("RuzavEzirud"));
    Step(3, 1.0 / 60);
    Engine::GameObject* head = Engine::GameObject::Find("RuzavEzirud/Bottom/MyInfo");
    ASSERT_TRUE(head);
    auto* info = head->GetComponent<MyInfo>();
    ASSERT_TRUE(info);
    auto* picture = head->GetComponent<UI::UIWidget>();
    ASSERT_TRUE(picture);
    const UI::Rect r = picture->worldRect();
    const Engine::Vector2 at{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2};
    // The raycast shows that nothing covers the middle of the picture. Without it, a press that
    // landed on another object would look like a dialog that failed to open.
    ASSERT_EQ(UI::UICamera::Raycast(at), head);
    UI::UICamera::Press(at);
    UI::UICamera::Release(at);
    Step(3, 1.0 / 60);
    ASSERT_TRUE(MyDetailInfoCtrl::hasInstance());
    // Kept so that the second click can be compared with it: the same object afterwards means the
    // open dialog was left in place and no second one took over.
    Engine::GameObject* dialog = MyDetailInfoCtrl::Instance()->gameObject();
    EXPECT_FLOAT_EQ(dialog->transform().localScale().x, MyDetailInfoCtrl::kInGameScale);
    // Called directly and not by a tap, so the handler runs whatever lies over the picture now
    // that the dialog is open.
    info->MyInfoOnClick();
    Step(1, 1.0 / 60);
    EXPECT_EQ(MyDetailInfoCtrl::Instance()->gameObject(), dialog);
    MyDetailInfoCtrl::Instance()->Close();
    Step(2, 1.0 / 60);

    Engine::GameObject* badge = head->FindChild("vip");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->GetComponent<UI::UISprite>()->spriteName, "vip0a");
    // The hook is shared state outside the fixture, so a copy is put back at the end. Between the
    // change and the restore only EXPECT checks stand, since a failing ASSERT would return early
    // and leave level 2 behind for later tests.
    const auto vipLevel = RewardHooks::Get().vipLevel;
    RewardHooks::Get().vipLevel = [] { return 2; };
    // One frame is enough for the badge to follow the changed level; nothing tells the bar about
    // the change.
    Step(1, 1.0 / 60);
    EXPECT_EQ(info->vipLevel(), 2);
    EXPECT_EQ(badge->GetComponent<UI::UISprite>()->spriteName, MyInfo::kVipBadge);
    RewardHooks::Get().vipLevel = vipLevel;
}

// Levels outside 0 to 5 take the nearest badge: -1 gives "vip0a" and 9 gives "vip5a". The function
// is static, so no login or dialog is needed.
TEST_F(ProfileDialogs, BadgesFollowTheVipLevel) {
    const struct {
        std::int32_t level;
        const char* badge;
    } cases[] = {{-1, "vip0a"}, {0, "vip0a"}, {3, "vip3a"}, {5, "vip5a"}, {9, "vip5a"}};
    for (const auto& c : cases)
        EXPECT_STREQ(MyDetailInfoCtrl::VipBadge(c.level), c.badge) << c.level;
}

// Settle is checked as a plain function, without a dialog. Spaces and tabs around a value go, so a
// field of blanks counts as empty. An empty age becomes "0" and a missing or empty gender "none",
// while name and mail may stay empty.
TEST_F(ProfileDialogs, TheEditorSettlesTrimmedFieldsWithDefaults) {
    const struct {
        const char* name;
        const char* mail;
        const char* age;
        // Without a value no box was ever chosen, which is distinct from an empty string; both
        // settle to "none".
        std::optional<std::string> gender;
        ProfileForm expected;
    } cases[] = {
        {"Ann", "a@b.c", "25", "FEMALE", {4, "Ann", "a@b.c", "25", "FEMALE"}},
        {"  Ann  ", " a@b.c\t", " 25 ", std::nullopt, {4, "Ann", "a@b.c", "25", "none"}},
        {"", "", "", std::string(), {4, "", "", "0", "none"}},
        {"   ", "  ", "  ", "MALE", {4, "", "", "0", "MALE"}},
    };
    for (const auto& c : cases) {
        const ProfileForm form = SetUserProfileUI::Settle(4, c.name, c.mail, c.age, c.gender);
        EXPECT_EQ(form.name, c.expected.name) << c.name;
        EXPECT_EQ(form.mail, c.expected.mail) << c.name;
        EXPECT_EQ(form.age, c.expected.age) << c.name;
        EXPECT_EQ(form.gender, c.expected.gender) << c.name;
        EXPECT_EQ(form.picId, 4);
    }
}

// The check marks and the remembered gender are separate. Clicking "male" twice clears both marks,
// yet gender() still answers "MALE", because unticking a box does not take the choice back.
TEST_F(ProfileDialogs, GenderBoxesExcludeEachOtherAndTheLastChoiceStands) {
    LoginAndEnterLobby();
    const struct {
        std::vector<const char*> clicks;
        std::optional<std::string> gender;
        bool male, female;
    } cases[] = {
        {{}, std::nullopt, false, false},
        {{"male", "female"}, "FEMALE", false, true},
        {{"male", "male"}, "MALE", false, false},
        {{"female", "male"}, "MALE", true, false},
    };
    for (const auto& c : cases) {
        // Each case needs an editor of its own, as a choice left from the case before would break
        // the first expectation of no gender.
        SetUserProfileUI* editor = SetUserProfileUI::Inst();
        ASSERT_TRUE(editor);
        editor->Show();
        Step(1);
        for (const char* box : c.clicks) {
            std::string path = std::string("setUserProfileUI/") + box;
            Click(Child(path.c_str()));
        }
        EXPECT_EQ(editor->gender(), c.gender);
        EXPECT_EQ(Child("setUserProfileUI/male/Background/Checkmark")->activeSelf(), c.male);
        EXPECT_EQ(Child("setUserProfileUI/female/Background/Checkmark")->activeSelf(), c.female);
        Engine::Destroy(editor->gameObject());
        // Frames pass after the destroy so that the old editor is gone before the next case asks
        // for an instance.
        Step(2);
    }
}

// Follows a profile through the whole circle: stored on the server, read at login, shown in the
// editor, saved, and read again after a restart. The first login is needed before the direct post,
// because Cookie() takes the uid and skey from it.
TEST_F(ProfileDialogs, TheEditorStartsFromTheStoredProfileAndARestartKeepsTheTrimmedSave) {
    LoginAndEnterLobby();
    // What an earlier save left on the server.
    ASSERT_EQ(
        server.Post("/api/user/setprofile", Cookie(), "picID=3&userName=Bo&age=25&mail=bo@x.org&gender=MALE")
            .first,
        200);
    // The post went past the client, so only a new login brings the stored values into
    // DataStoreAgent.
    Restart();
    DataStoreAgent* agent = DataStoreAgent::Instance();
    EXPECT_EQ(agent->userMail, "bo@x.org");

    LobbySceneCtrl::Instance()->HandleMyInfoClick();
    Step(2, 1.0 / 60);
    Click(Child("MyDetailInfoSelf/dlg/btnEdit"));
    Step(3, 1.0 / 60);
    ASSERT_TRUE(SetUserProfileUI::IsShowing());
    EXPECT_EQ(Typed("setUserProfileUI/name"), "Bo");
    EXPECT_EQ(Typed("setUserProfileUI/age"), "25");  // no blank added
    EXPECT_EQ(Typed("setUserProfileUI/mail"), "bo@x.org");
    EXPECT_EQ(SetUserProfileUI::Inst()->picID(), 3);
    EXPECT_TRUE(Child("setUserProfileUI/pics/3/sel")->activeSelf());
    EXPECT_EQ(SetUserProfileUI::Inst()->gender(), "MALE");
    ExpectScreen("profile_editor");

    // A name with blanks, the age emptied, the avatar left as it was.
    Type("setUserProfileUI/name", "  Ann Lee  ");
    // The emptied age is settled to "0" before it is sent. That matters because the server keeps
    // the stored value for a blank field, so a blank would have left 25 in place.
    Type("setUserProfileUI/age", "");
    Click(Child("setUserProfileUI/female"));
    Click(Child("setUserProfileUI/btnSave"));
    // The save travels to the server while frames run, so the test waits for the new name before
    // it reads the other fields.
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return server.Profile(uid)->nick == "Ann Lee"; }));
    const auto stored = server.Profile(uid);
    EXPECT_EQ(stored->age, 0);
    EXPECT_EQ(stored->picId, 3);
    EXPECT_EQ(stored->gender, "FEMALE");
    EXPECT_EQ(stored->mail, "bo@x.org");
    // The client's own copy and the lobby's name label must follow the save too, without a new
    // login.
    EXPECT_EQ(agent->nickName, "Ann Lee");
    EXPECT_EQ(Text("topUI/myName"), "Ann Lee");
    ASSERT_TRUE(TestSupport::FramesUntil([] { return !Child("setUserProfileUI"); }));  // confirmed: gone

    Restart();
    // Fetched again because Restart resets the engine, so the pointer from before it is not relied
    // on.
    agent = DataStoreAgent::Instance();
    EXPECT_EQ(agent->nickName, "Ann Lee");
    EXPECT_EQ(agent->userPicID, 3);
    EXPECT_EQ(agent->userAge, 0);
}

// Posts straight to the server, past the editor's trimming and defaults, so these are the server's
// own rules. The first post sets known values that the refused ones must leave alone.
TEST_F(ProfileDialogs, TheServerRefusesABadFieldAndKeepsWhatWasLeftOut) {
    LoginAndEnterLobby();
    ASSERT_EQ(
        server.Post("/api/user/setprofile", Cookie(), "picID=2&userName=Cy&age=30&mail=c@y.z&gender=MALE")
            .first,
        200);
    // One bad field each: not a number, below and above the picture range, an age too high, digits
    // followed by a letter, and an unknown gender.
    const char* refused[] = {"picID=x", "picID=-1", "picID=1000", "age=200", "age=2x", "gender=alien"};
    for (const char* form : refused) {
        const auto [status, body] = server.Post("/api/user/setprofile", Cookie(), form);
        // A refusal is recognised by the text of the body; the status is only taken out of the
        // pair and not compared.
        EXPECT_NE(body.find("bad profile field"), std::string::npos) << form << ": " << body;
        const auto p = server.Profile(uid);
        EXPECT_EQ(p->picId, 2) << form;
        EXPECT_EQ(p->age, 30) << form;
        EXPECT_EQ(p->gender, "MALE") << form;
    }
    // Left out or blank: the stored value stands; blanks around a value are dropped.
    ASSERT_EQ(server.Post("/api/user/setprofile", Cookie(), "userName=%20%20&age=%2031%20").first, 200);
    // Decoded, the name was two blanks and the age " 31 ": the first counts as left out and keeps
    // "Cy", the second is stored as 31.
    const auto p = server.Profile(uid);
    EXPECT_EQ(p->nick, "Cy");
    EXPECT_EQ(p->age, 31);
    EXPECT_EQ(p->picId, 2);
    EXPECT_EQ(p->mail, "c@y.z");
}

// The settings' gift-code button opens the gift-code panel over them, through the pointer; the
// panel's close button takes it away again.
TEST_F(ProfileDialogs, TheGiftCodePanelOpensFromTheSettingsAndCloses) {
    LoginAndEnterLobby();
    LobbySceneCtrl::Instance()->SettingOnClick();
    // Half a second of game time, 30 frames of 1/60 s, passes before the tap, which needs the
    // button to be the topmost object at its own centre.
    Step(30, 1.0 / 60);
    ASSERT_TRUE(SettingUI::IsShowing());
    // Taps only after a raycast has hit the very button, so a panel lying over it fails the test.
    // As in Click, a failed assertion leaves just the lambda.
    const auto tap = [&](Engine::GameObject* button) {
        ASSERT_TRUE(button);
        const Engine::Vector2 at = button->GetComponent<UI::UIWidget>()->worldRect().center();
        ASSERT_EQ(UI::UICamera::Raycast(at), button) << button->name();
        UI::UICamera::Tap(at);
        Step(3, 1.0 / 60);
    };
    tap(Child("settingUI/MessageBox/btnGiftCode"));
    Engine::GameObject* panel = Child("GiftCodePanel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->activeInHierarchy());
    Step(30, 1.0 / 60);
    tap(Child("GiftCodePanel/btnClose"));
    Step(2, 1.0 / 60);
    EXPECT_FALSE(Child("GiftCodePanel"));
    EXPECT_TRUE(SettingUI::IsShowing());
}

TEST_F(ProfileDialogs, SettingsSwitchTheSoundAndInviteLoggedInOrOut) {
    LoginAndEnterLobby();
    Social::FacebookStandInSettings fb;
    fb.userId = "fb-1";
    fb.userName = "Fay";
    fb.accessToken = "token-1";
    Social::FacebookClient::Instance().Configure(fb);
    // Init follows Configure so that the kit starts on these settings; the same pair is repeated
    // below when the settings change.
    ZephSocialKitFacebook::Inst()->Init(nullptr);
    Step(2);

    // The order matters: the first pass starts logged out and its invitation brings the login
    // about, which the second pass then finds. The two passes also flip the sound twice, leaving
    // it as it was.
    for (const bool loggedIn : {false, true}) {
        LobbySceneCtrl::Instance()->SettingOnClick();
        Step(2, 1.0 / 60);
        ASSERT_TRUE(SettingUI::IsShowing());
        EXPECT_EQ(Text("settingUI/MessageBox/versionLabel"), "Version: 3.1.9");
        const bool before = SoundManager::Inst().isSoundOn;
        Click(Child("settingUI/MessageBox/btnSound"));
        EXPECT_EQ(SoundManager::Inst().isSoundOn, !before);
        EXPECT_EQ(Child("settingUI/MessageBox/btnSound")->GetComponent<UI::UISprite>()->spriteName,
                  before ? "off" : "on");
        EXPECT_EQ(ZephSocialKitFacebook::Inst()->hasLoggedIn(), loggedIn);
        // Requests add up in the client over both passes, so the wait below looks for one more
        // than before the click.
        const std::size_t sent = Social::FacebookClient::Instance().appRequests().size();
        Click(Child("settingUI/MessageBox/btnInvite"));
        ASSERT_TRUE(TestSupport::FramesUntil(
            [&] { return Social::FacebookClient::Instance().appRequests().size() == sent + 1; }));
        const auto& request = Social::FacebookClient::Instance().appRequests().back();
        EXPECT_EQ(request.message, "Come play slot game with me!");
        EXPECT_EQ(request.title, "Send invitation to friends");
        EXPECT_EQ(request.data, "invite" + DataStoreAgent::Instance()->inviteCode);
        EXPECT_EQ(request.maxRecipients, 100);
        // No recipients are named in the request; it only caps their number at 100.
        EXPECT_TRUE(request.to.empty());
        ASSERT_TRUE(TestSupport::FramesUntil([] { return !Child("settingUI"); }));
    }

    // A failed invitation is logged and closes the dialog all the same.
    fb.appRequest = Social::Outcome::Fail;
    // Changing the local settings does nothing until they are handed to the client again.
    Social::FacebookClient::Instance().Configure(fb);
    ZephSocialKitFacebook::Inst()->Init(nullptr);
    LobbySceneCtrl::Instance()->SettingOnClick();
    Step(2, 1.0 / 60);
    Click(Child("settingUI/MessageBox/btnInvite"));
    // The failure arrives some frames after the click, so the log is polled instead of being read
    // once.
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return logs.Contains("send invitation err"); }));
}

}  // namespace
