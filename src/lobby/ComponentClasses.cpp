/*
 * Ties the lobby's component classes to text names in the engine's component registry, so that the
 * registry holds each type under a string. It is one plain function with no state of its own: none
 * of these registrations happens until RegisterLobby is called, so that call must come before a
 * lookup of these names.
 */
#include "lobby/ComponentClasses.h"

#include "lobby/LoadingSceneCtrl.h"
#include "lobby/LobbyItemCollect.h"
#include "lobby/LobbyItemPromo.h"
#include "lobby/LobbyItemSlot.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbySceneCtrl.h"
#include "lobby/rewards/ActiveGiftCode.h"
#include "lobby/rewards/ComePlayNewSlot.h"
#include "lobby/rewards/DailyBonus.h"
#include "lobby/rewards/DailyFreeCoinsDlg.h"
#include "lobby/rewards/DeleteSlotGame.h"
#include "lobby/rewards/ExitLobbyDlgLogic.h"
#include "lobby/rewards/FeedbackUI.h"
#include "lobby/rewards/FreeBonusOnline.h"
#include "lobby/rewards/JackpotUI.h"
#include "lobby/rewards/NewUserBonusDlgLogic.h"
#include "lobby/rewards/RateDlg.h"
#include "lobby/rewards/TournamentUI.h"
#include "lobby/rewards/VipWelcome.h"
#include "lobby/rewards/WheelGameDrag.h"
#include "lobby/rewards/WheelGameInLobby.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

// The name is a separate literal that does not follow the type. Renaming a class in C++ leaves its
// string as it was, and a new lobby component needs both its header above and a line here. In this
// list each string equals the class name.
void RegisterLobby() {
    using Engine::ComponentRegistry;
    // The leading :: makes the lookup start at global scope, so a class of the same name inside
    // ComponentClasses could not be picked by mistake.
    ComponentRegistry::Register<::LoadingSceneCtrl>("LoadingSceneCtrl");
    ComponentRegistry::Register<::LobbyItemCollect>("LobbyItemCollect");
    ComponentRegistry::Register<::LobbyItemPromo>("LobbyItemPromo");
    ComponentRegistry::Register<::LobbyItemSlot>("LobbyItemSlot");
    ComponentRegistry::Register<::LobbyManager>("LobbyManager");
    ComponentRegistry::Register<::LobbySceneCtrl>("LobbySceneCtrl");
    ComponentRegistry::Register<::ActiveGiftCode>("ActiveGiftCode");
    ComponentRegistry::Register<::ComePlayNewSlot>("ComePlayNewSlot");
    ComponentRegistry::Register<::DailyBonus>("DailyBonus");
    ComponentRegistry::Register<::DailyFreeCoinsDlg>("DailyFreeCoinsDlg");
    ComponentRegistry::Register<::DeleteSlotGame>("DeleteSlotGame");
    ComponentRegistry::Register<::ExitLobbyDlgLogic>("ExitLobbyDlgLogic");
    ComponentRegistry::Register<::FeedbackUI>("FeedbackUI");
    ComponentRegistry::Register<::FreeBonusOnline>("FreeBonusOnline");
    ComponentRegistry::Register<::JackpotUI>("JackpotUI");
    // This type has no header of its own name above; its declaration arrives through one of the
    // others.
    ComponentRegistry::Register<::JackpotNetUI>("JackpotNetUI");
    ComponentRegistry::Register<::NewUserBonusDlgLogic>("NewUserBonusDlgLogic");
    ComponentRegistry::Register<::RateDlg>("RateDlg");
    ComponentRegistry::Register<::TournamentUIItem2>("TournamentUIItem2");
    ComponentRegistry::Register<::TournamentUIItem>("TournamentUIItem");
    ComponentRegistry::Register<::TournamentUI>("TournamentUI");
    ComponentRegistry::Register<::TournamentHistoryUI>("TournamentHistoryUI");
    ComponentRegistry::Register<::TournamentHistoryItem>("TournamentHistoryItem");
    ComponentRegistry::Register<::VipWelcome>("VipWelcome");
    ComponentRegistry::Register<::WheelGameDrag>("WheelGameDrag");
    ComponentRegistry::Register<::WheelGameInLobby>("WheelGameInLobby");
}

}  // namespace ComponentClasses
