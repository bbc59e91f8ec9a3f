/*
 * Makes the forest game known to the engine's component registry under its class name, given as a
 * string, when RegisterForestAdventure is called.
 */
#include "minigames/forestadventure/ComponentClasses.h"

#include "minigames/forestadventure/ForestAdventureBonusTokenGame.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterForestAdventure() {
    using Engine::ComponentRegistry;
    using Zeph::MiniGame::ForestAdventureBonusTokenGame;
    ComponentRegistry::Register<ForestAdventureBonusTokenGame>("ForestAdventureBonusTokenGame");
}

}  // namespace ComponentClasses
