// The reward screens built from their data, on a fixed clock, with frames driven by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/DeviceClock.h"
#include "core/web/URLs.h"
#include "lobby/rewards/ComePlayNewSlot.h"
#include "lobby/rewards/DailyBonus.h"
#include "lobby/rewards/DailyFreeCoinsDlg.h"
#include "lobby/rewards/FeedbackUI.h"
#include "lobby/rewards/FreeBonusOnline.h"
#include "lobby/rewards/GiftCodeRules.h"
#include "lobby/rewards/RateDlg.h"
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/TournamentUI.h"
#include "lobby/rewards/ToutnamentModel.h"
#include "lobby/rewards/VipWelcome.h"
#include "lobby/rewards/VipWelcomeRules.h"
#include "lobby/rewards/WheelGameDrag.h"
#include "lobby/rewards/WheelGameInLobby.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/events/Messenger.h"
#include "platform/host/Keyboard.h"
#include "platform/render/Collect.h"
#include "platform/render/RenderList.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "support/EngineTest.h"
#include "support/FramesUntil.h"
#include "support/LogCapture.h"
#include "support/RefusingPort.h"

namespace {

using TestSupport::FramesUntil;

// 2026-12-29 07:00:00 UTC.
constexpr std::int64_t kNow = 1798527600;

// Fixture for the reward screens with no server behind them: requests are refused, and replies a
// test needs are handed straight to the screen's reply handlers. Time has two separate sources.
// SetClock() moves the device clock that countdowns and dates read, while Step() advances frames
// and their delta time, so a countdown test must move the clock and then step for the screen to
// notice. Player data comes from the shared DataStoreAgent and is set before a scene or prefab is
// created.
class RewardScreens : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clock is fixed before the agent is asked for, so nothing set up after this sees the
        // real time.
        SetClock(kNow);
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        // Requests the screens make go to a port that refuses them, never to a server of this machine.
        URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(TestSupport::RefusingPort()));
        agent = DataStoreAgent::Instance();
        ASSERT_NE(agent, nullptr);
        SetChips(100000);
        RewardHooks::Get() = {};
    }
    void TearDown() override {
        // Hooks set by tests capture locals by reference, so they are cleared before anything else
        // can call them.
        RewardHooks::Get() = {};
        DeviceClock::SetSourceForTesting({});
        URLs::SetUrlPrefix("");
        LocalStorageHelper::SetRootDirectory("");
        EngineTest::TearDown();
    }
    void SetClock(std::int64_t seconds) {
        now = seconds;
        // The source reads the member through this, so it must be removed in TearDown, before the
        // fixture is destroyed.
        DeviceClock::SetSourceForTesting(
            [this] { return DeviceClock::TimePoint(std::chrono::seconds(now)); });
    }
    // Replaces the whole player record, so fields other than id and chips return to their
    // defaults. The cached balance is dropped as well, otherwise an earlier amount could hide the
    // new one.
    void SetChips(std::int64_t chips) {
        UserData user;
        user.id = "7";
        user.chips = chips;
        agent->UpdateUserData(user);
        agent->curChipCached.reset();
    }
    static std::string LabelText(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* go = root->FindChild(path);
        auto* label = go ? go->GetComponent<UI::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }

    std::int64_t now = 0;
    DataStoreAgent* agent = nullptr;
};

// --- online bonus

std::string ViewText(int vip, int duration, long long bonus) {
    // Builds the whole reply envelope as the server sends it, with code 0 around the view's three
    // fields, so OnViewReply parses it as it would a real answer.
    return R"({"code": 0, "message": "", "data": {"vipLevel": )" + std::to_string(vip) + R"(, "duration": )" +
           std::to_string(duration) + R"(, "bonus": )" + std::to_string(bonus) + "}}";
}

