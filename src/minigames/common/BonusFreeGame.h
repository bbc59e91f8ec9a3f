#pragma once
// The free-spins award every machine carries: enters free play with the result's BonusPayout
// spins, shows the free-spins celebration for 2.5 s and exits. It credits nothing.
#include "minigames/framework/FreePlayGame.h"

namespace Zeph::MiniGame {

class BonusFreeGame : public FreePlayGame {
  public:
    static constexpr double kCelebrationSeconds = 2.5;

    void Awake() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
};

}  // namespace Zeph::MiniGame
