// The rewards end to end against the local game server: after the online bonus, wheel spins and
// the seven-day bonus, the balance the client holds is the one the server stored.
#include <gtest/gtest.h>

#include <functional>

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/util/Utilities.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "lobby/rewards/ActiveGiftCode.h"
#include "lobby/rewards/DailyBonus.h"
#include "lobby/rewards/FreeBonusOnline.h"
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/ServerHarness.h"
#include "lobby/rewards/WheelGameDrag.h"
#include "lobby/rewards/WheelGameInLobby.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/events/Messenger.h"
#include "platform/host/Keyboard.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UILabel.h"
#include "support/FramesUntil.h"
#include "support/LogCapture.h"

namespace {

// Each test gets a fixture with its own game server, logs a device in and copies the stored
// balance into the client's record, so both sides start equal. A reward screen is then driven
// through its public handlers while frames are stepped until a reply shows. The check is the same
// throughout: the client's balance against Stored(), which asks the server harness and not the
// client. Wheel turns and the online claim are settled in the server's reply, whereas the
// seven-day bonus is paid on the client first and reaches the server through Upload().
class RewardsAgainstServer : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        RewardHooks::Get() = {};
        ASSERT_TRUE(server.ok());
        LocalStorageHelper::SetRootDirectory(server.ClientDir());
        // Written after the root directory is set, so the seed lands in this server's client
        // directory and the screens draw the same random numbers on each run.
        ASSERT_TRUE(LocalStorageHelper::UpdateConf(Utilities::RANDOM_SEED_KEY, "46"));
        URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(server.httpPort()));
        // Asked for after the directory and the URL prefix are in place, so whatever the store and
        // the web client read at creation belongs to this test.
        agent = DataStoreAgent::Instance();
        ASSERT_NE(agent, nullptr);
        ASSERT_NE(WebServiceClient::Instance(), nullptr);
        std::string id, key;
        ASSERT_TRUE(server.Login("rewards-device", &id, &key));
        // The harness calls take the account as a number, while the agent keeps the login's text
        // form.
        uid = std::stoll(id);
        agent->Uid = id;
        agent->Skey = key;
        UserData user;
        user.id = id;
        // Starting from the server's own figure lets the tests compare whole balances, not just
        // differences.
        user.chips = Stored();
        agent->UpdateUserData(user);
    }
    void TearDown() override {
        Engine::Reset();
        RewardHooks::Get() = {};
        // The prefix and the root directory are process-wide and would otherwise carry over into
        // the next test.
        URLs::SetUrlPrefix("");
        LocalStorageHelper::SetRootDirectory("");
    }
    bool FramesUntil(const std::function<bool()>& done, double dt = 0.1) {
        return TestSupport::FramesUntil(done, dt);
    }
    std::int64_t Stored() { return server.StoredChips(uid); }
    // Uploads the change log and waits for the answer.
    void Upload() {
        // Empty until the callback runs, which keeps "no answer yet" apart from "answered with a
        // failure". The assertions below leave this helper, not the calling test, so a caller goes
        // on to its own checks after a failed upload.
        std::optional<bool> ok;
        agent->FlushLocalLogToServer(agent->getUserChip(), agent->getUserExp(),
                                     [&](bool done, auto, auto) { ok = done; });
        ASSERT_TRUE(FramesUntil([&] { return ok.has_value(); }));
        ASSERT_TRUE(*ok);
    }

    RewardsTest::ServerHarness server;
    DataStoreAgent* agent = nullptr;
    std::int64_t uid = 0;
};

