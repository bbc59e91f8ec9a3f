#pragma once
// The Witch machine screen: the diamond arena with a fast roll, plain wild tiles and a glow on
// the winning cells.
#include "platform/engine/ComponentRegistry.h"
#include "slot/screen/DiamondSlot.h"

namespace Zeph::Slot {

class SlotWitch final : public DiamondSlot {
  public:
    static constexpr double kStepSeconds = 0.04;

    SlotWitch();
    Engine::Routine DoRollFirstOnNetwork() override;

  protected:
    double StepSeconds() const override { return kStepSeconds; }
    std::int32_t FirstCount(std::int32_t reel, std::int32_t& running) const override;
    void ReplaceIcon(std::int32_t reel, std::int32_t count) override;
    Engine::Routine HighLightItems() override;
};

REGISTER_COMPONENT(SlotWitch);

}  // namespace Zeph::Slot
