// The bonus icons and the letter board of the briefcase machine, on a fixed clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigames/framework/MachineScreen.h"
#include "minigames/framework/MiniGameController.h"
#include "minigames/luckyvegas/LuckyVegasGames.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/result/MiniGameResult.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Zeph::Data::MiniGameResult;

struct Screen : Zeph::MiniGame::IMachineScreen {
    void DisEnableBottomBts() override {}
    void EnableBottomBts() override {}
    void SetFreePlay(std::int32_t) override {}
    void OnFreePlay(std::int32_t) override {}
    std::shared_ptr<Zeph::Data::SymbolMatrix> ResultMatrix() const override { return matrix; }
    std::shared_ptr<Zeph::Data::SymbolMatrix> matrix = std::make_shared<Zeph::Data::SymbolMatrix>(3, 5);
};

class LuckyVegas : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* c =
            GameObject::Create("MiniGameController")->AddComponent<Zeph::MiniGame::MiniGameController>();
        screen_ = std::make_shared<Screen>();
        c->SetScreen(screen_);
        auto& data = Zeph::Data::DataManager::Instance();
        data.getGameDataLong = [this](const std::string& k) { return k == "s2_vC" ? stored_ : -1; };
        data.setGameDataLong = [this](const std::string& k, std::int64_t v) {
            if (k == "s2_vC") stored_ = v;
        };
        Events::Messenger::AddListener<std::int32_t, std::int64_t>("ach_callback",
                                                                   [this](std::int32_t k, std::int64_t v) {
                                                                       achievements_.push_back({k, v});
                                                                   });
    }
    void TearDown() override {
        auto& data = Zeph::Data::DataManager::Instance();
        data.getGameDataLong = nullptr;
        data.setGameDataLong = nullptr;
        Events::Messenger::Cleanup();
        EngineTest::TearDown();
    }
    void Play(std::shared_ptr<MiniGameResult> r) {
        Zeph::MiniGame::MiniGameController::Instance()->ProcessMiniGame({std::move(r)}, [this] { ++done_; });
    }
    Zeph::MiniGame::LuckyVegasLighten* Board() {
        GameObject* obj = GameObject::Create("LuckyVegasLighten");
        obj->SetActive(false);
        auto* g = obj->AddComponent<Zeph::MiniGame::LuckyVegasLighten>();
        for (int i = 0; i < 5; ++i)
            g->_listBoxs.push_back(GameObject::Create("box" + std::to_string(i), obj));
        obj->SetActive(true);
        return g;
    }
    std::vector<bool> Lit(const Zeph::MiniGame::LuckyVegasLighten* g) const {
        std::vector<bool> out;
        for (auto* b : g->_listBoxs)
            out.push_back(b->activeSelf());
        return out;
    }
    std::shared_ptr<MiniGameResult> Letters(std::int32_t count, std::int32_t award) {
        auto r = std::make_shared<MiniGameResult>("lighten", 203);
        r->BonusPayout(count);
        r->TotalPayout(award);
        return r;
    }

    std::shared_ptr<Screen> screen_;
    std::int64_t stored_ = -1;
    int done_ = 0;
    std::vector<std::pair<std::int32_t, std::int64_t>> achievements_;
};

TEST_F(LuckyVegas, IconsShowTheirValuesAddUpAndLeaveWilds) {
    auto& m = *screen_->matrix;
    m(0, 1) = 11;
    m(2, 1) = 2 * 256 + 11;  // same reel, with a multiplier
    m(1, 4) = 11;
    auto* game = GameObject::Create("LuckyVegasBonusMiniGame")
                     ->AddComponent<Zeph::MiniGame::LuckyVegasBonusMiniGame>();
    auto r = std::make_shared<MiniGameResult>("icons", 201);
    r->ListData({2, 5, 10});
    r->BonusPayout(40);
    Play(r);
    Step(6, 0.1);
    EXPECT_EQ(game->iconLabels, (std::vector<std::string>{"80", "", ""}));
    Step(5, 0.1);
    EXPECT_EQ(game->winLabel, "80");
    Step(20, 0.1);
    EXPECT_EQ(game->iconLabels, (std::vector<std::string>{"80", "200", "400"}));
    EXPECT_EQ(game->winLabel, "680");
    EXPECT_EQ(done_, 0);
    Step(12, 0.1);
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(m(0, 1), 12);
    EXPECT_EQ(m(2, 1), 12);
    EXPECT_EQ(m(1, 4), 12);

    // No bonus tile left in view, or no values: nothing to turn.
    TestSupport::LogCapture logs;
    Play(r);
    EXPECT_EQ(done_, 2);
    EXPECT_TRUE(logs.Contains("0 bonus tiles in view, 3 values"));
}

TEST_F(LuckyVegas, LettersLightTheirBoxAndAFullBoardShowsTheAward) {
    stored_ = 1;
    auto* board = Board();
    EXPECT_EQ(Lit(board), (std::vector<bool>{true, false, false, false, false}));
    (*screen_->matrix)(1, 2) = 18;  // a letter
    Play(Letters(3, 0));
    Step(11, 0.1);
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(Lit(board), (std::vector<bool>{true, false, true, false, false}));

    // A count beyond the board counts as full.
    Play(Letters(7, 2500));
    Step(11, 0.1);
    EXPECT_TRUE(board->_listBoxs[4]->activeSelf());
    EXPECT_EQ(stored_, 0);
    Step(50, 0.1);
    EXPECT_EQ(board->awardLabel, "2,500");
    EXPECT_EQ(done_, 1);
    EXPECT_TRUE(achievements_.empty());
    Step(46, 0.1);  // 9.5 s after the last letter arrived
    EXPECT_EQ(done_, 2);
    EXPECT_EQ(board->mainWinLabel, "2,500");
    EXPECT_EQ(Lit(board), (std::vector<bool>(5, false)));
    EXPECT_EQ(achievements_, (std::vector<std::pair<std::int32_t, std::int64_t>>{{19, 1}}));
}

TEST_F(LuckyVegas, LetterResultsItCannotPlayEndAtOnce) {
    TestSupport::LogCapture logs;
    auto* board = Board();
    Play(Letters(2, 0));
    EXPECT_EQ(done_, 1);
    EXPECT_TRUE(logs.Contains("no letter in view"));
    (*screen_->matrix)(0, 0) = 17;
    Play(Letters(0, 0));
    EXPECT_EQ(done_, 2);
    EXPECT_TRUE(logs.Contains("letter count 0"));
    EXPECT_EQ(Lit(board), (std::vector<bool>(5, false)));
}

}  // namespace
