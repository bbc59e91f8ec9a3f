#pragma once
// The red-rose collection of the Zerirev machine: a copy of the right-most red rose in view flies
// into the next of five boxes and the counter shows the new count over 5. The count comes from
// the result (TotalPayout, 1 to the number of boxes) and, at start, from the persisted "s8_rc".
#include <cstdint>
#include <vector>

#include "minigames/framework/MiniGame.h"
#include "minigames/zerirev/ZerirevRoses.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UILabel.h"

namespace Zeph::MiniGame {

class ZerirevRedRoseFly : public MiniGame {
  public:
    // Layout fields.
    Engine::Vector3 _endScale{30, 30, 1};   // of the arrival effect
    Engine::GameObject* _endPFX = nullptr;  // arrival effect template
    UI::UILabel* _redRoseLabel = nullptr;

    // Boxes "Box1", "Box2", ... of _gameRoot, collected at start.
    std::vector<Engine::GameObject*> _listStars;
    std::vector<Engine::Vector3> _listOriginPosition, _listOriginScale;
    Engine::GameObject* _flyingCopy = nullptr;
    Zerirev::ScenePlaces _places;
    std::int32_t _nStart = 0;

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    void Start() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine Fly(std::int32_t box);
};

}  // namespace Zeph::MiniGame
