#pragma once
// The find-me pick game of the Pirate machine: the Myths of Greece game with the Mermaid hidden,
// at most three bonus tiles flying, plain values after a find, and a hint: while the player
// hesitates, a glimpse of the Mermaid (an item's child "me") blinks on one still-closed item for
// 0.8 s every 3 s, never on the same position twice in a row.
#include <cstdint>
#include <vector>

#include "minigames/mythsofgreece/MythsOfGreeceFindMeGame.h"

namespace Zeph::MiniGame {

class PirateFindMeGame : public MythsOfGreeceFindMeGame {
  public:
    static constexpr std::size_t kMaxClones = 3;
    static constexpr float kHintEvery = 3.0f;  // seconds between glimpses
    static constexpr double kHintShown = 0.8;
    static constexpr std::int32_t kAchievementFoundMermaid = 13;

    std::vector<Engine::GameObject*> m_meGOs;  // the "me" children of the items still closed
    bool m_isInitOK = false;                   // the items are ready for the hint
    bool m_isOnClick = false;                  // a click is being handled
    float _startTime = 0;                      // when the last glimpse came
    Engine::GameObject* _lastGO = nullptr;
    std::int32_t index = 0;
    std::int32_t lastIndex = 0;  // carries over from game to game

    void Awake() override;
    void Update() override;
    void buttonClick(Engine::GameObject* item) override;
    // The hint's draw: 0 to n - 2, moved off the previous position.
    static std::int32_t NextHint(std::int32_t drawn, std::int32_t last, std::int32_t n);

  protected:
    void ResetGame() override;
    void Dealt(Engine::GameObject* item) override;
    void Picked(Engine::GameObject* item) override;
    void ItemsReady() override { m_isInitOK = true; }

  private:
    Engine::Routine FlipBack(Engine::GameObject* me);
};

}  // namespace Zeph::MiniGame
