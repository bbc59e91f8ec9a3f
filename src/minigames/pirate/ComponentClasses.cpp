/*
 * Registers the four Pirate mini-game components under text names, so that the component registry
 * knows each class by its name.
 */
#include "minigames/pirate/ComponentClasses.h"

#include "minigames/pirate/PirateFindMeGame.h"
#include "minigames/pirate/PriateBonusPrizeGame.h"
#include "minigames/pirate/PriateFreePlayGame.h"
#include "minigames/pirate/PriatePrizePotGame.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterPirate() {
    using Engine::ComponentRegistry;
    // The strings repeat the class names exactly, the Priate spelling included. A lookup by name
    // needs the same spelling, so a string must not be changed on its own.
    ComponentRegistry::Register<Zeph::MiniGame::PriateFreePlayGame>("PriateFreePlayGame");
    ComponentRegistry::Register<Zeph::MiniGame::PirateFindMeGame>("PirateFindMeGame");
    ComponentRegistry::Register<Zeph::MiniGame::PriatePrizePotGame>("PriatePrizePotGame");
    ComponentRegistry::Register<Zeph::MiniGame::PriateBonusPrizeGame>("PriateBonusPrizeGame");
}

}  // namespace ComponentClasses
