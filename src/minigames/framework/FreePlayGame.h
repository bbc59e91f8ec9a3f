#pragma once
// What the free-play games share (the free-spins award every machine carries and the machines'
// own free-play starts): their layout fields, and the way into free play under the free-spins
// celebration, after which the game exits.
#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"

namespace Zeph::MiniGame {

class FreePlayGame : public MiniGame {
  public:
    // Layout fields.
    Engine::GameObject* _fxCamera = nullptr;        // its child "FxFreeGame" is shown at the end
    Engine::GameObject* _freeSpinObject = nullptr;  // the free-spin display
    Engine::GameObject* _bottom = nullptr;          // its child "freePlayMiniResult" is shown

    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  protected:
    // Locks the bottom bar's buttons and shows the free-play result and the free-spin display.
    void ShowFreePlay();
    // Raises the free-spins celebration; `seconds` later shows "FxFreeGame" and exits.
    void CelebrateThenExit(double seconds);

  private:
    Engine::Routine ExitAfter(double seconds);
};

}  // namespace Zeph::MiniGame
