/*
 * Shows the rating dialog and records the player's answer in the stored counter under kTimesKey,
 * which is the one state that outlives the dialog. RateDialogPopup seeds and reads the counter
 * before it builds the dialog; OnRate sets it to 0 and OnClose takes one off, so an answer affects
 * the next popup. Both handlers hide the dialog and destroy it a moment later.
 */
#include "lobby/rewards/RateDlg.h"

#include "core/facades/ZephAnalyticsKit.h"
#include "core/runtime/GameMessageType.h"
#include "core/store/LocalStorageHelper.h"
#include "core/web/WebServiceClient.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/host/Keyboard.h"

namespace {
void BeginTimed(const std::string& event) {
    if (auto* kit = ZephAnalyticsKitBase::Instace()) kit->BeginLogEvent(event);
}
}  // namespace

Engine::GameObject* RateDlg::RateDialogPopup(bool isLobby, Engine::GameObject* parent) {
    auto times = LocalStorageHelper::GetMiscIntConf(kTimesKey);
    if (!times) {
        LocalStorageHelper::UpdateMiscIntConf(kTimesKey, kFirstTimes);
        times = kFirstTimes;
    }
    // The counter decides only this message; the dialog is created either way. Starting from 3,
    // three closings leave 0, so the fourth popup comes without the message.
    if (*times > 0) Events::Messenger::Broadcast(GameMessageType::GAME_MSG_ON_RATE_DLG_POPUP);
    SendUsage(std::string("rateDlgPopup ") + (isLobby ? "lobby" : "slot"));
    Engine::GameObject* dlg = Engine::Resources::Instantiate(kTemplate, parent);
    if (dlg == nullptr) return nullptr;
    dlg->transform().SetLocalScale({1, 1, 1});
    dlg->SetActive(true);
    return dlg;
}

void RateDlg::Awake() {
    RegisterMessage("OnRate", &RateDlg::OnRate);
    RegisterMessage("OnClose", &RateDlg::OnClose);
}

void RateDlg::OnRate() {
    SendUsage("clkRate");
    BeginTimed("rateDlgPopup_onRate");
    if (!Host::OpenUrl(storePageUrl))
        Engine::Log::Warning("rate: the host cannot open the store page " + storePageUrl);
    LocalStorageHelper::UpdateMiscIntConf(kTimesKey, 0);
    // Hidden at once, while the object itself lives on for kCloseDelay, one second, before it is
    // destroyed.
    gameObject()->SetActive(false);
    Engine::Destroy(gameObject(), kCloseDelay);
}

void RateDlg::OnClose() {
    SendUsage("clkRateClose");
    BeginTimed("rateDlgPopup_onClose");
    if (const auto times = LocalStorageHelper::GetMiscIntConf(kTimesKey))
        LocalStorageHelper::UpdateMiscIntConf(kTimesKey, *times - 1);
    gameObject()->SetActive(false);
    Engine::Destroy(gameObject(), kCloseDelay);
}
