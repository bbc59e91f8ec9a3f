#pragma once
// The gift-box row of the RuzavEzirud machine and of machine s10: each box result fills box
// Multiplier (1 to the number of boxes) with a copy of the right-most box symbol in view, which
// flies from its cell into the box; filling the last box sends the whole row to the spin button
// and the row starts again empty. The server keeps the count ("RuzavEzirud_BoxCount" and
// "s10_BoxCount" of the machine's persisted data); the player's extra configuration holds a copy
// that is read only when no persisted data has come.
//
// RuzavEzirudWheelGame takes the RuzavEzirud wheel result and ends at once.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/framework/MiniGame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace Zeph::MiniGame {

class RuzavEzirudBoxGame : public MiniGame {
  public:
    static constexpr std::int32_t kBoxType = 6;  // the box symbol's tile picture
    static constexpr std::int32_t kAchievementGift = 18;

    // Layout fields.
    const Engine::GameObject* _pfxBox = nullptr;  // played on a box as it fills (optional)

    std::vector<Engine::GameObject*> _listBoxs;
    std::vector<Engine::Vector3> _listOriginPosition, _listOriginScale;
    Engine::GameObject* _flyingCopy = nullptr;

    static RuzavEzirudBoxGame* Instance() { return _inst; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

    // Rebuilds the row with boxes 1 to `count` full and stores the count.
    void UpdateBoxState(std::int64_t count);
    void OnTweenToSpinButton(std::int32_t index);

    // The count the row starts from: the server's persisted one, else the stored copy, never
    // below 0.
    std::int64_t StartCount() const;

  protected:
    // What sets the machines apart.
    std::string persistKey_ = "RuzavEzirud_BoxCount";
    std::string configKey_ = "s1_bC";
    bool storesCount_ = true;  // writes the count back to the copy, and re-shows the row
    std::array<std::int32_t, 5> windowRows_{3, 3, 3, 3, 3};
    void CollectBoxes(std::int64_t count);

  private:
    Engine::Routine BonusTweenAnim(std::int32_t box);
    Engine::Routine MoveStarToSpinButton();
    static inline RuzavEzirudBoxGame* _inst = nullptr;
};

class S10BoxGame : public RuzavEzirudBoxGame {
  public:
    void Awake() override;
    void OnEnable() override;
};

class RuzavEzirudWheelGame : public MiniGame {
  public:
    void Awake() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;
};

}  // namespace Zeph::MiniGame
