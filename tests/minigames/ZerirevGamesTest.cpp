// The Zerirev games on a fixed clock: red roses to five boxes and free play, blue roses to nine,
// the blue-rose prize and the pot, and results they cannot play.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigames/framework/MachineScreen.h"
#include "minigames/framework/MiniGameController.h"
#include "minigames/zerirev/ZerirevGames.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "slotmath/result/MiniGameResult.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Zeph::Data::MiniGameResult;

struct Screen : Zeph::MiniGame::IMachineScreen {
    void DisEnableBottomBts() override { ++hidden; }
    void EnableBottomBts() override {}
    void SetFreePlay(std::int32_t n) override { calls.push_back("SetFreePlay " + std::to_string(n)); }
    void OnFreePlay(std::int32_t n) override { calls.push_back("OnFreePlay " + std::to_string(n)); }
    std::shared_ptr<Zeph::Data::SymbolMatrix> ResultMatrix() const override { return matrix; }
    std::shared_ptr<Zeph::Data::SymbolMatrix> matrix = std::make_shared<Zeph::Data::SymbolMatrix>(3, 5);
    int hidden = 0;
    std::vector<std::string> calls;
};

class ZerirevGames : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* c =
            GameObject::Create("MiniGameController")->AddComponent<Zeph::MiniGame::MiniGameController>();
        screen_ = std::make_shared<Screen>();
        c->SetScreen(screen_);
    }
    void TearDown() override {
        Events::Messenger::Cleanup();
        EngineTest::TearDown();
    }
    void Play(std::int32_t id, std::int32_t bonus, std::int32_t total) {
        auto r = std::make_shared<MiniGameResult>("", id);
        r->BonusPayout(bonus);
        r->TotalPayout(total);
        Zeph::MiniGame::MiniGameController::Instance()->ProcessMiniGame({r}, [this] { ++done_; });
    }
    template <class T>
    T* Game(bool boxes) {
        GameObject* obj = GameObject::Create("game");
        obj->SetActive(false);
        T* g = obj->template AddComponent<T>();
        g->_gameRoot = GameObject::Create("root", obj);
        if (boxes)
            for (int i = 1; i <= 5; ++i)
                GameObject::Create("Box" + std::to_string(i), g->_gameRoot)->SetActive(false);
        obj->SetActive(true);
        Step(1, 0.01);  // the start step
        return g;
    }
    static std::vector<bool> Lit(const std::vector<GameObject*>& boxes) {
        std::vector<bool> out;
        for (auto* b : boxes)
            out.push_back(b->activeSelf());
        return out;
    }

    std::shared_ptr<Screen> screen_;
    int done_ = 0;
};

TEST_F(ZerirevGames, RedRosesLightTheirBoxThenFreePlaySendsThemAway) {
    auto* red = Game<Zeph::MiniGame::ZerirevRedRoseFly>(true);
    EXPECT_EQ(red->redRoseText, "0/5");
    (*screen_->matrix)(2, 3) = 18;
    Play(504, 0, 3);
    Step(9, 0.1);
    EXPECT_EQ(done_, 0);
    Step(2, 0.1);
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(red->redRoseText, "3/5");
    EXPECT_EQ(Lit(red->_listStars), (std::vector<bool>{false, false, true, false, false}));
    Play(504, 0, 5);
    Step(11, 0.1);
    EXPECT_EQ(Lit(red->_listStars), (std::vector<bool>{false, false, true, false, true}));

    // Free play of the same scene: a game of its own over the same boxes.
    auto* free = GameObject::Create("free")->AddComponent<Zeph::MiniGame::ZerirevFreePlayGame>();
    free->_listStars = red->_listStars;
    Play(501, 7, 0);
    Step(15, 0.1);
    EXPECT_TRUE(screen_->calls.empty());
    Step(3, 0.1);  // the last box lands 1.6 s after the accept
    EXPECT_EQ(Lit(red->_listStars), (std::vector<bool>(5, false)));
    EXPECT_EQ(free->redRoseText, "0/5");
    EXPECT_EQ(screen_->calls, (std::vector<std::string>{"OnFreePlay 7", "SetFreePlay 0"}));
    EXPECT_EQ(done_, 2);
    Step(19, 0.1);
    EXPECT_EQ(done_, 3);
}

TEST_F(ZerirevGames, BlueRosesPrizeAndPot) {
    auto* blue = Game<Zeph::MiniGame::ZerirevFlyBlueRose>(false);
    EXPECT_EQ(blue->blueRoseText, "0/9");
    (*screen_->matrix)(0, 4) = 19;
    Play(505, 6, 0);  // not one more than before: shown as given
    Step(11, 0.1);
    EXPECT_EQ(blue->blueRoseText, "6/9");
    EXPECT_EQ(done_, 1);

    auto* prize = Game<Zeph::MiniGame::ZerirevBonusPrizeGame>(false);
    Play(503, 0, 5);
    EXPECT_EQ(prize->blueRoseText, "0/9");
    Step(31, 0.1);
    EXPECT_EQ(prize->awardText, "2");
    EXPECT_EQ(prize->tokenText, "5");
    Step(38, 0.1);
    EXPECT_EQ(done_, 1);
    Step(3, 0.1);
    EXPECT_EQ(done_, 2);
    EXPECT_EQ(prize->awardText, "5");
    EXPECT_EQ(prize->tokenText, "0");

    auto* pot = Game<Zeph::MiniGame::ZerirevPrizePotGame>(false);
    EXPECT_EQ(pot->potText, "0");
    Play(502, 1000, 250);
    Step(6, 0.1);
    EXPECT_EQ(done_, 3);
    EXPECT_EQ(pot->potText, "1,250");
    Play(502, 1000, 0);  // nothing added: the pot stays
    Step(6, 0.1);
    EXPECT_EQ(done_, 4);
    EXPECT_EQ(pot->potText, "1,250");
    Play(502, 2'000'000'000, 2'000'000'000);  // summed without wrapping
    Step(6, 0.1);
    EXPECT_EQ(pot->potText, "4,000,000,000");
}

TEST_F(ZerirevGames, RoseResultsTheyCannotPlayEndAtOnce) {
    TestSupport::LogCapture logs;
    auto* red = Game<Zeph::MiniGame::ZerirevRedRoseFly>(true);
    auto* blue = Game<Zeph::MiniGame::ZerirevFlyBlueRose>(false);
    Play(504, 0, 2);
    Play(505, 2, 0);
    EXPECT_EQ(done_, 2);
    EXPECT_TRUE(logs.Contains("no red rose in view"));
    EXPECT_TRUE(logs.Contains("no blue rose in view"));
    (*screen_->matrix)(1, 1) = 18;
    (*screen_->matrix)(1, 2) = 19;
    for (std::int32_t n : {0, 6})
        Play(504, 0, n);
    for (std::int32_t n : {-1, 10})
        Play(505, n, 0);
    EXPECT_EQ(done_, 6);
    EXPECT_TRUE(logs.Contains("red rose 6 of 5 boxes"));
    EXPECT_TRUE(logs.Contains("blue rose count 10"));
    EXPECT_EQ(Lit(red->_listStars), (std::vector<bool>(5, false)));
    EXPECT_EQ(blue->blueRoseText, "0/9");
}

}  // namespace
