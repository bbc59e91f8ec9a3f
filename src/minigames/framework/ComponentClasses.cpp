/*
 * Registers the controller component by an explicit call, under the name "MiniGameController" that
 * a scene uses for it.
 */
#include "minigames/framework/ComponentClasses.h"

#include "minigames/framework/MiniGameController.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterMiniGameFramework() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Zeph::MiniGame::MiniGameController>("MiniGameController");
}

}  // namespace ComponentClasses
