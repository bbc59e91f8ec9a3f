// The free-game award and the level-up screen on a fixed clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigames/common/BonusFreeGame.h"
#include "minigames/common/UpgradeMyLevelGame.h"
#include "minigames/framework/MachineScreen.h"
#include "minigames/framework/MiniGameController.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/result/MiniGameResult.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Zeph::Data::MiniGameResult;

// Stands in for the machine screen and records just what the tests read: how often the bottom
// buttons were disabled and the free-spin counts passed in. The matrix is null, so a game played
// on this screen gets no symbols from it.
struct ScreenProbe : Zeph::MiniGame::IMachineScreen {
    void DisEnableBottomBts() override { ++hidden; }
    void EnableBottomBts() override {}
    void SetFreePlay(std::int32_t n) override { freeSpins.push_back(n); }
    void OnFreePlay(std::int32_t) override {}
    std::shared_ptr<Zeph::Data::SymbolMatrix> ResultMatrix() const override { return nullptr; }
    int hidden = 0;
    std::vector<std::int32_t> freeSpins;
};

class CommonGames : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* c =
            GameObject::Create("MiniGameController")->AddComponent<Zeph::MiniGame::MiniGameController>();
        screen_ = std::make_shared<ScreenProbe>();
        c->SetScreen(screen_);
        // Adds up the changes instead of storing the last one, so a double credit shows as twice
        // the amount. The lambda captures the fixture and is stored in a singleton, which is why
        // TearDown has to remove it.
        Zeph::Data::DataManager::Instance().modifyUserChip = [this](std::int64_t d, const std::string&) {
            chips_ += d;
        };
        Events::Messenger::AddListener<std::int32_t, std::int32_t, bool>(
            "GAME_MSG_MORE_BONUS_EFFECT", [this](std::int32_t, std::int32_t, bool) { ++celebrations_; });
        Events::Messenger::AddListener<std::int32_t, std::int64_t>("ach_callback",
                                                                   [this](std::int32_t k, std::int64_t v) {
                                                                       achievements_.push_back({k, v});
                                                                   });
        Events::Messenger::AddListener<bool>("REFRESH_MYEXP_ANIMATION", [this](bool) { ++expRefresh_; });
    }
    void TearDown() override {
        // The data manager outlives the fixture. Left in place, the handler would write to the
        // chips_ of a destroyed test object when a later test credits chips.
        Zeph::Data::DataManager::Instance().modifyUserChip = nullptr;
        EngineTest::TearDown();
    }
    void Play(std::shared_ptr<MiniGameResult> r) {
        // done_ counts finished lists across the whole test, so checks after several plays compare
        // running totals unless the test resets it.
        Zeph::MiniGame::MiniGameController::Instance()->ProcessMiniGame({std::move(r)}, [this] { ++done_; });
    }

    std::shared_ptr<ScreenProbe> screen_;
    std::int64_t chips_ = 0;
    int celebrations_ = 0, done_ = 0, expRefresh_ = 0;
    std::vector<std::pair<std::int32_t, std::int64_t>> achievements_;
};

