// The Verur Uvazo games on a fixed clock: the token pick, the star row with its fifth star, and
// results they cannot play.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MachineReelsFake.h"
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

constexpr std::int32_t kBonusTile = 10;   // the bonus symbol's tile picture
constexpr std::int32_t kScatterTile = 9;  // the scatter's

// Fixture that puts a controller on a fake machine, so a test sets the tiles, plays a result and
// moves the clock with Step. done_ and achievements_ pile up over all the plays of one test, so
// later expectations are running totals.
class CandyMagic : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* c =
            GameObject::Create("MiniGameController")->AddComponent<Zeph::MiniGame::MiniGameController>();
        // The fixture keeps its own pointer to the machine, so tests can still place tiles after
        // the controller has been given it.
        screen_ = std::make_shared<TestSupport::FakeMachine>(6);
        c->SetScreen(screen_);
        Events::Messenger::AddListener<std::int32_t, std::int64_t>("ach_callback",
                                                                   [this](std::int32_t k, std::int64_t v) {
                                                                       achievements_.push_back({k, v});
                                                                   });
    }
    void TearDown() override {
        // The data manager is a singleton that outlives the test, so a reader set by StarGame
        // would otherwise still answer in the next one.
        Zeph::Data::DataManager::Instance().getGameDataLong = nullptr;
        EngineTest::TearDown();
    }
    void Play(std::shared_ptr<MiniGameResult> r) {
        Zeph::MiniGame::MiniGameController::Instance()->ProcessMiniGame({std::move(r)}, [this] { ++done_; });
    }
    // Builds a star game whose stored star count is `stored`. The reader must be in place before
    // the object is switched on, because the stars already collected are lit at that moment,
    // before any result is played.
    Zeph::MiniGame::CandyMagicBonusStarGame* StarGame(std::int64_t stored) {
        Zeph::Data::DataManager::Instance().getGameDataLong = [stored](const std::string& key) {
            return key == "s4_starCnt" ? stored : -1;
        };
        GameObject* obj = GameObject::Create("CandyMagicBonusStarGame");
        // Kept inactive while the root and stars are added, so that the component's start-up finds
        // all five of them.
        obj->SetActive(false);
        auto* game = obj->AddComponent<Zeph::MiniGame::CandyMagicBonusStarGame>();
        game->_gameRoot = GameObject::Create("stars", obj);
        // Every star starts dark, so any star a test finds lit was lit by the game itself.
        for (int i = 1; i <= 5; ++i)
            GameObject::Create("Star" + std::to_string(i), game->_gameRoot)->SetActive(false);
        obj->SetActive(true);
        return game;
    }
    // Which stars are active, in row order: index 0 is Star1.
    std::vector<bool> Lit(const Zeph::MiniGame::CandyMagicBonusStarGame* g) const {
        std::vector<bool> out;
        for (auto* s : g->_listStars)
            out.push_back(s->activeSelf());
        return out;
    }
    // A star result carries the number of the star to light, counted from 1, in its total payout;
    // here that field is not an amount won.
    std::shared_ptr<MiniGameResult> Star(std::int32_t n) {
        auto r = std::make_shared<MiniGameResult>("star", 103);
        r->ResultType(Zeph::Data::MiniGameResultType::STAR);
        r->TotalPayout(n);
        return r;
    }

    std::shared_ptr<TestSupport::FakeMachine> screen_;
    int done_ = 0;
    std::vector<std::pair<std::int32_t, std::int64_t>> achievements_;
};

TEST_F(CandyMagic, TokenPickShowsTheAwardOnThePickedButtonAndTheRestInOrder) {
    GameObject* obj = GameObject::Create("CandyMagicBonusTokenGame");
    obj->SetActive(false);
    auto* game = obj->AddComponent<Zeph::MiniGame::CandyMagicBonusTokenGame>();
    game->_buttonsRoot = GameObject::Create("buttons", obj);
    // The inner Create makes the button and the outer one hangs its label under it.
    for (int i = 1; i <= 3; ++i)
        GameObject::Create("label", GameObject::Create("tokenButton" + std::to_string(i), game->_buttonsRoot))
            ->AddComponent<UI::UILabel>();
    obj->SetActive(true);
    ASSERT_EQ(game->_listTokenButtons.size(), 3u);

    // The buttons fly out of the scatter tiles in view to their places, outlining the tiles.
    screen_->Set(0, 3, kScatterTile);
    screen_->Set(2, 4, kScatterTile);
    screen_->Set(4, 2, kScatterTile);
    // Read before Play, which moves the buttons onto the tiles at once.
    const Engine::Vector3 place = game->_listTokenButtons[2]->transform().localPosition();
    auto r = std::make_shared<MiniGameResult>("token", 102);
    r->BonusPayout(250);
    r->ListData({50, 1000});
    Play(r);
    // No time has passed yet: the third button already sits on the third scatter, the one at (4,
    // 2).
    EXPECT_NEAR(game->_listTokenButtons[2]->transform().position().x, 400, 1e-3);
    EXPECT_FLOAT_EQ(screen_->Tile(4, 2)->GetComponent<TestSupport::FakeTile>()->choiceSeconds, 0.5f);
    Step(6, 0.1);
    EXPECT_NEAR(Engine::Vector3::Distance(game->_listTokenButtons[2]->transform().localPosition(), place), 0,
                1e-3);
    // The pick decides only where the award goes: 250 lands on the second button, and 50 and 1000
    // fill the other two from left to right.
    game->FreePlayBtnsClick(game->_listTokenButtons[1]);
    game->FreePlayBtnsClick(game->_listTokenButtons[0]);  // a second pick does nothing
    Step(3, 0.1);
    // 0.3 s after the pick only the chosen button shows a value; by 0.8 s the others do too.
    EXPECT_EQ(game->shown, (std::vector<std::string>{"", "250", ""}));
    Step(5, 0.1);
    EXPECT_EQ(game->shown, (std::vector<std::string>{"50", "250", "1000"}));
    EXPECT_EQ(game->_listTokenButtons[2]->FindChild("label")->GetComponent<UI::UILabel>()->text(), "1000");
    // This reaches 1.9 s after the pick, with the game still open; the next two steps pass its
    // end, by 2.1 s.
    Step(11, 0.1);
    EXPECT_EQ(done_, 0);
    Step(2, 0.1);
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(game->_listTokenButtons[1]->FindChild("label")->GetComponent<UI::UILabel>()->text(), "");

    TestSupport::LogCapture logs;
    // One value cannot fill the two buttons left over, so the play ends inside Play, with no Step,
    // and the reason is logged.
    r->ListData({50});
    Play(r);
    EXPECT_EQ(done_, 2);
    EXPECT_TRUE(logs.Contains("needs 2 values"));
}

