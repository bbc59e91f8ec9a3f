#include "RewardLinks.h"

#include <string>

#include "lobby/LobbyManager.h"
#include "lobby/LobbySceneCtrl.h"
#include "lobby/rewards/RewardHooks.h"
#include "platform/engine/GameObject.h"
#include "presentation/flights/PayoutCoinsControllerLobby.h"

namespace App {

void WireRewardHooks() {
    RewardHooks& hooks = RewardHooks::Get();
    hooks = {};
    // Each hook reaches the lobby of the moment: the scene is made anew on every return.
    hooks.updateLobby = [] {
        if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->UpdateLobby();
    };
    hooks.tweenMyChip = [] {
        if (LobbyManager* header = LobbyManager::Instance()) header->TweenMyChip();
    };
    hooks.triggerGame = [](const std::string& slotId) {
        if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->TriggerGame(slotId);
    };
    hooks.triggerNewUserBonus = [] {
        if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->TriggerNewUserBonus();
    };
    hooks.backFromTournament = [] {
        if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->BackFromToutnament();
    };
    // The claim's coins fly where the lobby has a coin flight; the balance counts up either way.
    hooks.sendFreeChips = [] {
        LobbySceneCtrl* lobby = LobbySceneCtrl::Instance();
        PayoutCoinsControllerLobby* flight =
            lobby ? lobby->gameObject()->GetComponentInChildren<PayoutCoinsControllerLobby>() : nullptr;
        if (flight) {
            flight->SendFreeChips();
        } else if (LobbyManager* header = LobbyManager::Instance()) {
            header->TweenMyChip();
        }
    };
}

}  // namespace App
