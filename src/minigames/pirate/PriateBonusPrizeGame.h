#pragma once
// The Pirate prize award show: when the energy meter is full the server pays the pot (the
// result's TotalPayout, already counted by the machine screen). The show reports the
// achievement, bursts a treasure box over the screen, clears the pot display, counts the coins
// up in large gold digits and ends after 7 s.
#include <cstdint>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace Zeph::MiniGame {

class PriateBonusPrizeGame : public MiniGame {
  public:
    static constexpr std::int32_t kAchievementPrize = 20;
    static constexpr double kClearAt = 0.5, kNumberAt = 1.5, kEndAt = 7.0;
    static constexpr float kCountSeconds = 3.5f;

    // Layout fields.
    Engine::GameObject* _fxCamera = nullptr;
    const Engine::GameObject* _prefabBox = nullptr;
    const Engine::GameObject* _prfabGoldNumber = nullptr;  // an object with a label
    UI::UILabel* _labelPrizePot = nullptr;
    UI::UILabel* _lableEnergyPercent = nullptr;
    UI::UISprite* _spritePercent = nullptr;

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    Engine::GameObject* CreateParticle(Engine::GameObject* camera, const Engine::GameObject* prefab);
    Engine::GameObject* TweenGoldNumber(Engine::GameObject* camera, const Engine::GameObject* prefab,
                                        std::int64_t from, std::int64_t to);

  private:
    Engine::Routine Play(std::int64_t award);
};

}  // namespace Zeph::MiniGame
