// The share panel in a machine against the local Facebook client: a big win's celebration opens it
// for a player logged in to Facebook, also after scene changes; below level 26 it offers the
// invitation of friends who do not play (coins per friend under the day's quota), from level 26
// the gift of free spins to friends who play, and after a jackpot the feed post.
#include <gtest/gtest.h>

#include "core/facades/ZephSocialKitFacebook.h"
#include "core/runtime/GameMessageType.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "platform/engine/Resources.h"
#include "platform/events/Messenger.h"
#include "platform/social/FacebookClient.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"
#include "slot/effects/MoreBonusEffect.h"
#include "slot/screen/SlotBase.h"
#include "slotmath/data/DataManager.h"
#include "social/FacebookOpenGraph.h"
#include "social/LobbySession.h"
#include "social/SNSShareManger.h"
#include "social/SNSShareView.h"
#include "support/FramesUntil.h"

namespace {

using Engine::Log::Channel;
using Zeph::Slot::MoreBonusEffect;

class SharePanel : public SocialTest::LobbySession {
  protected:
    void SetUp() override {
        LobbySession::SetUp();
        LoginAndEnterLobby();
        settings.userId = "fb-me";
        settings.accessToken = "secret-token-share";
        const auto text = Engine::Resources::LoadText("Social/friends");
        ASSERT_TRUE(text && settings.ReadFriends(*text));
        Client().Configure(settings);
        ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
        kit->Init(nullptr);
        kit->Login(nullptr);
        Step(1);
        ASSERT_TRUE(kit->hasLoggedIn());
        LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES, 30);
        LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_INVITE_BONUS, 1000);
        LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES_IN_GAME, 5);
    }
    void TearDown() override {
        Client().Configure({});
        LobbySession::TearDown();
    }
    static Social::FacebookClient& Client() { return Social::FacebookClient::Instance(); }
    // The machine scene, as the lobby loads it: the event bus emptied first.
    void EnterMachine() {
        Events::Messenger::Cleanup();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Pirate"));
        Step(2, 1.0 / 30);
        achievements_ = Events::Messenger::AddListener<std::int32_t, std::int64_t>(
            ZephSocialKitFacebook::kAchievementEvent, [this](std::int32_t kind, std::int64_t n) {
                if (kind == 0) invited.push_back(n);
            });
    }
    // The machine's celebration of a win of `multiple` bets per line, played to its end.
    void Celebrate(std::int32_t multiple, bool jackpot = false, std::int32_t jackpotAt = 1000) {
        Engine::GameObject* host = Engine::GameObject::Find("Pirate/effectCamera");
        ASSERT_NE(host, nullptr);
        auto* effect = host->GetComponent<MoreBonusEffect>();
        ASSERT_NE(effect, nullptr);
        effect->SetWinsSource([jackpotAt] {
            Zeph::Data::ConfigDataWins wins;
            wins._big = 20;
            wins._huge = 50;
            wins._mega = 100;
            wins._jackpot = jackpotAt;
            return wins;
        });
        Events::Messenger::Broadcast<std::int32_t, std::int32_t, bool>(MoreBonusEffect::kShowEvent, 10,
                                                                       multiple, jackpot);
        // The banner's time on the game clock, and a little more.
        Step(static_cast<int>((MoreBonusEffect::kHideAfter + 0.5f) * 30), 1.0 / 30);
    }
    static bool Shown(const std::string& part) {
        Engine::GameObject* panel = SNSShareManger::panel();
        Engine::GameObject* o = panel && !part.empty() ? panel->FindChild(part) : panel;
        return o && o->activeInHierarchy();
    }
    void Tap(const std::string& part) {
        Engine::GameObject* o = SNSShareManger::panel() ? SNSShareManger::panel()->FindChild(part) : nullptr;
        ASSERT_NE(o, nullptr) << part;
        UI::UICamera::Tap(o->GetComponent<UI::UIWidget>()->worldRect().center());
        Step(1);
    }
    // The machine's dimming background behind the panel (inactive objects are not found by path).
    static bool Dimmed() {
        Engine::GameObject* bg = Engine::GameObject::Find("MiniGameBG");
        Engine::GameObject* root = bg ? bg->FindChild("MiniGameBGRoot") : nullptr;
        return root && root->activeInHierarchy();
    }
    static std::int64_t Chips() { return DataStoreAgent::Instance()->getUserChip(); }
    // Big wins settled by the server, as the machine's spins over the socket would bring them: 90
    // bets per line at 10 a line. The machine then shows the balance the server settled. (Called
    // before any change-log upload is under way, whose reply would bring an older balance.)
    void BigWinsOnServer(int count = 1) {
        DataStoreAgent* agent = DataStoreAgent::Instance();
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(server.Spin(agent->Uid, agent->Skey, "s1", 1, kBet),
                      kBet * SocialTest::RoadServer::kBetsPerLineWon);
        agent->SetUserChip(server.Chips(uid));
        if (Zeph::Slot::SlotBase* slot = Zeph::Slot::SlotBase::Inst()) {
            slot->SetMyCash(server.Chips(uid));
            slot->RefreshMyCash();
        }
    }
    // What the machine's balance shows once its count-up has run.
    static std::int64_t ShownCash() {
        return Zeph::Slot::SlotBase::Inst() ? Zeph::Slot::SlotBase::Inst()->shownCash() : -1;
    }
    static constexpr std::int32_t kBet = 10;  // the bet per line of every celebration here
    static std::int32_t Misc(const char* key) { return LocalStorageHelper::GetMiscIntConf(key).value_or(-1); }
    void SetLevel(std::int32_t level) {
        auto& levels = Zeph::Data::DataManager::Instance();
        // The experience that completes the level before is where this one begins.
        DataStoreAgent::Instance()->setUserExp(levels.GetLevelExp(level - 1));
        const auto row = levels.GetLevelData(DataStoreAgent::Instance()->getUserExp());
        ASSERT_TRUE(row && !row->empty() && (*row)[0] == level);
    }

    Social::FacebookStandInSettings settings;
    std::vector<std::int64_t> invited;
    Events::ListenerId achievements_ = 0;
};

