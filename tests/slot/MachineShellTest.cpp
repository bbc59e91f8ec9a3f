// The machine screen's shell as the player meets it in a machine scene: the new-machine offer's
// "Play" enters the offered machine, the visit's rate request and win statistics, the latest
// machine and the player's name, and the lock tips of the bet and the auto-spin counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/ExceptionMon.h"
#include "core/runtime/GameSingleton.h"
#include "core/ui/uiRootCtrl.h"
#include "lobby/rewards/ComePlayNewSlot.h"
#include "platform/anim/CurveAnimation.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/lines/LineLibrary.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "presentation/effects/FxEnablePlay.h"
#include "presentation/flights/PayoutCoinsController.h"
#include "presentation/flights/UserExpEffects.h"
#include "slot/ScreenFixture.h"

namespace {

using namespace ScreenTest;

class MachineShell : public ScreenFixture<Zeph::Slot::SlotMachine> {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
    }
    // The pirate machine with the scripted server and recording services.
    void Enter(std::int64_t chips = 300'000) {
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Pirate"));
        screen_ = dynamic_cast<Zeph::Slot::SlotMachine*>(SlotBase::Inst());
        ASSERT_NE(screen_, nullptr);
        auto s = SceneServices(*screen_, chips);
        s.paylines = [this] { return &paylines_; };
        s.loadMachine = [this](const std::string& id) { entered_.push_back(id); };
        s.latestGame = [this](const std::string& id) { latest_ = id; };
        s.playerName = [] { return std::string("Corsair"); };
        s.sceneLoaded = [this] { ++sceneLoaded_; };
        s.winStats = [this](std::int64_t weekly, std::int64_t biggest) {
            stats_.push_back({weekly, biggest});
        };
        s.rateDialog = [this](GameObject*) { ++rateDialogs_; };
        s.rateDue = [this] { ++rateDue_; };
        screen_->SetServices(std::move(s));
        Frames(1);
    }
    void Spin(const SlotSpinAck& reply, double seconds = 10.0) {
        server_.script.push_back({reply, 0.5});
        screen_->ButtonSpin()->GetComponent<UI::UIButton>()->OnClick();
        Frames(1);
        ASSERT_TRUE(RunUntil([&] { return !screen_->presenting(); }, seconds));
    }
    static std::string Text(const char* path) {
        const GameObject* o = GameObject::Find(path);
        const auto* label = o ? o->GetComponent<UI::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }

    std::vector<std::string> entered_;
    std::string latest_;
    int sceneLoaded_ = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> stats_;
    int rateDialogs_ = 0;
    int rateDue_ = 0;
};

TEST_F(MachineShell, TheOffersPlayEntersTheOfferedMachine) {
    Enter();
    GameObject* gameMain = GameObject::Find("Pirate/mainbg/gameMain");
    ComePlayNewSlot* offer = ComePlayNewSlot::Open(gameMain, "s1", 5);
    ASSERT_NE(offer, nullptr);
    Frames(1);
    GameObject* play = offer->gameObject()->FindChild("btnPlay");
    ASSERT_NE(play, nullptr);
    play->GetComponent<UI::UIButton>()->OnClick();
    Frames(1);
    EXPECT_EQ(entered_, std::vector<std::string>{"s1"});
}

TEST_F(MachineShell, StartRemembersTheMachineShowsTheNameAndOpensTheTableASecondLater) {
    Enter();
    EXPECT_EQ(latest_, "s3");
    EXPECT_EQ(Text("Pirate/Bottom/MyInfo/MyNameLabel"), "Corsair");
    EXPECT_EQ(sceneLoaded_, 0);
    ASSERT_TRUE(RunUntil([&] { return sceneLoaded_ == 1; }, 1.2));
    Frames(60);
    EXPECT_EQ(sceneLoaded_, 1);
}

TEST_F(MachineShell, TheCrashMonitorTheUIRootAndTheLineCameraComeUpWithTheMachine) {
    EXPECT_EQ(uiRootCtrl::getActiveUIAspect(), 0.0f);
    // Start-up makes the monitor among the services; each machine screen that opens hooks it up.
    auto* monitor = GameSingleton::GetInstance<ExceptionMon>("ExceptionMon");
    ASSERT_NE(monitor, nullptr);
    EXPECT_FALSE(monitor->isExceptionHandlingSetup());
    Enter();
    EXPECT_TRUE(monitor->isExceptionHandlingSetup());
    EXPECT_EQ(monitor->logHooks(), 1);
    // The UI root's companion reports the root's size to the dialogs that scale by it.
    EXPECT_GT(uiRootCtrl::getActiveUIHeight(), 0);
    EXPECT_GT(uiRootCtrl::getActiveUIAspect(), 1.0f);
    // The pay lines are drawn for the machine's camera until the machine is left.
    EXPECT_EQ(Lines::LineLibrary::Current().camera(), GameObject::Find("Pirate/mainCamera"));
    Engine::SceneManager::RegisterScene("Empty", [] {});
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Empty"));
    Frames(2);
    EXPECT_EQ(Lines::LineLibrary::Current().camera(), nullptr);
}

