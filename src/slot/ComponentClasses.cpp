/*
 * Registers the slot machine's components with the engine's ComponentRegistry, each under its
 * class name without the namespace.
 */
#include "slot/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "slot/effects/MoreBonusEffect.h"
#include "slot/lines/LineCamera.h"
#include "slot/lines/SlotLineManager.h"
#include "slot/reels/Reel.h"
#include "slot/reels/ReelItem.h"
#include "slot/screen/ActivityProcessor.h"
#include "slot/screen/BackLobbyUI.h"
#include "slot/screen/SlotMachine.h"
#include "slot/screen/SlotWitch.h"
#include "slot/screen/SlotZerirev.h"

namespace ComponentClasses {

// These classes are registered by an explicit call, so none of the entries below is made until
// this function runs. A new slot component needs its header included above and a line here. The
// names are plain strings: renaming a class leaves its registered name as it was.
void RegisterSlot() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Zeph::Slot::MoreBonusEffect>("MoreBonusEffect");
    // Plays celebrations from the keyboard while it is attached to an active object.
    ComponentRegistry::Register<Zeph::Slot::MoreBonusEffectTest>("MoreBonusEffectTest");
    ComponentRegistry::Register<Zeph::Slot::Reel>("Reel");
    ComponentRegistry::Register<Zeph::Slot::ReelItem>("ReelItem");
    ComponentRegistry::Register<Zeph::Slot::LineCamera>("LineCamera");
    ComponentRegistry::Register<Zeph::Slot::SlotLineManager>("SlotLineManager");
    ComponentRegistry::Register<Zeph::Slot::ActivityProcessor>("ActivityProcessor");
    ComponentRegistry::Register<Zeph::Slot::BackLobbyUI>("BackLobbyUI");
    ComponentRegistry::Register<Zeph::Slot::SlotMachine>("SlotMachine");
    ComponentRegistry::Register<Zeph::Slot::SlotWitch>("SlotWitch");
    ComponentRegistry::Register<Zeph::Slot::SlotZerirev>("SlotZerirev");
}

}  // namespace ComponentClasses
