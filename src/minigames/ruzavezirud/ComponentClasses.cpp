/*
 * Enters this machine's game classes in the component registry, each under its own class name.
 */
#include "minigames/ruzavezirud/ComponentClasses.h"

#include "minigames/ruzavezirud/EnvelopeGame.h"
#include "minigames/ruzavezirud/FreePlayPickGame.h"
#include "minigames/ruzavezirud/GiftBoxGame.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterRuzavEzirud() {
    using Engine::ComponentRegistry;
    using namespace Zeph::MiniGame;
    // The string is the key a component is registered under. Renaming a class leaves the key as it
    // is, while changing the key breaks every lookup by the old name. The S10 classes are types of
    // their own and need their own entries.
    ComponentRegistry::Register<RuzavEzirudFreePlayGame>("RuzavEzirudFreePlayGame");
    ComponentRegistry::Register<S10FreePlayGame>("S10FreePlayGame");
    ComponentRegistry::Register<FruistFiestaEnvelopeGame>("FruistFiestaEnvelopeGame");
    ComponentRegistry::Register<S10EnvelopeGame>("S10EnvelopeGame");
    ComponentRegistry::Register<RuzavEzirudBoxGame>("RuzavEzirudBoxGame");
    ComponentRegistry::Register<S10BoxGame>("S10BoxGame");
    ComponentRegistry::Register<RuzavEzirudWheelGame>("RuzavEzirudWheelGame");
}

}  // namespace ComponentClasses