TEST_F(RewardScreens, OnlineBonusRowsAndCountLoopsFollowTheGatheringTime) {
    Engine::GameObject* panel = Engine::Resources::Instantiate("Prefabs/FreeBonusOnline");
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    auto* bonus = panel->GetComponent<FreeBonusOnline>();
    ASSERT_NE(bonus, nullptr);

    // A VIP level of -2 is read as 0. With 43,200 seconds gathered the twelve-hour limit is
    // reached, so the amounts stand still and no count loop runs.
    bonus->OnViewReply(true, ViewText(-2, 43200, 777));
    EXPECT_EQ(bonus->_myVipLevel, 0);
    EXPECT_EQ(panel->FindChild("MyVip")->GetComponent<UI::UISprite>()->spriteName, "vip0a");
    EXPECT_EQ(LabelText(panel, "MyBonusCoin"), "777");
    EXPECT_EQ(LabelText(panel, "VipRows/Vip5/label"), "600,000");  // at the cap
    EXPECT_EQ(LabelText(panel, "Vip5BonusCoin"), "1,200,000");
    EXPECT_EQ(bonus->runningRoutines(), 0);

    // One second below the limit, so the loops start: one for the player's own amount and one for
    // each VIP row.
    bonus->OnViewReply(true, ViewText(1, 43199, 10));
    EXPECT_EQ(LabelText(panel, "VipRows/Vip1/label"), "43,199");  // one coin a second at VIP 1
    EXPECT_EQ(bonus->runningRoutines(), 1 + FreeBonusOnline::kVipRows);
    // Three seconds pass. A wait of more than one second per coin leaves room for at most three,
    // so the amount ends between 11 and 13.
    Step(30, 0.1);  // the player's loop at VIP 1 adds a coin after more than a second
    EXPECT_GT(bonus->_myBonus, 10);
    EXPECT_LE(bonus->_myBonus, 13);

    panel->SetActive(false);
    // Hiding the panel must stop the loops, or they would go on counting on a panel nobody sees.
    EXPECT_EQ(bonus->runningRoutines(), 0);
}

TEST_F(RewardScreens, OnlineBonusCountdownAfterAClaimAndTheOfferPanel) {
    Engine::GameObject* panel = Engine::Resources::Instantiate("Prefabs/FreeBonusOnline");
    panel->SetActive(true);
    auto* bonus = panel->GetComponent<FreeBonusOnline>();
    auto* claim = panel->FindChild("BtnClaim")->GetComponent<UI::UIButton>();
    // The first frame turns the countdown Ready and the second writes the claim text.
    Step(2);
    EXPECT_EQ(LabelText(panel, "DownCount"), "Claim Reward");
    EXPECT_TRUE(claim->isEnabled());

    bonus->Reload();
    // Reload ends the countdown 120 seconds after the clock's time, so one second later 119
    // remain.
    SetClock(kNow + 1);
    Step();
    EXPECT_EQ(LabelText(panel, "DownCount"), "01:59");
    EXPECT_FALSE(claim->isEnabled());
    // One second past the end; again one frame changes the status and the next shows it.
    SetClock(kNow + 121);
    Step(2);
    EXPECT_EQ(LabelText(panel, "DownCount"), "Claim Reward");
    EXPECT_TRUE(claim->isEnabled());

    // Three hours are above the 100 minutes the text can show, hence "99:59". The status is set as
    // well because the countdown was left Ready, and in that state the end time is not shown.
    bonus->SetEndTime(DateTime::UtcNow().AddSeconds(3 * 3600));
    bonus->SetStatus(LobbyItemCollectStatus::DownCount);
    Step();
    EXPECT_EQ(LabelText(panel, "DownCount"), "99:59");
    // The player record keeps the claim time it had: the countdown's own is apart from it.
    EXPECT_EQ(agent->GetLocalUserData()->lastClaimFreeTime, DateTime());

    // A meter at stage 3 offers VIP first; stage 2 claims at once.
    agent->LoadOnlineBonusConfig(Json::parse(
        R"({"stg": [10, 30, 60, 90], "cfg": {"0": {"vipLevel": "0", "maxHour": "12", "maxBonus": "20000"}}})"));
    bonus->OnViewReply(true, ViewText(0, 100, 0));
    // The cap loaded above is 20,000, so 14,000 is 70 %: past the 60 mark but short of 90, which
    // is stage 2.
    bonus->_myBonus = 14000;  // 70 % of the cap
    bonus->OnClickBtnClaim();
    EXPECT_FALSE(panel->FindChild("TipsUI")->activeSelf());
    EXPECT_TRUE(panel->FindChild("LoadingUI")->activeSelf());  // the claim is under way
    // Far past the 90 mark, which is stage 3. The click now opens the offer and shows the gathered
    // amount there.
    bonus->_myBonus = 1'000'000;
    bonus->OnClickBtnClaim();
    EXPECT_TRUE(panel->FindChild("TipsUI")->activeSelf());
    EXPECT_EQ(LabelText(panel, "TipsUI/MyBonusCoin"), "1,000,000");
    bonus->OnClickBtnCloseTipsUI();
    EXPECT_FALSE(panel->FindChild("TipsUI")->activeSelf());
}

