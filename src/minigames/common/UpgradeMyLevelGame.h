#pragma once
// The level-up reward screen every machine carries: shows the new level and its reward (chips,
// and a bet unit or an auto-spin count), credits the chips when it closes, and closes on the
// continue control or 3 s after it opens, whichever comes first.
//
// The result is built by the machine screen from the level row: Multiplier the level,
// TotalPayout the chips, ListData the row (element 3 the bet unit, 4 the auto-spin count).
#include <cstdint>
#include <memory>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Resource;
}
namespace UI {
class UILabel;
}

namespace Zeph::MiniGame {

class UpgradeMyLevelGame : public MiniGame {
  public:
    static constexpr double kAutoCloseSeconds = 3.0;
    static constexpr const char* kCheerPath = "Vfx/lihua_paizi";

    // Layout fields.
    UI::UILabel* _labelLevel = nullptr;
    UI::UILabel* _labelBonusCoin = nullptr;
    UI::UILabel* _labelBetUnit = nullptr;
    UI::UILabel* _labelAutoTimes = nullptr;
    Engine::GameObject* _coinsRoot = nullptr;
    Engine::GameObject* _betUnitRoot = nullptr;
    Engine::GameObject* _autoRoot = nullptr;
    Engine::GameObject* _continueButton = nullptr;
    const Engine::GameObject* _fxPolychromePrefab = nullptr;  // the light behind the screen
    const Engine::GameObject* _pfxCoinStarPrefab = nullptr;   // the coin-and-star effect on the coin
    // Its live copy; a weak handle, since the light removes itself when it has played.
    Engine::Ref<Engine::GameObject> apreture;

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
    void ShowUpgradeLevel(const Data::IMiniGameResult& result);
    void onContinueButtonClick(Engine::GameObject* button);
    // Shown and not yet closed.
    bool IsOpen() const { return open_; }

  private:
    Engine::Routine AutoClose();
    Engine::Routine Close();

    std::shared_ptr<const Engine::Resource> bigWinCheer_;
    bool open_ = false;
};

}  // namespace Zeph::MiniGame
