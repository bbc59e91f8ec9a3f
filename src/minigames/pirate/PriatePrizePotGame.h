#pragma once
// The Pirate prize pot beside the reels: a coin pot label and an energy meter (a percent label
// and a fill). The server keeps both ("pot" and "percent" of the machine's persisted data, the
// player's "s3_p" and "s3_pe" only without it); each pot result counts the pot up by what the
// spin added and, when the meter moved, flies an energy star to it and counts the meter to its
// new percent when the star lands. A full meter empties the kept pot; the award show pays it.
#include <cstdint>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace Zeph::MiniGame {

class PriatePrizePotGame : public MiniGame {
  public:
    static constexpr std::int32_t kFullPercent = 100;
    static constexpr float kCountSeconds = 0.5f;
    static constexpr double kFullExitSeconds = 2.0;
    static constexpr const char* kPercentFormat = "0'%'";  // the whole percent followed by "%"

    // Layout fields.
    UI::UILabel* _labelPrizePot = nullptr;
    UI::UILabel* _lableEnergyPercent = nullptr;
    UI::UISprite* _spritePercent = nullptr;

    std::int64_t lPrizePot = 0;  // the pot as last shown
    std::int64_t lPercent = 0;   // the energy percent as last shown

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    void Start() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
    // The energy star landed: the meter counts to `percent`.
    void MeterTo(std::int64_t percent);

  private:
    Engine::Routine ExitAfter(double seconds);
};

}  // namespace Zeph::MiniGame