TEST_F(RewardScreens, AFailedClaimHidesTheOverlaySoThePlayerCanRetry) {
    Engine::GameObject* panel = Engine::Resources::Instantiate("Prefabs/FreeBonusOnline");
    panel->SetActive(true);
    auto* bonus = panel->GetComponent<FreeBonusOnline>();
    // Switched on by hand, in place of the click that would start a claim, so the reply handler
    // has an overlay to hide.
    panel->FindChild("LoadingUI")->SetActive(true);
    bonus->OnClaimReply(false, std::nullopt);
    EXPECT_FALSE(panel->FindChild("LoadingUI")->activeSelf());
    panel->FindChild("LoadingUI")->SetActive(true);
    // An answer that arrives but refuses the claim must free the panel just as a failed request
    // does, and pay nothing.
    bonus->OnClaimReply(true, std::string(R"({"code": 0, "data": {"receiveSuccess": 0}})"));
    EXPECT_FALSE(panel->FindChild("LoadingUI")->activeSelf());
    EXPECT_EQ(agent->getUserChip(), 100000);
}

TEST_F(RewardScreens, AFailedViewIsAskedAgainAfterAGrowingPause) {
    Engine::GameObject* panel = Engine::Resources::Instantiate("Prefabs/FreeBonusOnline");
    panel->SetActive(true);
    auto* bonus = panel->GetComponent<FreeBonusOnline>();
    std::vector<float> waits;
    // A chain with the panel's own limits, run without the panel so that the waits can be read
    // directly. Fired() ends one wait before Schedule() asks for the next.
    RetryChain chain{OnlineBonus::kFirstRetrySeconds, OnlineBonus::kMaxRetrySeconds};
    for (int i = 0; i < 8; ++i) {
        waits.push_back(*chain.Schedule());
        chain.Fired();
    }
    // Each wait doubles from half a second; the step after 16 would be 32 and is held at 30.
    EXPECT_EQ(waits, (std::vector<float>{0.5f, 1, 2, 4, 8, 16, 30, 30}));
    // One failure waits; a second failure meanwhile starts no second wait.
    bonus->OnViewReply(false, std::nullopt);
    bonus->OnViewReply(false, std::nullopt);
    EXPECT_TRUE(bonus->viewRetry.Waiting());
}

// --- seven-day bonus

struct DailyCase {
    // The login streak counted from 0; it wraps after seven days, so 7 is day one again.
    int streak;
    std::vector<std::int32_t> list;
    std::int64_t paid;
};

TEST_F(RewardScreens, SevenDayPaysTodaysAmountOnceAndShowsTheList) {
    const std::vector<std::int32_t> nine = {11, 22, 33, 44, 55, 66, 77, 88, 99};
    // An empty list pays the first built-in day even at streak 13. Three entries at streak 5 pay
    // the built-in third day, 60,000. With nine entries, streak 6 pays the seventh, 77, and streak
    // 7 wraps round to the first, 11.
    const DailyCase cases[] = {
        {0, {}, 20000}, {13, {}, 20000}, {5, {1, 2, 3}, 60000}, {6, nine, 77}, {7, nine, 11}};
    for (const auto& c : cases) {
        // Reset for each case so that the expected balance is 1,000 plus this case's amount alone.
        SetChips(1000);
        agent->daily7Bonus = c.list;
        agent->LoginStreakDay = c.streak;
        ASSERT_TRUE(Engine::SceneManager::LoadScene("DailyBonus"));
        Step();
        auto* screen = Engine::GameObject::Find("UI Root/DailyBonus")->GetComponent<DailyBonus>();
        ASSERT_NE(screen, nullptr);
        screen->OnClickGetIt();
        screen->OnClickGetIt();  // the button is off after the first tap
        EXPECT_EQ(agent->getUserChip(), 1000 + c.paid) << c.streak << " " << c.list.size();
        // The screen keeps no more than the first seven entries of a longer list.
        EXPECT_EQ(screen->_daily7Bonus.size(), std::min<std::size_t>(c.list.size(), 7));
    }
    // Still the scene of the last case, streak 7 with nine entries: day seven shows 77, and day
    // one is the one just collected.
    Engine::GameObject* root = Engine::GameObject::Find("UI Root/DailyBonus");
    EXPECT_EQ(LabelText(root, "Days/Day7/amount"), "77");
    EXPECT_TRUE(root->FindChild("Days/Day1/collected")->activeSelf());
}

