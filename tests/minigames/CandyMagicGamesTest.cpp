// The Verur Uvazo games on a fixed clock: the token pick, the star row with its fifth star, and
// results they cannot play.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigames/candymagic/CandyMagicGames.h"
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

struct Screen : Zeph::MiniGame::IMachineScreen {
    void DisEnableBottomBts() override {}
    void EnableBottomBts() override {}
    void SetFreePlay(std::int32_t n) override { freeSpins.push_back(n); }
    void OnFreePlay(std::int32_t) override {}
    std::shared_ptr<Zeph::Data::SymbolMatrix> ResultMatrix() const override { return matrix; }
    std::shared_ptr<Zeph::Data::SymbolMatrix> matrix;
    std::vector<std::int32_t> freeSpins;
};

class CandyMagic : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* c =
            GameObject::Create("MiniGameController")->AddComponent<Zeph::MiniGame::MiniGameController>();
        screen_ = std::make_shared<Screen>();
        screen_->matrix = std::make_shared<Zeph::Data::SymbolMatrix>(3, 5);
        c->SetScreen(screen_);
        Events::Messenger::AddListener<std::int32_t, std::int64_t>("ach_callback",
                                                                   [this](std::int32_t k, std::int64_t v) {
                                                                       achievements_.push_back({k, v});
                                                                   });
    }
    void TearDown() override {
        Zeph::Data::DataManager::Instance().getGameDataLong = nullptr;
        Events::Messenger::Cleanup();
        EngineTest::TearDown();
    }
    void Play(std::shared_ptr<MiniGameResult> r) {
        Zeph::MiniGame::MiniGameController::Instance()->ProcessMiniGame({std::move(r)}, [this] { ++done_; });
    }
    Zeph::MiniGame::CandyMagicBonusStarGame* StarGame(std::int64_t stored) {
        Zeph::Data::DataManager::Instance().getGameDataLong = [stored](const std::string& key) {
            return key == "s4_starCnt" ? stored : -1;
        };
        GameObject* obj = GameObject::Create("CandyMagicBonusStarGame");
        obj->SetActive(false);
        auto* game = obj->AddComponent<Zeph::MiniGame::CandyMagicBonusStarGame>();
        game->_gameRoot = GameObject::Create("stars", obj);
        for (int i = 1; i <= 5; ++i)
            GameObject::Create("Star" + std::to_string(i), game->_gameRoot)->SetActive(false);
        obj->SetActive(true);
        return game;
    }
    std::vector<bool> Lit(const Zeph::MiniGame::CandyMagicBonusStarGame* g) const {
        std::vector<bool> out;
        for (auto* s : g->_listStars)
            out.push_back(s->activeSelf());
        return out;
    }
    std::shared_ptr<MiniGameResult> Star(std::int32_t n) {
        auto r = std::make_shared<MiniGameResult>("star", 103);
        r->ResultType(Zeph::Data::MiniGameResultType::STAR);
        r->TotalPayout(n);
        return r;
    }

    std::shared_ptr<Screen> screen_;
    int done_ = 0;
    std::vector<std::pair<std::int32_t, std::int64_t>> achievements_;
};

TEST_F(CandyMagic, TokenPickShowsTheAwardOnThePickedButtonAndTheRestInOrder) {
    GameObject* obj = GameObject::Create("CandyMagicBonusTokenGame");
    obj->SetActive(false);
    auto* game = obj->AddComponent<Zeph::MiniGame::CandyMagicBonusTokenGame>();
    game->_buttonsRoot = GameObject::Create("buttons", obj);
    for (int i = 1; i <= 3; ++i)
        GameObject::Create("label", GameObject::Create("tokenButton" + std::to_string(i), game->_buttonsRoot))
            ->AddComponent<UI::UILabel>();
    obj->SetActive(true);
    ASSERT_EQ(game->_listTokenButtons.size(), 3u);

    auto r = std::make_shared<MiniGameResult>("token", 102);
    r->BonusPayout(250);
    r->ListData({50, 1000});
    Play(r);
    game->FreePlayBtnsClick(game->_listTokenButtons[1]);
    game->FreePlayBtnsClick(game->_listTokenButtons[0]);  // a second pick does nothing
    Step(3, 0.1);
    EXPECT_EQ(game->shown, (std::vector<std::string>{"", "250", ""}));
    Step(5, 0.1);
    EXPECT_EQ(game->shown, (std::vector<std::string>{"50", "250", "1000"}));
    EXPECT_EQ(game->_listTokenButtons[2]->FindChild("label")->GetComponent<UI::UILabel>()->text(), "1000");
    Step(11, 0.1);
    EXPECT_EQ(done_, 0);
    Step(2, 0.1);
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(game->_listTokenButtons[1]->FindChild("label")->GetComponent<UI::UILabel>()->text(), "");

    TestSupport::LogCapture logs;
    r->ListData({50});
    Play(r);
    EXPECT_EQ(done_, 2);
    EXPECT_TRUE(logs.Contains("needs 2 values"));
}

TEST_F(CandyMagic, StarsStartFromTheStoredCountAndLightTheResultsStar) {
    (*screen_->matrix)(1, 4) = 11;
    auto* game = StarGame(1);
    EXPECT_EQ(Lit(game), (std::vector<bool>{true, false, false, false, false}));
    Play(Star(4));
    EXPECT_EQ(achievements_, (std::vector<std::pair<std::int32_t, std::int64_t>>{{14, 1}}));
    Step(9, 0.1);
    EXPECT_EQ(done_, 0);
    Step(2, 0.1);
    EXPECT_EQ(done_, 1);
    // Gaps are not filled.
    EXPECT_EQ(Lit(game), (std::vector<bool>{true, false, false, true, false}));
}

TEST_F(CandyMagic, TheFifthStarSendsAllFiveAwayAndExitsWhenTheLastLands) {
    (*screen_->matrix)(0, 0) = 11;
    auto* game = StarGame(4);
    Play(Star(5));
    Step(11, 0.1);
    EXPECT_EQ(Lit(game), (std::vector<bool>(5, true)));
    // Lit at 1 s; the last star lands 1.6 s later.
    Step(14, 0.1);  // 2.5 s
    EXPECT_EQ(done_, 0);
    Step(3, 0.1);
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(Lit(game), (std::vector<bool>(5, false)));
}

TEST_F(CandyMagic, StarResultsItCannotPlayEndAtOnce) {
    TestSupport::LogCapture logs;
    auto* game = StarGame(0);
    Play(Star(3));  // no bonus tile in view
    EXPECT_EQ(done_, 1);
    EXPECT_TRUE(logs.Contains("no bonus tile in view"));
    (*screen_->matrix)(2, 2) = 11;
    for (std::int32_t n : {0, 6, -1})
        Play(Star(n));
    EXPECT_EQ(done_, 4);
    EXPECT_TRUE(logs.Contains("star 6 of 5"));
    EXPECT_TRUE(achievements_.empty());
    EXPECT_EQ(Lit(game), (std::vector<bool>(5, false)));
}

TEST_F(CandyMagic, FreePlayEntersFreePlayWithoutAddingSpins) {
    auto* game =
        GameObject::Create("CandyMagicFreePlayGame")->AddComponent<Zeph::MiniGame::CandyMagicFreePlayGame>();
    (void)game;
    Play(std::make_shared<MiniGameResult>("free", 101));
    EXPECT_EQ(screen_->freeSpins, (std::vector<std::int32_t>{0}));
    Step(24, 0.1);
    EXPECT_EQ(done_, 0);
    Step(2, 0.1);
    EXPECT_EQ(done_, 1);
}

}  // namespace
