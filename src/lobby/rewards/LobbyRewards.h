#pragma once
// How the lobby, its tiles and the machine screen open each reward (one include for them all).
//
//   Online bonus      the template "Prefabs/FreeBonusOnline" placed in the lobby scene; the
//                     collect tile activates it (each activation asks for a new view)
//   Lobby wheel       Engine::SceneManager::LoadScene(WheelGameInLobby::kSceneName)
//   Seven-day bonus   Engine::SceneManager::LoadScene(DailyBonus::kSceneName)
//   Free chips        DailyFreeCoinsDlg::Inst()->Show()
//   VIP welcome       VipWelcome::Instance()->Show()
//   Rate request      RateDlg::RateDialogPopup(isLobby, parent)
//   New-user welcome  the template "Prefabs/NewUserBonusDlg"; NewUserBonusDlgLogic::SetStatus(true)
//   Gift code         the template "Prefabs/GiftCodePanel"; its button calls OnActiveGiftCode
//   New machine       ComePlayNewSlot::Open(machineScreen, slotId, unlockLevel)
//   Delete machine    DeleteSlotGame::Open(name, slotId, version, showDownloadBadge)
//   Leave the app     the template "Prefabs/ExitLobbyDlg"; ExitLobbyDlgLogic::SetStatus(true)
//   Feedback          FeedbackUI::Instance()->Show()
//   Tournaments       the template "Prefabs/TournamentUI"; TournamentUI::Inst->Show()
//   Jackpot chooser   JackpotUI::Open(slotId)
// What these need from the lobby, shop and VIP service is wired through RewardHooks::Get().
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
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/TournamentUI.h"
#include "lobby/rewards/VipWelcome.h"
#include "lobby/rewards/WheelGameInLobby.h"