TEST_F(MachineShell, EveryPaidOutSpinCountsInTheWeeksWinsAndTheBiggestWin) {
    Enter();
    Spin(Reply(300'000, 500));
    Spin(Reply(300'000, 500, {5 | (2LL << 32)}, 100));
    // Each settled spin reports its payout, none too.
    ASSERT_EQ(stats_.size(), 2u);
    EXPECT_EQ(stats_[0], (std::pair<std::int64_t, std::int64_t>{0, 0}));
    EXPECT_EQ(stats_[1], (std::pair<std::int64_t, std::int64_t>{100, 100}));
}

// Leaving after a gain of more than a third of the entry cash asks for a rating in the lobby.
TEST_F(MachineShell, AVisitThatGainsMoreThanAThirdAsksForARating) {
    struct Case {
        std::int64_t left;  // the balance on leaving, entered with 300,000
        int due;
    };
    for (const Case c : {Case{400'000, 0}, Case{400'001, 1}, Case{250'000, 0}}) {
        SCOPED_TRACE(c.left);
        Enter();
        rateDue_ = 0;
        Spin(Reply(c.left + 500, 500));
        Engine::SceneManager::RegisterScene("Empty", [] {});
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Empty"));
        Frames(1);
        EXPECT_EQ(rateDue_, c.due);
    }
}

// A jackpot or a mega win asks for a rating over the play area, after its celebration; a big
// win does not.
TEST_F(MachineShell, AMegaWinOpensTheRateRequest) {
    Enter();
    // A hundred times the bet per line: past the big threshold (80), under the mega one (400).
    Spin(Reply(300'000, 500, {100 | (3LL << 32) | (1LL << 48)}, 2000), 14.0);
    Frames(150);
    EXPECT_EQ(rateDialogs_, 0);
    Spin(Reply(300'000, 500, {500 | (4LL << 32) | (1LL << 48)}, 10000), 20.0);
    ASSERT_TRUE(RunUntil([&] { return rateDialogs_ > 0; }, 6.0));
    Frames(150);
    EXPECT_EQ(rateDialogs_, 1);
}

TEST_F(MachineShell, TheHighestBetShowsTheLevelThatOpensTheNextOverTheBet) {
    Enter();
    // Bets of 10 and 20: the level table opens a bet above 20 at level 3 (column 6 is 300).
    GameObject* inc = GameObject::Find("Pirate/Bottom/BetPerLine/BtnInc");
    ASSERT_NE(inc, nullptr);
    inc->GetComponent<UI::UIButton>()->OnClick();
    Frames(1);
    GameObject* tip = GameObject::Find("Pirate/Bottom/BetPerLine/lockTips");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(Text("Pirate/Bottom/BetPerLine/lockTips/label"), "Unlocks at level 1");
    // A spin hides it.
    Spin(Reply(300'000, 500));
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(MachineShell, LockedAutoSpinCountsShowUnderTheirMasksAndTakeNoTaps) {
    Enter();
    GameObject* auto_ = GameObject::Find("Pirate/Bottom/BtnAutoSpin");
    auto_->GetComponent<UI::UIButton>()->OnClick();
    Frames(30);
    // Counts 10 and 25 are allowed: the buttons "50" and "100" stand locked.
    const std::string root = "Pirate/Bottom/BtnAutoSpin/Panel/autoSpinTimesBtns/";
    for (const char* open : {"10", "25"}) {
        GameObject* b = GameObject::Find(root + open);
        ASSERT_NE(b, nullptr) << open;
        EXPECT_TRUE(b->activeSelf()) << open;
        EXPECT_FALSE(b->FindChild("lockMask")->activeSelf()) << open;
    }
    for (const char* locked : {"50", "100"}) {
        GameObject* b = GameObject::Find(root + locked);
        ASSERT_NE(b, nullptr) << locked;
        EXPECT_TRUE(b->activeSelf()) << locked;
        EXPECT_TRUE(b->FindChild("lockMask")->activeSelf()) << locked;
    }
    screen_->AutoSpinTimesBtnClick(GameObject::Find(root + "50"));
    Frames(30);
    EXPECT_EQ(screen_->autoSpinCounts(), 0);
    EXPECT_EQ(server_.sent, 0u);
}

}  // namespace
