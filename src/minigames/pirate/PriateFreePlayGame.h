#pragma once
// The Pirate free-play start: copies of the scatter tiles in view fly one after another (every
// 0.3 s, the first at 0.3 s) along a curve to the free-spins display, shrinking as they go; when
// the last lands the screen enters free play (with the count the spin reply set) under the
// free-spins celebration, and the game exits 2 s later.
#include <cstdint>

#include "minigames/framework/FreePlayGame.h"
#include "platform/engine/Fields.h"

namespace Zeph::MiniGame {

class PriateFreePlayGame : public FreePlayGame {
  public:
    static constexpr std::int32_t kScatterType = 9;
    static constexpr double kCelebrationSeconds = 2.0;
    static constexpr double kFlightEvery = 0.3;
    static constexpr float kFlightSeconds = 1.0f;

    // Layout fields.
    const Engine::GameObject* _bonusPrefeb = nullptr;  // copied for every scatter tile

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
    // A copy has landed on the free-spins display.
    void OnTweenToSpinButton(std::size_t index);

  private:
    Engine::Routine Flights();
    void Fly(std::size_t index);
    void EnterFreePlay();
};

}  // namespace Zeph::MiniGame
