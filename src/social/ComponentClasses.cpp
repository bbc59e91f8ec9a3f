/*
 * Registers the social component classes with the engine's component registry, each under a text
 * name equal to its class name.
 */
#include "social/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "social/AchieveNotify.h"
#include "social/AchivementItemLogic.h"
#include "social/GameAchievement.h"
#include "social/GameAchievementUI.h"
#include "social/InviteFriends.h"
#include "social/LeaderBoardUI.h"
#include "social/LobbyItemSocial.h"
#include "social/MessageCtrl.h"
#include "social/MessageItemLogic.h"
#include "social/MessageManager.h"
#include "social/MyDetailInfoCtrl.h"
#include "social/MyInfo.h"
#include "social/SetUserProfileUI.h"
#include "social/SettingUI.h"
#include "social/SocialDialogs.h"

namespace ComponentClasses {

// The names are plain strings with no link to the classes, so renaming a class leaves its
// registered name unchanged until the string is edited as well. The leading :: makes each lookup
// start at global scope, where a name declared inside ComponentClasses cannot hide the class. A
// new class needs its header included above and its own line here; MessageClose and
// MyDetailInfoClose have lines of their own beside MessageCtrl and MyDetailInfoCtrl.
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
    ComponentRegistry::Register<::SocialDialogs>("SocialDialogs");
    ComponentRegistry::Register<::LobbyItemSocial>("LobbyItemSocial");
    ComponentRegistry::Register<::LeaderBoardUI>("LeaderBoardUI");
    ComponentRegistry::Register<::InviteFriends>("InviteFriends");
    ComponentRegistry::Register<::MyDetailInfoCtrl>("MyDetailInfoCtrl");
    ComponentRegistry::Register<::MyDetailInfoClose>("MyDetailInfoClose");
    ComponentRegistry::Register<::MyInfo>("MyInfo");
    ComponentRegistry::Register<::SettingUI>("SettingUI");
    ComponentRegistry::Register<::SetUserProfileUI>("SetUserProfileUI");
}

}  // namespace ComponentClasses