TEST_F(SharePanel, ABigWinOffersTheInvitationThatPaysPerFriendUnderTheQuota) {
    SNSShareManger::Instance();
    EnterMachine();
    BigWinsOnServer();
    Celebrate(90);
    ASSERT_TRUE(Shown(""));
    EXPECT_TRUE(Shown("inviteFriendsRoot"));
    EXPECT_FALSE(Shown("sendGiftRoot"));
    EXPECT_FALSE(Shown("timelineShare"));
    EXPECT_TRUE(Dimmed());
    EXPECT_EQ(
        SNSShareManger::panel()->FindChild("inviteFriendsRoot/winLabel")->GetComponent<UI::UILabel>()->text(),
        "900");
    ExpectScreen("share_panel");

    const std::int64_t start = Chips();
    Tap("inviteFriendsRoot/inviteFriendsBtn");
    ASSERT_EQ(Client().appRequests().size(), 1u);
    EXPECT_EQ(Client().appRequests()[0].filters, std::vector<std::string>{"app_non_users"});
    EXPECT_EQ(Client().appRequests()[0].message, "Play Together!");
    EXPECT_FALSE(Shown(""));  // closed as soon as the request reported back
    EXPECT_FALSE(Dimmed());
    // Six friends of the file do not play: the server grants 6 x 1,000 coins for the big win it
    // settled, the quota down by six.
    EXPECT_TRUE(TestSupport::FramesUntil([&] { return Chips() == start + 6000; }));
    EXPECT_EQ(Misc(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES), 24);
    EXPECT_EQ(invited, std::vector<std::int64_t>{6});
    ASSERT_NE(Zeph::Slot::SlotBase::Inst(), nullptr);
    EXPECT_EQ(Zeph::Slot::SlotBase::Inst()->shareTimes, 1);  // counted for the visit's exit line
    EXPECT_FALSE(logs.Contains("secret-token-share"));
    // Shown, the data agent's and the server's balance agree once the change log carried it.
    EXPECT_TRUE(TestSupport::FramesUntil([&] { return ShownCash() == start + 6000; }));
    EXPECT_EQ(Paid(), start + 6000);

    // The same big win shared again pays nothing, and leaves the quota as it was.
    Celebrate(90);
    ASSERT_TRUE(Shown("inviteFriendsRoot"));
    Tap("inviteFriendsRoot/inviteFriendsBtn");
    EXPECT_TRUE(
        TestSupport::FramesUntil([&] { return logs.Contains("invitation reward of share not granted"); }));
    EXPECT_EQ(Chips(), start + 6000);
    EXPECT_EQ(Misc(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES), 24);
    EXPECT_EQ(invited, (std::vector<std::int64_t>{6, 6}));  // the friends were invited all the same
    EXPECT_EQ(Paid(), start + 6000);
    EXPECT_EQ(ShownCash(), start + 6000);
}

