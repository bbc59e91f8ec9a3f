#pragma once
// The Zerirev machine screen: the diamond arena with tall wilds spanning four cells, and the
// free-play wild reels 2 and 4 that stay still through the free spins.
#include "platform/engine/ComponentRegistry.h"
#include "slot/screen/DiamondSlot.h"

namespace Zeph::Slot {

class SlotZerirev final : public DiamondSlot {
  public:
    static constexpr std::int16_t WOMAN_WILD = 15;  // the tall wild of the fourth reel
    static constexpr std::int16_t MAN_WILD = 16;    // the tall wild of the other reels
    static constexpr double kStepSeconds = 0.045;

    SlotZerirev();
    void ResumeLineTilesColor() override;
    void OnFreePlay(std::int32_t freeCount) override;
    // The rose counters, the prize pot and the prize award play over the reels, beside the top
    // bar: it stays while they show.
    bool KeepsTopBar(const Data::MiniGameResultList& results) const override;
    bool HasWildReels() const { return !_listFreeWildItem.empty(); }

  protected:
    double StepSeconds() const override { return kStepSeconds; }
    std::int32_t FirstCount(std::int32_t reel, std::int32_t& running) const override;
    void ReplaceIcon(std::int32_t reel, std::int32_t count) override;
    void BeforeLastStep(std::int32_t reel) override;
    Engine::Routine HighLightItems() override;

  private:
    static bool IsTall(std::int16_t type) { return type == WOMAN_WILD || type == MAN_WILD; }
    Engine::Routine MoveWildReel(Engine::GameObject* overlay, std::int32_t reel);
};

REGISTER_COMPONENT(SlotZerirev);

}  // namespace Zeph::Slot
