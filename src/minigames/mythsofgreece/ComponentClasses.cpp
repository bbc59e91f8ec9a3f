/*
 * Registers the two game classes by name when RegisterMythsOfGreece is called.
 */
#include "minigames/mythsofgreece/ComponentClasses.h"

#include "minigames/mythsofgreece/MythsOfGreeceFindMeGame.h"
#include "minigames/mythsofgreece/MythsOfGreeceFreePlayGame.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterMythsOfGreece() {
    using Engine::ComponentRegistry;
    // The name is a separate string, so renaming the class does not change it.
    ComponentRegistry::Register<Zeph::MiniGame::MythsOfGreeceFreePlayGame>("MythsOfGreeceFreePlayGame");
    ComponentRegistry::Register<Zeph::MiniGame::MythsOfGreeceFindMeGame>("MythsOfGreeceFindMeGame");
}

}  // namespace ComponentClasses
