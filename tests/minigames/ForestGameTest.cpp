// The forest pick game played by scripted picks on a fixed clock: the snake end, the treasure
// end, what the items and the dialog show, and the achievement.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigames/forestadventure/ForestAdventureBonusTokenGame.h"
#include "minigames/framework/MiniGameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "slotmath/result/MiniGameResult.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Zeph::MiniGame::ForestAdventureBonusTokenGame;
constexpr double kFrame = 1.0 / 30.0;

// Builds the scene the game expects by name: a counter under Under, levels lv1 to lv4 with four
// items each and lv5 with one, and a money label in each item. The result dialog and the snake are
// separate objects.
class ForestGame : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("MiniGameController")->AddComponent<Zeph::MiniGame::MiniGameController>();
        game_ = GameObject::Create("ForestAdventureBonusTokenGame")
                    ->AddComponent<ForestAdventureBonusTokenGame>();
        GameObject* forest = GameObject::Create("forest");
        GameObject::Create("leftNum", GameObject::Create("Under", forest))->AddComponent<UI::UILabel>();
        for (int l = 1; l <= 5; ++l) {
            GameObject* lv = GameObject::Create("lv" + std::to_string(l), forest);
            for (int i = 0; i < (l == 5 ? 1 : 4); ++i) {
                GameObject* item = GameObject::Create("item" + std::to_string(i), lv);
                GameObject::Create("money", item)->AddComponent<UI::UILabel>();
            }
        }
        forest->SetActive(false);
        game_->m_entity = forest;
        game_->m_resultDlg = GameObject::Create("resultDlg");
        GameObject::Create("winMoney", game_->m_resultDlg)->AddComponent<UI::UILabel>();
        GameObject::Create("resultDescribe", game_->m_resultDlg)->AddComponent<UI::UILabel>();
        game_->m_snake = GameObject::Create("snake");
        Events::Messenger::AddListener<std::int32_t, std::int64_t>("ach_callback",
                                                                   [this](std::int32_t k, std::int64_t v) {
                                                                       achievements_.push_back({k, v});
                                                                   });
    }
    // The total is given on its own and need not equal the sum of the values, so a test can tell
    // which of the two the dialog shows. result_ keeps the object alive so that its emptied list
    // can be checked afterwards.
    void Start(std::vector<std::int32_t> values, std::int32_t total) {
        result_ = std::make_shared<Zeph::Data::MiniGameResult>("forest", 402);
        result_->ResultType(Zeph::Data::MiniGameResultType::TOKEN);
        result_->ListData(std::move(values));
        result_->TotalPayout(total);
        Zeph::MiniGame::MiniGameController::Instance()->ProcessMiniGame({result_}, [this] { ++done_; });
    }
    // Steps frames until the condition holds. It is tested before the first step, so a condition
    // already true costs no time. The limit is measured on the engine clock, which Step advances,
    // not in real time.
    static bool Until(const std::function<bool()>& cond, double seconds = 20) {
        const double end = Engine::Time::timeAsDouble() + seconds;
        while (!cond()) {
            if (Engine::Time::timeAsDouble() > end) return false;
            Step(1, kFrame);
        }
        return true;
    }
    // Picks item `index` of `level` once that level takes picks.
    void Pick(std::int32_t level, std::int32_t index) {
        // Both parts are needed: a level whose picks are used up keeps its number until the next
        // one opens, with m_leftNum at 0. On a timeout ASSERT_TRUE records the failure and leaves
        // this helper before the click, but the calling test goes on.
        ASSERT_TRUE(Until([&] { return game_->curLevelNum == level && game_->m_leftNum > 0; })) << level;
        game_->buttonClick(level, index);
    }
    // Reads the label in the scene, for example lv1/item2/money, while other checks read the
    // game's view. Levels count from 1 and items from 0, so item 0 of level 2 is view.money[1][0].
    std::string Money(int level, int index) const {
        return game_->m_entity
            ->FindChild("lv" + std::to_string(level) + "/item" + std::to_string(index) + "/money")
            ->GetComponent<UI::UILabel>()
            ->text();
    }

    ForestAdventureBonusTokenGame* game_ = nullptr;
    std::shared_ptr<Zeph::Data::MiniGameResult> result_;
    int done_ = 0;
    std::vector<std::pair<std::int32_t, std::int64_t>> achievements_;
};

