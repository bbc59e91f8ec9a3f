#pragma once
// The free-spins award every machine carries: enters free play with the result's BonusPayout
// spins, shows the free-spins celebration for 2.5 s and exits. It credits nothing.
#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"

namespace Zeph::MiniGame {

class BonusFreeGame : public MiniGame {
  public:
    static constexpr double kCelebrationSeconds = 2.5;

    // Layout fields.
    Engine::GameObject* _fxCamera = nullptr;        // its child "FxFreeGame" is shown at the end
    Engine::GameObject* _freeSpinObject = nullptr;  // the free-spin display
    Engine::GameObject* _bottom = nullptr;          // its child "freePlayMiniResult" is shown

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine Finish();
};

}  // namespace Zeph::MiniGame
