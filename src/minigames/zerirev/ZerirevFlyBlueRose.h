#pragma once
// The blue-rose collection of the Zerirev machine: a copy of the right-most blue rose in view
// flies to the blue-rose counter, which then shows the result's BonusPayout over 9. The count at
// start is the persisted "Zerirev_KB".
#include <cstdint>

#include "minigames/framework/MiniGame.h"
#include "minigames/zerirev/ZerirevRoses.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UILabel.h"

namespace Zeph::MiniGame {

class ZerirevFlyBlueRose : public MiniGame {
  public:
    // Layout fields.
    Engine::GameObject* _pfxEnd = nullptr;     // arrival effect template
    Engine::GameObject* _flyEndPos = nullptr;  // where the roses fly to
    UI::UILabel* _blueRoseLabel = nullptr;

    Engine::GameObject* _flyingCopy = nullptr;
    Zerirev::ScenePlaces _places;
    std::int64_t _nStart = 0;

    void Awake() override;
    // The layout fields a scene file sets.
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
    void Start() override;
    bool OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result, std::function<void()> next) override;

  private:
    Engine::Routine Fly(std::int32_t count);
};

}  // namespace Zeph::MiniGame
