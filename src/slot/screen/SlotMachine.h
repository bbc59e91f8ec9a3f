#pragma once
// The plain machine screen: SlotBase as it is.
#include "platform/engine/ComponentRegistry.h"
#include "slot/screen/SlotBase.h"

namespace Zeph::Slot {

class SlotMachine final : public SlotBase {};

REGISTER_COMPONENT(SlotMachine);

}  // namespace Zeph::Slot
