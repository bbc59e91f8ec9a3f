#include "social/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "social/AchieveNotify.h"
#include "social/AchivementItemLogic.h"
#include "social/GameAchievement.h"
#include "social/GameAchievementUI.h"
#include "social/MessageCtrl.h"
#include "social/MessageItemLogic.h"
#include "social/MessageManager.h"

namespace ComponentClasses {

void RegisterSocial() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<::GameAchievement>("GameAchievement");
    ComponentRegistry::Register<::MessageManager>("MessageManager");
    ComponentRegistry::Register<::GameAchievementUI>("GameAchievementUI");
    ComponentRegistry::Register<::AchivementItemLogic>("AchivementItemLogic");
    ComponentRegistry::Register<::AchieveNotify>("AchieveNotify");
    ComponentRegistry::Register<::MessageCtrl>("MessageCtrl");
    ComponentRegistry::Register<::MessageClose>("MessageClose");
    ComponentRegistry::Register<::MessageItemLogic>("MessageItemLogic");
}

}  // namespace ComponentClasses
