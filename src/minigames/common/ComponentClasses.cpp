/*
 * Puts the two games that all machines share into the engine's component registry, each under its
 * class name as a string.
 */
#include "minigames/common/ComponentClasses.h"

#include "minigames/common/BonusFreeGame.h"
#include "minigames/common/UpgradeMyLevelGame.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterCommonGames() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Zeph::MiniGame::BonusFreeGame>("BonusFreeGame");
    ComponentRegistry::Register<Zeph::MiniGame::UpgradeMyLevelGame>("UpgradeMyLevelGame");
}

}  // namespace ComponentClasses
