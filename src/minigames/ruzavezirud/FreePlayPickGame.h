#pragma once
// The free-spins award of the RuzavEzirud machine and of machine s10: the scatters in view light
// up, three face-down buttons fly out of the first three scatter cells, the player taps one, it
// turns over and shows the result's BonusPayout (the free spins the spin won), and the screen
// enters free play with the count the spin reply set. The game credits nothing.
//
// The buttons are the children "freePlay1", "freePlay2", ... of _gameRoot; each has a sprite
// ("free" face down, "free2" face up), an animator with the bools "isActive" and "isClicked"
// whose turn raises the middle event, and a child label.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/framework/FreePlayGame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace Zeph::MiniGame {

class RuzavEzirudFreePlayGame : public FreePlayGame {
  public:
    static constexpr std::size_t kButtons = 3;
    static constexpr std::int32_t kScatterType = 9;
    static constexpr double kCelebrationSeconds = 2.5;

    // Layout fields.
    const Engine::GameObject* _pfxClick = nullptr;  // the tap effect

    std::vector<Engine::GameObject*> _listFreePlayButtons;
    // Each button's start (local under the game root), kept from the last result it was filled.
    std::array<Engine::Vector3, kButtons> bonusButtonTrans{};
    std::array<Engine::Vector3, kButtons> bonusButtonOriginScales{};
    bool isBonused = false;
    std::array<std::string, kButtons> shown;  // each button's label text

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    void FreePlayEffect(bool isOn);
    void FreePlayBtnsClick(Engine::GameObject* button);
    void FreePlayReplaceSpriteAnimCallbak(Engine::GameObject* button);
    void FreePlayResumeBtnSprite(Engine::GameObject* button);
    void TweenAnimFinishCallback();

  protected:
    std::int32_t windowRows_ = 3;  // the visible rows of every reel

  private:
    void CollectButtons();
    void SetText(std::size_t button, std::string text);
    Engine::Routine FreePlayTweenAnim(Engine::GameObject* button, Engine::Vector3 home, std::int32_t x);
    Engine::Routine Reveal(std::size_t button, Engine::Vector3 rotation, Engine::Vector3 scale);
};

// The same game under machine s10's id.
class S10FreePlayGame : public RuzavEzirudFreePlayGame {
  public:
    void Awake() override;
};

}  // namespace Zeph::MiniGame
