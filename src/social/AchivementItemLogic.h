#pragma once
// One row of the achievement board: name, description with the target, three stars, progress
// toward the next threshold (label and bar), that star's rewards and, when a reward waits, the
// claim button. Children by name: "star1" to "star3", "btnReward", "progress" ("progress/label",
// "progress/bar"), "rewards" ("rewards/coin", "rewards/free"), "name", "desc", "complete".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "social/GameAchievement.h"

namespace UI {
class UILabel;
class UIProgressBar;
class UIWidget;
}  // namespace UI

class AchivementItemLogic : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr int kBarWidth = 216;

    AchivementItemLogic();
    void Awake() override;
    void Show();
    void DisplayLabel(int index);
    void GetRewardBtnOnClick();
    // "#,##0".
    static std::string Grouped(std::int64_t value);

    std::int32_t _achIndex = 0;
    std::int32_t _condIndex = 0;
    std::int64_t _numer = 0;
    std::vector<std::string> _conds, _coins, _freeSpins;
    std::string _strCond;

  private:
    void SetLabel(UI::UILabel* label, const std::string& text);
    void SetShown(const char* path, bool shown);
    void ShowFinished();

    std::vector<Engine::GameObject*> _starGOs;
    Engine::GameObject* _getRewardBtn = nullptr;
    Engine::GameObject* _achProgress = nullptr;
    Engine::GameObject* _rewardsGO = nullptr;
    Engine::GameObject* _achComplteLabel = nullptr;
    UI::UILabel* _nameLabel = nullptr;
    UI::UILabel* _descLabel = nullptr;
    UI::UILabel* _coinLabel = nullptr;
    UI::UILabel* _freeLabel = nullptr;
    UI::UILabel* _achProgressLabel = nullptr;
    UI::UIProgressBar* progressbar = nullptr;
    UI::UIWidget* _barFill = nullptr;
    std::string desc_;
    bool claiming_ = false;
};
REGISTER_COMPONENT(AchivementItemLogic);