TEST_F(RewardScreens, FreeChipsDialogPaysWhileClaimsAreLeft) {
    // One claim left, set before the dialog is made because its text shows the count.
    LocalStorageHelper::UpdateMiscIntConf(DailyFreeCoinsDlg::kCountKey, 1);
    Engine::GameObject* go = Engine::Resources::Instantiate(DailyFreeCoinsDlg::kTemplate);
    auto* dlg = go->GetComponent<DailyFreeCoinsDlg>();
    std::vector<std::int64_t> raised;
    Events::Messenger::AddListener<std::int64_t>("PLUS_MYCASH_ANIMATION",
                                                 [&](std::int64_t v) { raised.push_back(v); });
    EXPECT_EQ(LabelText(go, "NewUserBonusDlg/text2"), "1");
    EXPECT_TRUE(dlg->IsShowing());
    dlg->OnBtnCollect();
    EXPECT_EQ(agent->getUserChip(), 102000);
    EXPECT_EQ(raised, std::vector<std::int64_t>{2000});
    // The second tap finds the count at 0, and the check below shows that it stays there and does
    // not go negative.
    dlg->OnBtnCollect();  // none left: nothing paid
    EXPECT_EQ(agent->getUserChip(), 102000);
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf(DailyFreeCoinsDlg::kCountKey), 0);
}

// --- lobby wheel

TEST_F(RewardScreens, WheelOpensTheShopWhenTheBalanceIsBelowTwiceTheCost) {
    // 900 would pay for one turn at 500 but is below 1,000, twice the cost, so the shop opens
    // instead of a spin.
    SetChips(900);
    int shops = 0;
    // Closes the shop at once, as a player who buys nothing would. Control returns to the wheel,
    // which must neither charge nor turn.
    RewardHooks::Get().openMiniShop = [&](std::int32_t pack, std::function<void()> onClose) {
        EXPECT_EQ(pack, 4);
        ++shops;
        onClose();
    };
    ASSERT_TRUE(Engine::SceneManager::LoadScene("WheelGame"));
    Step();
    auto* screen = Engine::GameObject::Find("UI Root/WheelGame")->GetComponent<WheelGameInLobby>();
    screen->OnSpin();
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(agent->getUserChip(), 900);
    EXPECT_FALSE(WheelGameDrag::Inst->isRotation);
    EXPECT_TRUE(Engine::GameObject::Find("UI Root/WheelGame/WheelRoot")->activeSelf());
}