TEST_F(ForestGame, ThreeValuesThenTheSnake) {
    Start({10, 12000, 30}, 999);
    game_->buttonClick(1, 0);  // before the forest opens: ignored
    EXPECT_EQ(game_->view.money[0][0], "");
    Pick(1, 0);
    EXPECT_EQ(game_->view.leftNum, "2");
    game_->buttonClick(1, 0);  // an opened item takes nothing
    Pick(1, 2);
    Pick(1, 3);
    EXPECT_EQ(Money(1, 0), "$10");
    // Item values carry no thousands separator, unlike the total in the dialog, which the treasure
    // test expects as $1,234,567.
    EXPECT_EQ(Money(1, 2), "$12000");
    EXPECT_EQ(Money(1, 3), "$30");
    EXPECT_EQ(game_->view.leftNum, "0");
    EXPECT_TRUE(game_->view.dimmed[0]);
    // Level 2 opens 0.8 s after the last pick of level 1.
    Step(23, kFrame);
    // 23 frames are about 0.77 s and 25 are about 0.83 s, so the two checks bracket the 0.8 s
    // delay.
    EXPECT_EQ(game_->curLevelNum, 1);
    Step(2, kFrame);
    EXPECT_EQ(game_->curLevelNum, 2);
    EXPECT_EQ(game_->view.leftNum, "2");
    // Level 1 used up the three values, so this fourth pick finds the list empty and brings the
    // snake, although level 2 still had picks left.
    Pick(2, 1);
    EXPECT_TRUE(game_->view.snakeShown);
    EXPECT_TRUE(game_->m_snake->activeSelf());
    game_->buttonClick(2, 0);  // after the snake: ignored
    EXPECT_EQ(game_->view.money[1][0], "");
    ASSERT_TRUE(Until([this] { return game_->view.dialogShown; }, 4));
    EXPECT_EQ(game_->view.winMoney, "$999");
    EXPECT_EQ(game_->view.resultDescribe, "YOU DIDN'T FIND THE TREASURE");
    // The picks take their values out of the shared result itself, so the same object cannot be
    // played a second time with its values.
    EXPECT_TRUE(result_->ListData().empty());
    game_->backGame();
    ASSERT_TRUE(Until([this] { return done_ == 1; }, 2));
    // Three more seconds leave room for a second completion or a late achievement. In the treasure
    // test the achievement comes about 2 s after backGame.
    Step(90, kFrame);
    EXPECT_EQ(done_, 1);
    EXPECT_TRUE(achievements_.empty());
}

TEST_F(ForestGame, EightValuesReachTheTreasure) {
    Start({1, 2, 3, 4, 5, 6, 7, 500}, 1234567);
    // Levels 1 to 4 take 3, 2, 1 and 1 picks, which uses seven of the eight values; the last one,
    // 500, is left for the treasure on level 5.
    const std::vector<std::pair<int, int>> picks{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {3, 3}, {4, 2}};
    for (const auto& [level, index] : picks)
        Pick(level, index);
    EXPECT_EQ(Money(4, 2), "$7");
    ASSERT_TRUE(Until([this] { return game_->curLevelNum == 5; }, 2));
    EXPECT_EQ(Money(5, 0), "500");
    EXPECT_EQ(game_->view.leftNum, "0");
    // Level 5 shows 0 picks left, so Pick would wait for a positive count until it timed out. The
    // treasure is clicked directly instead.
    game_->buttonClick(5, 0);
    ASSERT_TRUE(Until([this] { return game_->view.dialogShown; }, 5));
    EXPECT_EQ(game_->view.winMoney, "$1,234,567");
    EXPECT_EQ(game_->view.resultDescribe, "CONGRATULATIONS! YOU FOUND THE TREASURE");
    EXPECT_EQ(game_->m_resultDlg->FindChild("winMoney")->GetComponent<UI::UILabel>()->text(), "$1,234,567");
    game_->backGame();
    const double back = Engine::Time::timeAsDouble();
    ASSERT_TRUE(Until([this] { return done_ == 1; }, 2));
    ASSERT_TRUE(Until([this] { return !achievements_.empty(); }, 3));
    // The tolerance of 0.05 s is one and a half frames, enough for the achievement to fall on a
    // frame just after the 2 s mark.
    EXPECT_NEAR(Engine::Time::timeAsDouble() - back, 2.0, 0.05);
    EXPECT_EQ(achievements_[0], (std::pair<std::int32_t, std::int64_t>{16, 1}));
}

TEST_F(ForestGame, AnEmptyListFindsTheSnakeAtOnceAndAShortForestIsSkipped) {
    Start({}, 0);
    Pick(1, 1);
    EXPECT_TRUE(game_->view.snakeShown);
    ASSERT_TRUE(Until([this] { return game_->view.dialogShown; }, 4));
    game_->backGame();
    ASSERT_TRUE(Until([this] { return done_ == 1; }, 2));

    TestSupport::LogCapture logs;
    // The items must be gone before Start counts them, and no frame runs in between, so they are
    // destroyed immediately. One item remains on level 2.
    Engine::DestroyImmediate(game_->m_entity->FindChild("lv2/item1"));
    Engine::DestroyImmediate(game_->m_entity->FindChild("lv2/item2"));
    Engine::DestroyImmediate(game_->m_entity->FindChild("lv2/item3"));
    Start({1, 2}, 3);
    // The forest is checked before play begins: the result is given up without a frame being
    // stepped, on top of the one finished round above.
    EXPECT_EQ(done_, 2);
    EXPECT_TRUE(logs.Contains("level 2 has 1 items"));
}

}  // namespace