TEST_F(SharePanel, AShareWithoutABigWinTheServerSettledPaysNothing) {
    SNSShareManger::Instance();
    EnterMachine();
    const std::int64_t unclaimed = server.Unclaimed(uid);
    Celebrate(90);  // shown, but no spin of the server won it
    ASSERT_TRUE(Shown("inviteFriendsRoot"));
    const std::int64_t start = Chips();
    Tap("inviteFriendsRoot/inviteFriendsBtn");
    EXPECT_TRUE(
        TestSupport::FramesUntil([&] { return logs.Contains("invitation reward of share not granted"); }));
    EXPECT_EQ(Chips(), start);
    EXPECT_EQ(Misc(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES), 30);
    EXPECT_EQ(server.Unclaimed(uid), unclaimed);  // nothing granted that a change line could carry
    EXPECT_EQ(Paid(), start);
}

TEST_F(SharePanel, TheQuotaLimitsThePayAndAFailedRequestPaysNothing) {
    SNSShareManger::Instance();
    EnterMachine();
    const auto ids = [](const char* prefix, int n) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(prefix + std::to_string(i));
        return out;
    };
    // One day on the server, whose quota of 30 friends the cases use up in turn, and a big win for
    // each case to share.
    BigWinsOnServer(6);
    const struct {
        const char* what;
        Social::Outcome outcome;
        std::vector<std::string> recipients;
        std::int32_t quota;
        std::int64_t paid;
        std::int32_t left;
    } cases[] = {
        {"3 friends, 30 left", Social::Outcome::Succeed, ids("a", 3), 30, 3000, 27},
        {"failed", Social::Outcome::Fail, {"a"}, 27, 0, 27},
        {"cancelled", Social::Outcome::Cancel, {"a"}, 27, 0, 27},
        {"40 friends, 27 left", Social::Outcome::Succeed, ids("b", 40), 27, 27000, 0},
        {"quota spent", Social::Outcome::Succeed, {"a"}, 0, 0, 0},
        // A result naming more than the request's 100 is counted up to 100; the server's day is spent.
        {"150 friends, 200 left", Social::Outcome::Succeed, ids("c", 150), 200, 0, 0},
    };
    for (const auto& c : cases) {
        settings.appRequest = c.outcome;
        settings.requestRecipients = c.recipients;
        Social::FacebookStandInSettings s = settings;
        const bool loggedIn = Client().IsLoggedIn();
        Client().Configure(s);
        if (loggedIn) Client().LogInWithReadPermissions({}, nullptr);
        LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES, c.quota);
        invited.clear();
        Celebrate(90);
        ASSERT_TRUE(Shown("inviteFriendsRoot")) << c.what;
        const std::int64_t start = Chips();
        Tap("inviteFriendsRoot/inviteFriendsBtn");
        EXPECT_FALSE(Shown("")) << c.what;
        const bool reported = c.outcome == Social::Outcome::Succeed && c.quota > 0;
        // A report the server answered leaves the quota it counts.
        if (reported) {
            EXPECT_TRUE(TestSupport::FramesUntil([&] {
                return Chips() - start == c.paid && Misc(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES) == c.left;
            })) << c.what;
        }
        EXPECT_EQ(Chips() - start, c.paid) << c.what;
        EXPECT_EQ(Misc(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES), c.left) << c.what;
        const auto counted = static_cast<std::int64_t>(std::min<std::size_t>(c.recipients.size(), 100));
        EXPECT_EQ(invited, reported ? std::vector<std::int64_t>{counted} : std::vector<std::int64_t>{})
            << c.what;
        EXPECT_EQ(Paid(), Chips()) << c.what;
    }
}

