/*
 * Registers the three Lucky Vegas game components with the engine's registry under their class
 * names as strings.
 */
#include "minigames/luckyvegas/ComponentClasses.h"

#include "minigames/luckyvegas/LuckyVegasBonusMiniGame.h"
#include "minigames/luckyvegas/LuckyVegasLighten.h"
#include "minigames/luckyvegas/PexaMiniGame.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterLuckyVegas() {
    using Engine::ComponentRegistry;
    // The string equals the className in the mini-game table; renaming one side alone makes the
    // two disagree.
    ComponentRegistry::Register<Zeph::MiniGame::LuckyVegasBonusMiniGame>("LuckyVegasBonusMiniGame");
    ComponentRegistry::Register<Zeph::MiniGame::LuckyVegasLighten>("LuckyVegasLighten");
    ComponentRegistry::Register<Zeph::MiniGame::PexaMiniGame>("PexaMiniGame");
}

}  // namespace ComponentClasses
