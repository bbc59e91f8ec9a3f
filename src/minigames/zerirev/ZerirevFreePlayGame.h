#pragma once
// The Zerirev free-play start: the five red-rose boxes fly to the spin button, the red counter
// returns to "0/5", the screen lays its wild reels (OnFreePlay with the result's BonusPayout) and
// enters free play under the free-spins celebration; the game exits 2 s after the last box lands.
#include <cstdint>
#include <vector>

#include "minigames/framework/FreePlayGame.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UILabel.h"

namespace Zeph::MiniGame {

class ZerirevFreePlayGame : public FreePlayGame {
  public:
    static constexpr double kBoxInterval = 0.1;
    static constexpr double kBoxFlight = 1.1;
    static constexpr double kCelebrationSeconds = 2.0;

    // Layout fields.
    Engine::GameObject* _spinButton = nullptr;  // where the boxes fly
    UI::UILabel* _redRoseLabel = nullptr;

    // Boxes "Box1", "Box2", ... of _gameRoot, collected when the game is created.
    std::vector<Engine::GameObject*> _listStars;
    std::vector<Engine::Vector3> _listOriginPosition, _listOriginScale;

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
    // End of box `index`'s flight.
    void OnTweenToSpinButton(std::int32_t index);

  private:
    Engine::Routine SendBoxes();
    void StartFreePlay();
};

}  // namespace Zeph::MiniGame
