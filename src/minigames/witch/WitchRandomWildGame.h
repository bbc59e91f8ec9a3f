#pragma once
// The Witch random wilds: the server names cells of the window; for each a magic effect flies
// from the spin button to the cell along a bent path (0.8 s), a landing effect bursts there
// (0.4 s) and the cell's tile shows the wild. Only the tiles change: the spin's matrix and line
// wins stay as the server sent them. The last cell's change ends the game.
#include <cstdint>
#include <functional>

#include "minigames/framework/MiniGame.h"
#include "minigames/witch/WitchWindow.h"
#include "platform/engine/Fields.h"

namespace Zeph::MiniGame {

class WitchRandomWildGame : public MiniGame {
  public:
    static constexpr float kFlightSeconds = 0.8f;
    static constexpr double kLandingSeconds = 0.4;

    // Layout fields.
    const Engine::GameObject* _fxObject = nullptr;     // the flying effect
    const Engine::GameObject* _fxEndObject = nullptr;  // the landing effect; optional
    Engine::GameObject* _spinButton = nullptr;         // where the flights start

    Engine::GameObject* _fxCameraTran = nullptr;
    Engine::GameObject* _renderCameraTran = nullptr;
    Engine::GameObject* _mainCameraTran = nullptr;
    Engine::GameObject* _projectRectTran = nullptr;

    void Awake() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
    // One flight per named cell, all in this frame.
    void RandomWithWild();
    Engine::Routine BonusTweenAnim(Engine::GameObject* effect, std::function<void()> action);

  private:
    Witch::ScenePlaces Places() const;
};

}  // namespace Zeph::MiniGame