TEST_F(RewardScreens, AWheelTurnTheServerDoesNotAnswerChargesNothingAndTheWheelStaysStill) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("WheelGame"));
    Step();
    Engine::GameObject* root = Engine::GameObject::Find("UI Root/WheelGame");
    auto* screen = root->GetComponent<WheelGameInLobby>();
    EXPECT_EQ(LabelText(root, "WheelRoot/addi/3/label"), "1500");
    std::vector<std::int32_t> errors;
    Events::Messenger::AddListener<std::int32_t>("MSG_ON_ERROR",
                                                 [&](std::int32_t code) { errors.push_back(code); });
    // This starts a turn with the option. While the request is open the way back is disabled, so
    // the player cannot leave halfway.
    screen->OnSetAdditionalBonus("3");
    EXPECT_FALSE(root->FindChild("btnBack")->GetComponent<UI::UIButton>()->isEnabled());
    // The refused connection comes back as one error message. The cost must not have been taken by
    // then, and the spin button has to work again for another try.
    ASSERT_TRUE(FramesUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::int32_t>{200});
    EXPECT_EQ(agent->getUserChip(), 100000);
    EXPECT_FALSE(WheelGameDrag::Inst->isRotation);
    EXPECT_FALSE(screen->turning);
    EXPECT_TRUE(root->FindChild("WheelRoot/btnSpin")->GetComponent<UI::UIButton>()->isEnabled());

    // A number past the five options and a text that is no number are both turned away before any
    // spin begins.
    screen->OnSetAdditionalBonus("9");  // beyond the options: no spin
    screen->OnSetAdditionalBonus("x");
    EXPECT_FALSE(WheelGameDrag::Inst->isRotation);
}

// The disc comes to rest in the sector it is sent to, whatever the frame times.
TEST_F(RewardScreens, TheWheelComesToRestInTheSectorItIsGiven) {
    for (const float dt : {1.0f / 60, 1.0f / 24, 0.05f, 1.0f / 144}) {
        // Every fifth sector is tried, from three starting angles and at four frame times.
        for (int sector = 0; sector < Wheel::kSectors; sector += 5) {
            for (const float start : {0.0f, 123.0f, 359.0f}) {
                Wheel::Motion motion(start);
                // Aims 10 degrees into the sector, away from its edge, so a small rounding error
                // cannot tip the result into a neighbour.
                motion.StartTowards(620, Wheel::kSectorDegrees * static_cast<float>(sector) + 10);
                int frames = 0;
                // Step() reports true on the frame that comes to rest, and that frame is not
                // counted since the test stops there. 124 steps therefore leave the counter at
                // 123. The bound of 1,000 ends the loop if the disc never settles.
                while (!motion.Step(dt) && ++frames < 1000) {
                }
                EXPECT_LT(frames, 1000);
                EXPECT_EQ(Wheel::SectorOf(motion.degrees()), sector) << dt << " " << start;
                // About the turns of the free motion: 124 frames of a speed falling from 620.
                EXPECT_EQ(frames, 123);
            }
        }
    }
}

TEST_F(RewardScreens, AFailedUploadBeforeTheEleventhTurnChargesNothing) {
    agent->Uid = "7";
    agent->Skey = "k";
    ASSERT_TRUE(Engine::SceneManager::LoadScene("WheelGame"));
    Step();
    auto* screen = Engine::GameObject::Find("UI Root/WheelGame")->GetComponent<WheelGameInLobby>();
    std::vector<std::int32_t> errors;
    Events::Messenger::AddListener<std::int32_t>("MSG_ON_ERROR",
                                                 [&](std::int32_t code) { errors.push_back(code); });
    // Puts the turn counter at its limit directly, without ten real turns. The next spin must then
    // upload the change log first, and that upload meets the refusing port.
    screen->_playTime = Wheel::MAX_PLAY_TIME;
    screen->OnSpin();
    const bool answered = FramesUntil([&] { return !errors.empty(); });
    ASSERT_TRUE(answered);
    EXPECT_EQ(errors, std::vector<std::int32_t>{200});
    // The cost may be taken only after the upload succeeds, so a failure leaves the balance whole.
    EXPECT_EQ(agent->getUserChip(), 100000);
    EXPECT_FALSE(WheelGameDrag::Inst->isRotation);
}

// --- pop-ups, tournaments

