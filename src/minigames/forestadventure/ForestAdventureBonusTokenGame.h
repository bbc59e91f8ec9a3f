#pragma once
// The forest pick game of the Vuzori Darozozez machine: the player picks covered items, three on
// level 1, two on level 2, one on levels 3 and 4; each pick reveals the next value of the
// result's list, a pick after the list has run out finds the snake, and seven good picks reach
// the treasure on level 5, which shows the list's last value. A dialog then shows the result's
// TotalPayout; its return button brings the machine back and ends the game. The game credits
// nothing: the server decided the values.
//
// The forest (m_entity) has the children "lv1" to "lv5", each item of a level a child of it with
// the labels "money" and "Bonus". What the game shows is also kept in `view`.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Resources.h"

namespace Zeph::MiniGame {

struct ForestView {
    std::string leftNum;                            // "Under/leftNum"
    std::array<std::vector<std::string>, 5> money;  // each item's revealed text, per level
    std::array<bool, 5> dimmed{};                   // a finished level's items are tinted
    bool forestShown = false, snakeShown = false, treasureBonus = false;
    bool dialogShown = false;
    std::string winMoney, resultDescribe;
};

class ForestAdventureBonusTokenGame : public MiniGame {
  public:
    static constexpr std::int32_t TOTAL_SEL_NUM = 3;
    static constexpr std::int32_t kLevels = 5;
    const std::string find_DESC = "CONGRATULATIONS! YOU FOUND THE TREASURE";
    const std::string unfind_DESC = "YOU DIDN'T FIND THE TREASURE";

    // Layout fields.
    Engine::GameObject* _gameMain = nullptr;
    Engine::GameObject* _bottom = nullptr;
    Engine::GameObject* m_entity = nullptr;
    Engine::GameObject* m_resultDlg = nullptr;
    Engine::GameObject* m_snake = nullptr;
    Engine::GameObject* m_effCamera = nullptr;  // the click effect plays under it
    static constexpr const char* kClickEffect = "Fx/effectClick";
    static constexpr const char* kLevelsState = "BonusToken";
    static constexpr const char* kFinishState = "FinishBonusToken";

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    // A tap on item `index` (from 0, child order) of `level` (1 to 5), and on "returnGameBtn".
    void buttonClick(std::int32_t level, std::int32_t index);
    void backGame();
    // The relay events: the forest's middle event pauses it at the level being played, its end
    // event opens the result dialog, the machine view's show-out event ends the game.
    void pauseAnim(Engine::GameObject* source);
    void endAnim();
    void slotEnd();

    // Picks still allowed on level L before any is made.
    static std::int32_t PicksOnLevel(std::int32_t level);

    // --- state ---------------------------------------------------------------------------------
    std::int32_t m_leftNum = TOTAL_SEL_NUM;
    bool m_hasFoundMe = false;
    bool _showSnake = false;
    std::int32_t curLevelNum = 1;
    std::int32_t choseNumInThisLevel = 0;
    std::vector<std::int32_t> pickData;
    ForestView view;

  private:
    void FocusLevel(std::int32_t level);
    void Dim(std::int32_t level);
    void SetLeft(std::string text);
    void SetMoney(std::int32_t level, std::int32_t index, std::string text);
    void ShowSnake();
    void SetForestSpeed(float speed);
    void FadeBar(bool show);
    Engine::Routine SlideOut();
    Engine::Routine Entry(std::size_t copy);
    Engine::Routine NextLevelLater();
    Engine::Routine Treasure();
    Engine::Routine SnakeEnd();
    Engine::Routine Return(bool found);
    Engine::Routine ExitWithoutClip();

    std::array<std::vector<Engine::GameObject*>, 5> items_;
    std::vector<std::vector<bool>> opened_;
    bool playing_ = false;
    bool exited_ = false;
    std::shared_ptr<const Engine::Resource> m_clickEff;  // the click effect's template
};

}  // namespace Zeph::MiniGame
