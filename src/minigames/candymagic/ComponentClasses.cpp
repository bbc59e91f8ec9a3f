/*
 * Ties the machine's three game classes to string names in the engine's component registry; each
 * string has to match the name by which scene files refer to that class.
 */
#include "minigames/candymagic/ComponentClasses.h"

#include "minigames/candymagic/CandyMagicGames.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterCandyMagic() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Zeph::MiniGame::CandyMagicFreePlayGame>("CandyMagicFreePlayGame");
    ComponentRegistry::Register<Zeph::MiniGame::CandyMagicBonusTokenGame>("CandyMagicBonusTokenGame");
    ComponentRegistry::Register<Zeph::MiniGame::CandyMagicBonusStarGame>("CandyMagicBonusStarGame");
}

}  // namespace ComponentClasses