TEST_F(RewardScreens, VipWelcomeOffersLastMonthsBonusAndClaimSettlesIt) {
    RewardHooks::Get().vipLevel = [] { return 2; };
    // Level 2 earns 10 % of the month's total: 100,000 recorded below gives an offer of 10,000.
    RewardHooks::Get().monthlyVipPercent = [](std::int32_t level) { return level == 2 ? 10 : 0; };
    RewardHooks::Get().dailyFreeSpins = [](std::int32_t) { return 3; };
    const DateTime march15(2026, 3, 15, 9, 0, 0, DateTimeKind::Utc);
    // The total is recorded for March and the clock stands in April. The month directly before the
    // current one is what makes the bonus claimable.
    agent->SetUserExtraConf(VipWelcome::VIP_DATA_DATE, VipMonthly::DateCode(march15));
    agent->SetUserExtraConfLong(VipWelcome::VIP_DATA_KEY, 100000);
    SetClock(DateTime(2026, 4, 2, 9, 0, 0, DateTimeKind::Utc).ToUnixSeconds());
    // Two free spins are already there; the claim adds the three of this level, giving 5.
    LocalStorageHelper::UpdateMiscIntConf(VipWelcome::kPresentFreeSpins, 2);

    Engine::GameObject* go = Engine::Resources::Instantiate(VipWelcome::kTemplate);
    ASSERT_NE(go, nullptr);
    auto* dlg = go->GetComponent<VipWelcome>();
    dlg->Show();
    EXPECT_TRUE(dlg->IsShowing());
    EXPECT_EQ(LabelText(go, "labelCoins"), "10000");
    EXPECT_FALSE(go->FindChild("labelInfoClaim")->activeSelf());
    EXPECT_EQ(LabelText(go, "labelFreeSpins"), "3");
    dlg->OnClaim();
    EXPECT_EQ(agent->getUserChip(), 110000);
    // Claiming clears the total and moves the date to the current month, so the same purchases
    // cannot be paid again.
    EXPECT_EQ(agent->GetUserExtraConfLong(VipWelcome::VIP_DATA_KEY), 0);
    EXPECT_EQ(agent->GetUserExtraConf(VipWelcome::VIP_DATA_DATE), VipMonthly::DateCode(DateTime::UtcNow()));
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf(VipWelcome::kPresentFreeSpins), 5);

    // Two months later with purchases since: nothing offered, the days to the first are shown.
    agent->SetUserExtraConfLong(VipWelcome::VIP_DATA_KEY, 5000);
    // The recorded month is now April, from the claim above, and June is two months on. The 5,000
    // are dropped to zero without an offer.
    SetClock(DateTime(2026, 6, 2, 9, 0, 0, DateTimeKind::Utc).ToUnixSeconds());
    Engine::GameObject* again = Engine::Resources::Instantiate(VipWelcome::kTemplate);
    again->GetComponent<VipWelcome>()->Show();
    // From June 2 to July 1 are 29 days.
    EXPECT_EQ(LabelText(again, "labelInfoClaim"), "29 days to claim.");
    EXPECT_FALSE(again->FindChild("labelCoins")->activeSelf());
    EXPECT_EQ(agent->GetUserExtraConfLong(VipWelcome::VIP_DATA_KEY), 0);
}

TEST_F(RewardScreens, SmallRulesOfThePopUps) {
    EXPECT_EQ(ComePlayNewSlot::PictureOf("s7"), "007_x");
    // The zeros are a fixed prefix, not padding to a width: s10 becomes 0010_x, not 010_x.
    EXPECT_EQ(ComePlayNewSlot::PictureOf("s10"), "0010_x");
    EXPECT_EQ(ComePlayNewSlot::PictureOf("x7"), std::nullopt);
    EXPECT_EQ(FeedbackUI::CharacterCount("123456789"), 9u);
    // Counts characters, not bytes: two accented letters take two bytes each, so 12 bytes make 10
    // characters. The literal is split because the hex escape would otherwise swallow the letters
    // c, d and e as further digits.
    EXPECT_EQ(FeedbackUI::CharacterCount("ab\xc3\xa9\xc3\xa9"
                                         "cdefgh"),
              10u);

    std::int64_t amount = 0;
    EXPECT_EQ(
        GiftCode::ReadReply(true, std::string(R"({"code":0,"data":{"paid":1,"amount":30000}})"), &amount),
        GiftCode::Outcome::Paid);
    EXPECT_EQ(amount, 30000);
    // Code 0 with paid 0 means that the code is good but this account has had it, unlike the 403
    // below, which is a refusal. The amount pointer may be null for outcomes that pay nothing.
    EXPECT_EQ(GiftCode::ReadReply(true, std::string(R"({"code":0,"data":{"paid":0,"amount":0}})"), nullptr),
              GiftCode::Outcome::UsedBefore);
    EXPECT_EQ(GiftCode::ReadReply(true, std::string(R"({"code":403,"message":"no","data":{}})"), nullptr),
              GiftCode::Outcome::Refused);
    EXPECT_EQ(GiftCode::ReadReply(false, std::nullopt, nullptr), GiftCode::Outcome::Refused);
    const Json list = GiftCode::MessageList("2026-12-29T07:00:00.0000000Z", 30000);
    EXPECT_EQ(list[0]["rewards_amount"], 30000);
    EXPECT_EQ(list[0]["type"], 3);
}