TEST_F(CommonGames, FreeGameAddsItsSpinsAndExitsAfterTheCelebration) {
    GameObject* root = GameObject::Create("BonusFreeGame");
    auto* game = root->AddComponent<Zeph::MiniGame::BonusFreeGame>();
    // The game is given the two parents, not the children. The test keeps its own pointers to the
    // children and starts them inactive, so that finding them active later shows the game switched
    // them on.
    game->_bottom = GameObject::Create("Bottom");
    GameObject* mini = GameObject::Create("freePlayMiniResult", game->_bottom);
    mini->SetActive(false);
    game->_fxCamera = GameObject::Create("FxCamera");
    GameObject* fx = GameObject::Create("FxFreeGame", game->_fxCamera);
    fx->SetActive(false);

    // Zero spins is a valid award and plays through like 10, unlike the negative count further
    // down. Resetting done_ and the effect makes the second pass start from the same state as the
    // first.
    for (std::int32_t spins : {10, 0}) {
        done_ = 0;
        fx->SetActive(false);
        auto r = std::make_shared<MiniGameResult>("free", 2);
        r->BonusPayout(spins);
        Play(r);
        EXPECT_EQ(screen_->freeSpins.back(), spins);
        EXPECT_TRUE(mini->activeSelf());
        Step(24, 0.1);  // 2.4 s
        EXPECT_EQ(done_, 0);
        EXPECT_FALSE(fx->activeSelf());
        // Two more steps reach 2.6 s, so the effect and the exit both fall between 2.4 s and 2.6 s
        // after the start.
        Step(2, 0.1);
        EXPECT_EQ(done_, 1);
        EXPECT_TRUE(fx->activeSelf());
    }
    EXPECT_EQ(screen_->hidden, 2);
    EXPECT_EQ(celebrations_, 2);
    EXPECT_EQ(chips_, 0);

    TestSupport::LogCapture logs;
    auto bad = std::make_shared<MiniGameResult>("free", 2);
    bad->BonusPayout(-3);
    Play(bad);
    // The last pass of the loop left done_ at 1. The refused result adds one without any frame
    // being stepped, and SetFreePlay is not called for it, so the list of spins keeps its two
    // entries.
    EXPECT_EQ(done_, 2);
    EXPECT_EQ(screen_->freeSpins.size(), 2u);
    EXPECT_TRUE(logs.Contains("free-spin count -3"));
}

// Adds a hand-built level-up screen to the common fixture: a hidden root holding the labels and
// three reward roots, one of which is shown for each result.
class LevelUp : public CommonGames {
  protected:
    void SetUp() override {
        CommonGames::SetUp();
        GameObject* obj = GameObject::Create("UpgradeMyLevelGame");
        game_ = obj->AddComponent<Zeph::MiniGame::UpgradeMyLevelGame>();
        game_->_gameRoot = GameObject::Create("UpgradLevelRoot", obj);
        game_->_gameRoot->SetActive(false);
        auto label = [&](const char* n) {
            return GameObject::Create(n, game_->_gameRoot)->AddComponent<UI::UILabel>();
        };
        game_->_labelLevel = label("level");
        game_->_labelBonusCoin = label("coins");
        game_->_labelBetUnit = label("betUnit");
        game_->_labelAutoTimes = label("autoTimes");
        game_->_coinsRoot = GameObject::Create("coinsRoot", game_->_gameRoot);
        game_->_betUnitRoot = GameObject::Create("betUnitRoot", game_->_gameRoot);
        game_->_autoRoot = GameObject::Create("autoRoot", game_->_gameRoot);
        light_ = GameObject::Create("FxPolychrome");
        light_->SetActive(false);
        // The game copies this object for each showing; the fixture's own one is the template and
        // starts inactive.
        game_->_fxPolychromePrefab = light_;
    }
    std::shared_ptr<MiniGameResult> Level(std::int32_t level, std::int32_t chips, std::int32_t betUnit,
                                          std::int32_t autos) {
        auto r = std::make_shared<MiniGameResult>("", 1);
        r->ResultType(Zeph::Data::MiniGameResultType::BONUS);
        r->Multiplier(level);
        r->TotalPayout(chips);
        // The row has seven columns. The level, chips, bet unit and auto count sit at indexes 0,
        // 2, 3 and 4. The level and chips are also set as Multiplier and TotalPayout, so the two
        // sources agree.
        r->ListData({level, 1000, chips, betUnit, autos, 0, 0});
        return r;
    }
    Zeph::MiniGame::UpgradeMyLevelGame* game_ = nullptr;
    GameObject* light_ = nullptr;
};

