/*
 * Ties the names of the Zerirev games to their component types in the registry, in one explicit
 * call.
 */
#include "minigames/zerirev/ComponentClasses.h"

#include "minigames/zerirev/ZerirevBonusPrizeGame.h"
#include "minigames/zerirev/ZerirevFlyBlueRose.h"
#include "minigames/zerirev/ZerirevFreePlayGame.h"
#include "minigames/zerirev/ZerirevPrizePotGame.h"
#include "minigames/zerirev/ZerirevRedRoseFly.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterZerirev() {
    using Engine::ComponentRegistry;
    // The compiler checks the type but not the string, so renaming a class means changing both; a
    // scene that uses the old name must change too.
    ComponentRegistry::Register<Zeph::MiniGame::ZerirevRedRoseFly>("ZerirevRedRoseFly");
    ComponentRegistry::Register<Zeph::MiniGame::ZerirevFlyBlueRose>("ZerirevFlyBlueRose");
    ComponentRegistry::Register<Zeph::MiniGame::ZerirevFreePlayGame>("ZerirevFreePlayGame");
    ComponentRegistry::Register<Zeph::MiniGame::ZerirevBonusPrizeGame>("ZerirevBonusPrizeGame");
    ComponentRegistry::Register<Zeph::MiniGame::ZerirevPrizePotGame>("ZerirevPrizePotGame");
}

}  // namespace ComponentClasses
