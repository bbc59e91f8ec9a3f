/*
 * Looks up the big-win thresholds on the current SlotBase screen at each call; the single shared
 * instance stores none itself.
 */
#include "slot/screen/SlotMachineInstance.h"

#include "slot/screen/SlotBase.h"

namespace Zeph::Slot {

SlotMachineInstance& SlotMachineInstance::Inst() {
    static SlotMachineInstance instance;
    return instance;
}

Data::ConfigDataWins SlotMachineInstance::Wins() const {
    const SlotBase* screen = SlotBase::Inst();
    return screen ? screen->Wins() : Data::ConfigDataWins{};
}

}  // namespace Zeph::Slot