TEST_F(LevelUp, RewardDisplayFollowsTheRow) {
    struct Case {
        std::int32_t betUnit, autos;
        const char* shown;
    };
    // The rows fix the priority of the rewards: autos win over a bet unit (500 with 3 shows
    // autoRoot), a bet unit wins over plain coins (500 with 0 shows betUnitRoot), and coins are
    // what remains.
    for (const Case c : {Case{0, 3, "autoRoot"}, Case{500, 3, "autoRoot"}, Case{500, 0, "betUnitRoot"},
                         Case{0, 0, "coinsRoot"}}) {
        Play(Level(7, 25000, c.betUnit, c.autos));
        EXPECT_TRUE(game_->_gameRoot->activeSelf());
        EXPECT_EQ(game_->_labelLevel->text(), "7");
        EXPECT_EQ(game_->_labelBonusCoin->text(), "25,000");
        // The name comparison demands that the expected root is on and the other two are off. It
        // also catches a root left on by the previous case, since the same screen is reused.
        for (auto* o : {game_->_coinsRoot, game_->_betUnitRoot, game_->_autoRoot})
            EXPECT_EQ(o->activeSelf(), o->name() == c.shown) << c.shown << " " << o->name();
        if (c.autos > 0) {
            EXPECT_EQ(game_->_labelAutoTimes->text(), "3");
        } else if (c.betUnit > 0) {
            EXPECT_EQ(game_->_labelBetUnit->text(), "500");
        }
        game_->onContinueButtonClick(nullptr);
        // Gives the tapped screen 0.2 s to close and hand back control before the next case plays.
        // The total of 4 after the loop shows that each case ended once.
        Step(2, 0.1);
    }
    EXPECT_EQ(done_, 4);
}

TEST_F(LevelUp, ChipsAreCreditedOnceByTapOrTimer) {
    // Closed by the timer at 3 s.
    Play(Level(5, 25000, 0, 0));
    // 2.9 s have passed, just short of the timer, and neither the credit nor the exit has
    // happened. Three more steps reach 3.2 s, where both have.
    Step(29, 0.1);
    EXPECT_EQ(chips_, 0);
    EXPECT_EQ(done_, 0);
    Step(3, 0.1);
    EXPECT_EQ(chips_, 25000);
    EXPECT_EQ(done_, 1);
    EXPECT_FALSE(game_->_gameRoot->activeSelf());
    EXPECT_EQ(expRefresh_, 1);
    EXPECT_EQ(achievements_, (std::vector<std::pair<std::int32_t, std::int64_t>>{{2, 5}}));

    // Tapped at 1 s, then tapped again and the timer runs out: one credit.
    Play(Level(6, 25000, 0, 0));
    Step(10, 0.1);
    game_->onContinueButtonClick(nullptr);
    game_->onContinueButtonClick(nullptr);
    Step(1, 0.1);
    EXPECT_EQ(done_, 2);
    // Steps about 5 s past the start, well beyond the 3 s timer. Chips stay at 50000, the two
    // credits of 25000, so neither the second tap nor the timer pays again.
    Step(40, 0.1);
    EXPECT_EQ(chips_, 50000);
    EXPECT_EQ(done_, 2);
    EXPECT_EQ(achievements_.size(), 2u);
}

TEST_F(LevelUp, ASecondLevelUpReplacesTheLightAndAShortRowIsSkipped) {
    Play(Level(2, 100, 0, 0));
    // A raw pointer to the first copy is kept because apreture is about to refer to the new one.
    // It can still be asked IsDestroying after the second play because no frame is stepped in
    // between.
    GameObject* first = game_->apreture.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), game_->_gameRoot);
    EXPECT_FLOAT_EQ(first->transform().localPosition().y, 210.0f);
    Play(Level(3, 100, 0, 0));
    EXPECT_NE(game_->apreture.get(), first);
    EXPECT_TRUE(first->IsDestroying());
    game_->onContinueButtonClick(nullptr);
    Step(2, 0.1);

    TestSupport::LogCapture logs;
    auto r = std::make_shared<MiniGameResult>("", 1);
    r->ListData({1, 2, 3});
    // Taken as a baseline because two plays overlapped above, and this test does not pin how many
    // final actions they ran. The check then covers the short row alone.
    const int before = done_;
    Play(r);
    EXPECT_EQ(done_, before + 1);
    EXPECT_TRUE(logs.Contains("level row of 3 columns"));
}

}  // namespace
