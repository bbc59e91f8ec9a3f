#pragma once
// The letter board of the Revez Izozi machine: a copy of the right-most letter tile in view flies
// into box BonusPayout of the five-letter board and the reel tile turns wild; when the board is
// full the award (TotalPayout) counts up, the stored "s2_vC" returns to 0 and the board clears.
// The count at start is the persisted "Vegas_BoxCount" (or "s2_vC" without a held record).
#include <cstdint>
#include <vector>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UILabel.h"

namespace Zeph::MiniGame {

class LuckyVegasLighten : public MiniGame {
  public:
    // Symbol id of the first letter: a tile shows a letter when its type + 1 is this or more.
    static constexpr std::uint8_t CORVANE_ICON_VEGAS_LETTER_BASE = 17;
    static constexpr std::int32_t kWildType = 11;
    static constexpr std::int32_t kAchievementLighten = 19;

    // Layout fields.
    std::vector<Engine::GameObject*> _listBoxs;   // the five letter boxes in board order
    Engine::GameObject* thunkPos = nullptr;       // the flight bends through it
    Engine::GameObject* _effectPrefeb = nullptr;  // the award effect, a label inside
    Engine::GameObject* _effectCamera = nullptr;
    UI::UILabel* _mainWinLabel = nullptr;

    std::vector<Engine::Vector3> _listOriginPosition, _listOriginScale, _oldRotationList;
    std::int32_t _nStart = 0;
    Engine::GameObject* _bonusItem = nullptr;
    Engine::GameObject* _flyingCopy = nullptr;
    Engine::GameObject* _effectParticleGO = nullptr;
    UI::UILabel* _MinigameWinLabel = nullptr;
    std::int32_t tweenWinBase = 0;
    bool started_ = false;  // the board has been read (once)

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    void Start() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    // Hides every box.
    void ResetVegas();

  private:
    std::size_t BoxCount() const;
    Engine::Routine Fly();
    Engine::Routine OnFinishMiniGame();
    void TweenWin(std::int32_t value);
};

}  // namespace Zeph::MiniGame