TEST_F(RewardScreens, RateRequestCountsRefusals) {
    int announced = 0;
    Events::Messenger::AddListener("GAME_MSG_ON_RATE_DLG_POPUP", std::function<void()>([&] { ++announced; }));
    // Four refusals take the counter from 3 to -1; the dialog is still made on the fourth round.
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject* dlg = RateDlg::RateDialogPopup(true, nullptr);
        ASSERT_NE(dlg, nullptr);
        dlg->GetComponent<RateDlg>()->OnClose();
    }
    EXPECT_EQ(announced, 3);  // 3, 2, 1 announced; at 0 the dialog opens unannounced
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf(RateDlg::kTimesKey), -1);
    // Choosing to rate sets the counter to 0, whatever the refusals had left in it.
    RateDlg::RateDialogPopup(false, nullptr)->GetComponent<RateDlg>()->OnRate();
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf(RateDlg::kTimesKey), 0);
}

TEST_F(RewardScreens, RateButtonOpensTheStorePageThroughTheHost) {
    // The address is a static shared by the process, so the value found here is put back at the
    // end.
    const std::string kept = RateDlg::storePageUrl;
    struct Case {
        std::string setting;
        bool opened;
    };
    const Case cases[] = {
        {RateDlg::kStorePage, true},  // the default: the store's own page address
        {"https://store.example.org/apps/marzelle", true},
        {"file:///etc/passwd", false},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a warning from an earlier one is not counted again.
        TestSupport::LogCapture logs;
        RateDlg::storePageUrl = c.setting;
        // Leaves a known address as the last one opened. If the host turns the next one down, this
        // one is still there.
        Host::OpenUrl("https://before.example.org/");
        Engine::GameObject* dlg = RateDlg::RateDialogPopup(true, nullptr);
        ASSERT_NE(dlg, nullptr);
        dlg->GetComponent<RateDlg>()->OnRate();
        EXPECT_EQ(Host::LastOpenedUrl(), c.opened ? c.setting : "https://before.example.org/") << c.setting;
        EXPECT_EQ(logs.Contains("the host cannot open the store page"), !c.opened) << c.setting;
        // The request counts as settled even when the page could not be opened.
        EXPECT_EQ(LocalStorageHelper::GetMiscIntConf(RateDlg::kTimesKey), 0);
    }
    RateDlg::storePageUrl = kept;
}

TEST_F(RewardScreens, TournamentsCountDownAndRowsAreMadeOnce) {
    const DateTime start(2026, 12, 29, 8, 0, 0, DateTimeKind::Local);
    ToutnamentModel::Inst().GenTestData(start);
    const auto& items = ToutnamentModel::Inst().items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(ToutnamentModel::TimeLeftText(items[0], start), "10:00");
    EXPECT_EQ(ToutnamentModel::TimeLeftText(items[0], start.AddSeconds(1)), "09:59");
    // The first tournament runs ten minutes, so 690 seconds after the start it is 90 seconds over.
    // The text rounds minutes down and keeps the remaining seconds, as the online bonus countdown
    // does.
    EXPECT_EQ(ToutnamentModel::TimeLeftText(items[0], start.AddSeconds(690)), "-02:-30");
    EXPECT_EQ(ToutnamentModel::TimeLeftText(items[4], start), "45:00");
    EXPECT_EQ(items[2].slotId, "s9");

    Engine::GameObject* view = Engine::Resources::Instantiate("Prefabs/TournamentUI");
    // Creating the prefab is what sets the shared instance.
    ASSERT_NE(TournamentUI::Inst, nullptr);
    TournamentUI::Inst->Show();
    // Showing the list twice must reuse the five rows; rows made again would give ten children in
    // the scroll view.
    TournamentUI::Inst->Show();
    EXPECT_EQ(TournamentUI::Inst->rows().size(), 5u);
    EXPECT_EQ(view->FindChild("View/Scroll")->transform().childCount(), 5);
    EXPECT_EQ(LabelText(TournamentUI::Inst->rows()[4], "prizePool"), "50,000");
}

