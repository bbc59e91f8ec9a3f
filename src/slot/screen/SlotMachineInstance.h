#pragma once
// The current machine's win thresholds for the big-win celebration, process-wide.
#include <cstdint>

#include "slotmath/config/ConfigData.h"

namespace Zeph::Slot {

class SlotMachineInstance {
  public:
    static SlotMachineInstance& Inst();

    std::int32_t Type = 0;  // 1 once a machine screen was created
    // The current screen's thresholds (defaults when no screen set them).
    Data::ConfigDataWins Wins() const;
};

}  // namespace Zeph::Slot
