// The machine screen's components, by the class names scene files use.
#include "platform/engine/ComponentRegistry.h"
#include "slot/screen/ActivityProcessor.h"
#include "slot/screen/BackLobbyUI.h"
#include "slot/screen/SlotMachine.h"

namespace Zeph::Slot {

REGISTER_COMPONENT(SlotMachine);
REGISTER_COMPONENT(BackLobbyUI);
REGISTER_COMPONENT(ActivityProcessor);

}  // namespace Zeph::Slot
