#include "social/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "social/GameAchievement.h"
#include "social/MessageManager.h"

namespace ComponentClasses {

void RegisterSocial() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<::GameAchievement>("GameAchievement");
    ComponentRegistry::Register<::MessageManager>("MessageManager");
}

}  // namespace ComponentClasses