TEST_F(RewardsAgainstServer, OnlineBonusClaimSetsTheStoredBalance) {
    // Has to come before the panel opens, because the panel shows the gathering time the server
    // reports.
    ASSERT_TRUE(server.AgeOnlineBonus(uid, 3600));  // an hour of gathering
    const std::int64_t before = Stored();
    Engine::GameObject* panel = Engine::Resources::Instantiate("Prefabs/FreeBonusOnline");
    panel->SetActive(true);
    auto* bonus = panel->GetComponent<FreeBonusOnline>();
    // Claiming waits until the aged hour has reached the panel. The claim is thus made from a
    // filled panel and not from its starting values.
    ASSERT_TRUE(FramesUntil([&] { return bonus->_myBonusDuration >= 3600; }));
    bonus->OnClickBtnClaimNow();
    // The claim has no callback here, so a change in the client's balance is the sign that the
    // reply was applied.
    ASSERT_TRUE(FramesUntil([&] { return agent->getUserChip() != before; }));
    EXPECT_GT(agent->getUserChip(), before);
    EXPECT_EQ(agent->getUserChip(), Stored());
    EXPECT_FALSE(panel->FindChild("LoadingUI")->activeSelf());
}

TEST_F(RewardsAgainstServer, ElevenWheelSpinsChargeEachCostOnceAndTheServerAgrees) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("WheelGame"));
    Engine::Frame(0.1);
    auto* screen = Engine::GameObject::Find("UI Root/WheelGame")->GetComponent<WheelGameInLobby>();
    ASSERT_NE(screen, nullptr);
    int prizes = 0;
    std::int64_t won = 0;
    // Runs at the end of each turn. Comparing the balances inside the listener shows that they
    // already agree when the prize is announced, with no upload in between.
    Events::Messenger::AddListener<std::int32_t>("END_WHEEL_GAME", [&](std::int32_t p) {
        ++prizes;
        won += p;  // VIP 0, no option: the prize is the win
        // The server chose the sector; the wheel rests on it.
        EXPECT_EQ(p, Wheel::PrizeOf(WheelGameDrag::Inst->transform().localEulerAngles().z));
        EXPECT_EQ(agent->getUserChip(), Stored());
    });
    const std::int64_t start = agent->getUserChip();
    for (int spin = 1; spin <= 11; ++spin) {
        screen->OnSpin();
        // Both conditions matter: the prize is counted in the listener, and the next OnSpin needs
        // a screen that has finished turning. Equality also catches a turn announced twice, as the
        // count would pass the spin number and the wait would run out.
        const bool done = FramesUntil([&] { return prizes == spin && !screen->turning; }, 0.05);
        ASSERT_TRUE(done) << spin;
        if (spin == 11) {
            EXPECT_EQ(screen->_playTime, 0);  // uploaded before the eleventh turn
        }
    }
    // Eleven turns cost 5,500 in total. With prizes adding up to 9,000, the balance would end
    // 3,500 above the start.
    EXPECT_EQ(agent->getUserChip(), start - 11 * 500 + won);
    EXPECT_EQ(Stored(), agent->getUserChip());
    // Sending the change log after the turns were already settled must leave the stored balance as
    // it is. A turn applied a second time from the log would show here.
    Upload();
    EXPECT_EQ(Stored(), agent->getUserChip());
}

TEST_F(RewardsAgainstServer, AWheelTurnWithAnOptionShowsWhatTheServerPaid) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("WheelGame"));
    Engine::Frame(0.1);
    Engine::GameObject* root = Engine::GameObject::Find("UI Root/WheelGame");
    auto* screen = root->GetComponent<WheelGameInLobby>();
    std::optional<std::int32_t> prize;
    Events::Messenger::AddListener<std::int32_t>("END_WHEEL_GAME", [&](std::int32_t p) { prize = p; });
    const std::int64_t start = agent->getUserChip();
    // Choosing an option starts the turn by itself, so there is no OnSpin call.
    screen->OnSetAdditionalBonus("3");  // the server's table: +100 % for 20,000
    ASSERT_TRUE(FramesUntil([&] { return prize && !screen->turning; }, 0.05));
    // The option adds the prize once more. A prize of 1,250 shows 2,500, and the balance ends at
    // start - 20,500 + 2,500, which is 18,000 below the start.
    EXPECT_EQ(screen->bonus, *prize * 2);
    EXPECT_EQ(agent->getUserChip(), start - 500 - 20000 + *prize * 2);
    EXPECT_EQ(Stored(), agent->getUserChip());
    // The label may take further frames to reach its final text, so it is waited for instead of
    // read at once.
    ASSERT_TRUE(FramesUntil([&] {
        return root->FindChild("resultLabel")->GetComponent<UI::UILabel>()->text() ==
               Text::FormatInteger(*prize * 2, "#,##0");
    }));
}