TEST_F(CandyMagic, StarsStartFromTheStoredCountAndLightTheResultsStar) {
    // The tile has to be in view before Play, since the star's flight starts from it.
    screen_->Set(4, 3, kBonusTile);
    auto* game = StarGame(1);
    EXPECT_EQ(Lit(game), (std::vector<bool>{true, false, false, false, false}));
    Play(Star(4));
    // Sent during Play itself, before the clock moves.
    EXPECT_EQ(achievements_, (std::vector<std::pair<std::int32_t, std::int64_t>>{{14, 1}}));
    // A copy of the bonus tile flies from the tile to the fourth star.
    ASSERT_NE(game->_flyingCopy, nullptr);
    const Engine::Vector3 from = game->_flyingCopy->transform().position();
    EXPECT_NEAR(from.x, 400, 1e-3);
    Step(5, 0.1);
    ASSERT_NE(game->_flyingCopy, nullptr);
    const Engine::Vector3 star = game->_listStars[3]->transform().position();
    const Engine::Vector3 mid = game->_flyingCopy->transform().position();
    EXPECT_LT(Engine::Vector3::Distance(mid, star), Engine::Vector3::Distance(from, star));
    EXPECT_GT(game->_flyingCopy->transform().localScale().x, 160);
    // 0.9 s in, the star is still on its way; the game ends between here and 1.1 s.
    Step(4, 0.1);
    EXPECT_EQ(done_, 0);
    Step(2, 0.1);
    EXPECT_EQ(done_, 1);
    // Gaps are not filled.
    EXPECT_EQ(Lit(game), (std::vector<bool>{true, false, false, true, false}));
}

TEST_F(CandyMagic, TheFifthStarSendsAllFiveAwayAndExitsWhenTheLastLands) {
    screen_->Set(0, 4, kBonusTile);
    auto* game = StarGame(4);
    Play(Star(5));
    Step(11, 0.1);
    EXPECT_EQ(Lit(game), (std::vector<bool>(5, true)));
    // Lit at 1 s; the last star leaves 0.5 s later and lands 1.1 s after that, in flight between.
    Step(13, 0.1);  // 2.4 s
    EXPECT_EQ(done_, 0);
    const auto* last = game->_listStars[4];
    EXPECT_TRUE(last->activeSelf());
    // Being active would also hold for a star that had not left yet; the distance from its first
    // place shows it is moving.
    EXPECT_GT(Engine::Vector3::Distance(last->transform().localPosition(), game->_listOriginPosition[4]),
              1e-3f);
    // 2.8 s, past the landing at 2.6 s. The row is then dark again, the four stored stars
    // included.
    Step(4, 0.1);
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(Lit(game), (std::vector<bool>(5, false)));
}

TEST_F(CandyMagic, StarResultsItCannotPlayEndAtOnce) {
    TestSupport::LogCapture logs;
    auto* game = StarGame(0);
    Play(Star(3));  // no bonus tile in view
    EXPECT_EQ(done_, 1);
    EXPECT_TRUE(logs.Contains("no bonus tile in view"));
    screen_->Set(2, 2, kBonusTile);
    // With a bonus tile now in view, only the star number can be the reason for refusal. Each of
    // the three ends inside Play, taking done_ from 1 to 4, and none sends an achievement or
    // lights a star.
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
    // The machine is told once, during Play, with 0 spins to add; the game itself stays open until
    // some point between 2.4 s and 2.6 s.
    EXPECT_EQ(screen_->setFreePlay, (std::vector<std::int32_t>{0}));
    Step(24, 0.1);
    EXPECT_EQ(done_, 0);
    Step(2, 0.1);
    EXPECT_EQ(done_, 1);
}

}  // namespace
