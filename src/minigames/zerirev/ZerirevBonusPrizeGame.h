#pragma once
// The blue-rose prize of the Zerirev machine: the blue counter returns to "0/9", two effects play,
// then the award label counts from half the result's TotalPayout up to it while the token label
// counts from it down to 0. 7 s with the default waits.
#include <cstdint>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UILabel.h"

namespace Zeph::MiniGame {

class ZerirevBonusPrizeGame : public MiniGame {
  public:
    static constexpr double kCountSeconds = 4.0;

    // Layout fields.
    Engine::GameObject* _fxCamera = nullptr;  // the effects and the award label go under it
    Engine::GameObject* _prefabBox = nullptr;
    Engine::GameObject* FxMiddlePrefeb = nullptr;
    Engine::Vector3 FxStartScale{100, 100, 1};
    Engine::Vector3 FxMiddleScale{100, 100, 1};
    double FxMiddleWaitTime = 1.0;
    double UILabelWaitTime = 2.0;
    Engine::GameObject* UILabelPrefeb = nullptr;  // holds a label
    Engine::Vector3 UILabelPosition{0, 0, 0};

    // Found under "mainCamera" when the game is created.
    Engine::GameObject* _mainCameraTran = nullptr;
    UI::UILabel* _blueRoseLabel = nullptr;
    UI::UILabel* _tokenLabel = nullptr;
    // The award label made for the last result; it stays on screen.
    UI::UILabel* _awardLabel = nullptr;

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine Play(std::int32_t award);
};

}  // namespace Zeph::MiniGame