TEST_F(SharePanel, FromLevel26TheGiftGoesToPlayingFriendsAndTheListenerOutlivesSceneChanges) {
    SNSShareManger::Instance();
    SetLevel(26);
    // The lobby and back: the bus is emptied on the way, the panel still opens.
    EnterMachine();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Lobby"));
    Step(2);
    EnterMachine();
    Celebrate(200);
    ASSERT_TRUE(Shown("sendGiftRoot"));
    EXPECT_FALSE(Shown("inviteFriendsRoot"));
    const std::int64_t start = Chips();
    Tap("sendGiftRoot/sendGiftBtn");
    ASSERT_EQ(Client().appRequests().size(), 1u);
    const auto& gift = Client().appRequests()[0];
    EXPECT_EQ(gift.filters, std::vector<std::string>{"app_users"});
    EXPECT_EQ(gift.data, R"({"s":"2"})");
    EXPECT_TRUE(gift.excludeIds.empty());
    EXPECT_EQ(Chips(), start);                                           // the sender gets no coins
    EXPECT_EQ(Misc(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES_IN_GAME), 3);  // two friends play
    // The same panel leaves out who got the last gift.
    Celebrate(200);
    Tap("sendGiftRoot/sendGiftBtn");
    ASSERT_EQ(Client().appRequests().size(), 2u);
    EXPECT_EQ(Client().appRequests()[1].excludeIds, (std::vector<std::string>{"fb-1006", "fb-1008"}));
    EXPECT_TRUE(logs.Contains(Channel::Error, "send invitation result names no recipient"));
    EXPECT_EQ(Misc(StoreKeys::MISC_KEY_INVITE_BONUS_TIMES_IN_GAME), 3);
}

TEST_F(SharePanel, AJackpotOffersTheFeedPostAndNoFacebookLoginNoPanel) {
    SNSShareManger::Instance();
    EnterMachine();
    Celebrate(1500, true);
    ASSERT_TRUE(Shown("timelineShare"));
    EXPECT_FALSE(Shown("inviteFriendsRoot"));
    Tap("timelineShare/postTimelineBtn");
    EXPECT_EQ(Client().shares().size(), 1u);
    EXPECT_FALSE(Shown(""));

    // A small win opens nothing; logged out, a big one neither.
    Celebrate(5);
    EXPECT_FALSE(Shown(""));
    ZephSocialKitFacebook::Inst()->Logout();
    Step(1);
    Celebrate(90);
    EXPECT_FALSE(Shown(""));
}

TEST_F(SharePanel, AFeedPostOfABigWinPaysTheServersDrawOnce) {
    SNSShareManger::Instance();
    EnterMachine();
    BigWinsOnServer();
    // Celebrated as a jackpot (here from 90 bets per line), whose panel offers the feed post.
    Celebrate(90, true, 90);
    ASSERT_TRUE(Shown("timelineShare"));
    const std::int64_t start = Chips();
    Tap("timelineShare/postTimelineBtn");
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return Chips() != start; }));
    const std::int64_t paid = Chips() - start;
    EXPECT_GE(paid, 500);
    EXPECT_LE(paid, 5000);
    EXPECT_EQ(paid % 100, 0);
    EXPECT_TRUE(TestSupport::FramesUntil([&] { return ShownCash() == start + paid; }));
    EXPECT_EQ(Paid(), start + paid);

    // The same big win posted again pays nothing more.
    Celebrate(90, true, 90);
    ASSERT_TRUE(Shown("timelineShare"));
    Tap("timelineShare/postTimelineBtn");
    EXPECT_TRUE(
        TestSupport::FramesUntil([&] { return logs.Contains("invitation reward of feed not granted"); }));
    EXPECT_EQ(Chips(), start + paid);
    EXPECT_EQ(Paid(), start + paid);
}

// An invitation reward paid away from the lobby counts the balance up where the player is.
TEST_F(SharePanel, AnInvitationRewardInAMachineLeavesTheLobbyAlone) {
    EnterMachine();
    LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_INVITE_TIMES, 20);
    std::vector<std::int64_t> counted;
    Events::Messenger::AddListener<std::int64_t>(GameMessageType::PLUS_MYCASH_ANIMATION,
                                                 [&](std::int64_t amount) { counted.push_back(amount); });
    const std::int64_t start = Chips();
    FacebookOpenGraph::InviteFriendsRewards("Ava Brooks", R"({"request":"r","to":["fb-1001","fb-1002"]})");
    EXPECT_TRUE(TestSupport::FramesUntil([&] { return Chips() == start + 1000; }));
    EXPECT_EQ(counted, std::vector<std::int64_t>{1000});
    EXPECT_EQ(invited, std::vector<std::int64_t>{2});
    FacebookOpenGraph::Reset();
}

}  // namespace