// Each extra-bonus button says what it buys (a share of the prize on top) and what it costs.
TEST_F(RewardScreens, WheelPriceButtonsSayWhatTheyBuy) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("WheelGame"));
    Step();
    Engine::GameObject* root = Engine::GameObject::Find("UI Root/WheelGame");
    const char* const bought[] = {"+30% PRIZE", "+50% PRIZE", "+100% PRIZE", "+150% PRIZE", "+200% PRIZE"};
    const char* const costs[] = {"500", "1000", "1500", "2000", "2500"};
    Render::RenderList list;
    // Collected after a frame has run. The list holds what would be drawn, so a label that exists
    // but is hidden or missing from the picture fails the test even if its text is right.
    Render::Collect(list);
    for (int i = 0; i < 5; ++i) {
        const std::string button = "WheelRoot/addi/" + std::to_string(i + 1);
        EXPECT_EQ(LabelText(root, button + "/bonus"), bought[i]);
        EXPECT_EQ(LabelText(root, button + "/label"), costs[i]);
        // Paths in the render list start at the scene's root object, while LabelText() searches
        // below the wheel, hence the longer prefix.
        const Render::Command* face = list.Find("UI Root/WheelGame/" + button);
        ASSERT_NE(face, nullptr);
        for (const char* part : {"/bonus", "/label", "/coin"}) {  // drawn, on the button
            const Render::Command* c = list.Find("UI Root/WheelGame/" + button + part);
            ASSERT_NE(c, nullptr) << button << part;
            // Each part has to lie inside the button's face on all four sides; touching the edge
            // is allowed.
            EXPECT_GE(c->bounds().xMin, face->bounds().xMin) << button << part;
            EXPECT_LE(c->bounds().xMax, face->bounds().xMax) << button << part;
            EXPECT_GE(c->bounds().yMin, face->bounds().yMin) << button << part;
            EXPECT_LE(c->bounds().yMax, face->bounds().yMax) << button << part;
        }
    }
}

// The online bonus panel: its VIP badge clear of the title, the countdown clear of the button.
TEST_F(RewardScreens, OnlineBonusPartsDoNotOverlap) {
    Engine::GameObject* panel = Engine::Resources::Instantiate("Prefabs/FreeBonusOnline");
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    Step();
    Render::RenderList list;
    Render::Collect(list);
    const auto box = [&](const char* path) {
        const Render::Command* c = list.Find(std::string("FreeBonusOnline/") + path);
        EXPECT_NE(c, nullptr) << path;
        // The missing part has already been reported as a failure; the empty box only lets the
        // remaining checks run.
        if (!c) return Render::Rect{};
        if (c->kind != Render::CommandKind::Text || c->text.lines.empty()) return c->bounds();
        // A label's printed text rather than its whole box.
        Render::Rect r = c->bounds();
        // Takes the first line's width and centres it on the label's box, so this fits centred
        // labels of a single line.
        const float w = c->text.lines[0].width;
        const float middle = (r.xMin + r.xMax) / 2;
        const float top = r.yMax - (c->rect.yMax - c->text.lines[0].top);
        return Render::Rect{middle - w / 2, top - c->text.lineHeight, middle + w / 2, top};
    };
    const auto apart = [](const Render::Rect& a, const Render::Rect& b) {
        // Being clear of each other along one axis is enough, and boxes that share an edge count
        // as apart.
        return a.xMax <= b.xMin || b.xMax <= a.xMin || a.yMax <= b.yMin || b.yMax <= a.yMin;
    };
    EXPECT_TRUE(apart(box("MyVip"), box("title")));
    EXPECT_TRUE(apart(box("DownCount"), box("BtnClaim")));
    EXPECT_TRUE(apart(box("DownCount"), box("Vip5BonusCoin")));
}

}  // namespace