TEST_F(RewardsAgainstServer, SevenDayCollectIsStoredByTheServer) {
    // The list and the streak are set before the scene loads, since the screen builds its days
    // from them.
    agent->daily7Bonus = {20000, 40000, 60000, 80000, 100000, 150000, 200000};
    agent->LoginStreakDay = 0;  // day 1, the day the server's login issued (counted from 0)
    const std::int64_t start = agent->getUserChip();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("DailyBonus"));
    Engine::Frame(0.1);
    auto* screen = Engine::GameObject::Find("UI Root/DailyBonus")->GetComponent<DailyBonus>();
    screen->OnClickGetIt();
    // No frames are stepped between the tap and this check: the client pays itself at once, and
    // the server learns of it in the upload that follows.
    EXPECT_EQ(agent->getUserChip(), start + 20000);
    Upload();
    EXPECT_EQ(Stored(), start + 20000);
}

TEST_F(RewardsAgainstServer, TheGiftCodeIsJudgedByTheServerAndPaysOncePerAccount) {
    Engine::GameObject* panel = Engine::Resources::Instantiate("Prefabs/GiftCodePanel");
    ASSERT_NE(panel, nullptr);
    auto* gift = panel->GetComponent<ActiveGiftCode>();
    // Capturing starts before the first code is entered, because a refused or reused code is
    // recognised here by its log line.
    TestSupport::LogCapture logs;
    const auto enter = [&](const std::string& code) {
        // An accepted code hides the panel, so each entry shows it again before opening the
        // keyboard.
        panel->SetActive(true);
        gift->OnActiveGiftCode();
        EXPECT_EQ(Host::Keyboard::placeholder(), "Enter Gift Code:");
        Host::Keyboard::SetText(code);
        Host::Keyboard::Done();
    };
    enter("NOT-A-CODE");
    ASSERT_TRUE(FramesUntil([&] { return logs.Contains("gift code not accepted"); }));
    // A refused code leaves no trace in the account's settings, and the panel stays open for
    // another try.
    EXPECT_EQ(agent->GetUserExtraConfString("Gift_code"), std::nullopt);
    EXPECT_TRUE(panel->activeSelf());

    enter("MARZELLE30K");
    ASSERT_TRUE(FramesUntil([&] { return agent->GetUserExtraConfString("Gift_code").has_value(); }));
    EXPECT_EQ(agent->GetUserExtraConfString("Gift_code"), "MARZELLE30K");
    const auto message = agent->GetUserExtraConfString("Gift_Message");
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("\"rewards_amount\":30000"), std::string::npos);
    EXPECT_FALSE(panel->activeSelf());
    // Kept so that the second entry can be shown not to move the activation time.
    const auto firstTime = agent->GetUserExtraConfString("gift_code_active_time");

    // Entered again: the server pays nothing more and no second message is made.
    agent->UnsetUserExtraConf("Gift_Message");
    enter("MARZELLE30K");
    ASSERT_TRUE(FramesUntil([&] { return logs.Contains("gift code already used by this account"); }));
    // The first message was removed beforehand, so a missing value here proves that no new one was
    // written.
    EXPECT_EQ(agent->GetUserExtraConfString("Gift_Message"), std::nullopt);
    EXPECT_EQ(agent->GetUserExtraConfString("gift_code_active_time"), firstTime);
}

}  // namespace
