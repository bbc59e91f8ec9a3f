#pragma once
// The Zerirev prize pot: the pot label counts up by the amount the result adds (from BonusPayout
// to BonusPayout + TotalPayout) and the game exits `during` s after the result. The pot at start
// is the persisted "Zerirev_KBPOT".
#include <cstdint>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UILabel.h"

namespace Zeph::MiniGame {

class ZerirevPrizePotGame : public MiniGame {
  public:
    // Layout fields.
    UI::UILabel* _labelPrizePot = nullptr;
    float during = 0.5f;  // seconds of the count-up and of the game

    std::int64_t lPrizePot = 0;  // the pot shown
    std::int64_t _lData = 0;     // the persisted pot read at start

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    void Start() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine ExitAfter(double seconds);
};

}  // namespace Zeph::MiniGame
