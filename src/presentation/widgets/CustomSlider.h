#pragma once
// A slider that snaps to whole steps and shows the coin amount of the step it shows. Bound to
// the slider's change event; the snap it makes does not run the change event again.
#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

class CustomSlider : public Engine::Component {
  public:
    // Coin amounts of steps 1 to 4; a step past the end shows the last amount.
    std::array<std::int32_t, 4> arrCoins{500, 1000, 1500, 2000};
    // Width of one step in percent.
    int step = 20;
    // The object whose label shows the amount (layout).
    Engine::ObjectRef coinLabel;
    int preValue = 0;

    CustomSlider();
    // Snaps the slider that raised the change to the next step above its value.
    void SetCurrentPercent();
    // The amount shown for step s (1-based), held at the table's ends.
    std::int32_t CoinsOfStep(int s) const;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};
REGISTER_COMPONENT(CustomSlider);
