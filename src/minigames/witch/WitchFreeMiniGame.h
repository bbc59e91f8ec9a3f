#pragma once
// The Witch free-play start: the ghost tray empties one slot every 0.15 s, an effect leaving
// each slot and flying through the effect camera's centre to the spin button (0.85 s); when the
// last lands the counter reads "0/N", the screen's free-play hook gets the result's spins and the
// screen enters free play (with the count the spin reply set) under the free-spins celebration;
// the game exits 2 s later.
#include <cstdint>
#include <vector>

#include "minigames/framework/FreePlayGame.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UILabel.h"

namespace Zeph::MiniGame {

class WitchFreeMiniGame : public FreePlayGame {
  public:
    static constexpr double kItemEvery = 0.15;
    static constexpr float kFlightSeconds = 0.85f;
    static constexpr double kCelebrationSeconds = 2.0;

    // Layout fields.
    Engine::GameObject* _spinButton = nullptr;
    UI::UILabel* _itemsLabel = nullptr;
    const Engine::GameObject* _fxObject = nullptr;

    std::vector<Engine::GameObject*> _listStars;    // the tray's ghosts "Box1", "Box2", ...
    std::vector<Engine::GameObject*> _listItemBGs;  // their empty slots "Box<k>_bg"
    std::vector<Engine::GameObject*> _listFx;       // the effects in flight

    void Awake() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
    void OnTweenToSpinButton(std::size_t index);

  private:
    void CollectTray();
    Engine::Routine Flights();
    void EnterFreePlay();
};

}  // namespace Zeph::MiniGame
