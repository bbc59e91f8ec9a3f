#pragma once
// The Myths of Greece free-play start: copies of the scatter tiles in view fly together to the
// middle of the play area and shrink away; at 1.7 s the screen enters free play (with the count
// the spin reply set) under the free-spins celebration, and the game exits 2 s later.
#include <cstdint>

#include "minigames/framework/FreePlayGame.h"
#include "platform/engine/Fields.h"

namespace Zeph::MiniGame {

class MythsOfGreeceFreePlayGame : public FreePlayGame {
  public:
    static constexpr std::int32_t kScatterType = 9;
    static constexpr double kCelebrationSeconds = 2.0;

    // Layout fields.
    const Engine::GameObject* _bonusPrefeb = nullptr;  // copied for every scatter tile

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine Flight(std::size_t index);
    void EnterFreePlay();
};

}  // namespace Zeph::MiniGame
