/*
 * Takes a gift code from the on-screen keyboard, posts it to the server and records the result. A
 * tap opens the keyboard and starts a routine that waits until it is no longer visible; a
 * finished, non-empty entry is posted, and the reply comes back to OnServerAnswer. Only a paid
 * answer goes further: it stores the time, the message list and the code, hands the list to the
 * inbox and hides the panel.
 */
#include "lobby/rewards/ActiveGiftCode.h"

#include "core/lobby/LoginServices.h"
#include "core/runtime/GameSingleton.h"
#include "core/store/DataStoreAgent.h"
#include "core/ui/uiRootCtrl.h"
#include "core/util/JsonHelper.h"
#include "core/web/WebServiceClient.h"
#include "lobby/rewards/RewardHooks.h"
#include "lobby/rewards/ScreenScale.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/host/Keyboard.h"

void ActiveGiftCode::Awake() {
    RegisterMessage("OnActiveGiftCode", &ActiveGiftCode::OnActiveGiftCode);
}

void ActiveGiftCode::Start() {
    float scale = DialogScale();
    if (Engine::SceneManager::activeSceneName() == "Lobby") scale *= 3;
    transform().SetLocalScale({scale, scale, scale});
}

void ActiveGiftCode::OnActiveGiftCode() {
    if (waiting_) return;
    const std::uint64_t opening = Host::Keyboard::Open("", GiftCode::kPlaceholder);
    // Set before the routine starts, since the routine clears it: were the order reversed, a
    // routine that ran straight through would leave the flag true and block later taps.
    waiting_ = true;
    StartCoroutine(WaitForKeyboard(opening));
}

Engine::Routine ActiveGiftCode::WaitForKeyboard(std::uint64_t /*opening*/) {
    while (Host::Keyboard::status() == Host::KeyboardStatus::Visible)
        co_await Engine::WaitForSeconds(0);
    // Cleared ahead of the early exits below, so a cancelled or empty entry still lets the player
    // open the keyboard again.
    waiting_ = false;
    if (Host::Keyboard::status() != Host::KeyboardStatus::Done) co_return;
    const std::string code = Host::Keyboard::text();
    if (code.empty()) co_return;
    WebServiceClient* web = WebServiceClient::Instance();
    if (web == nullptr) co_return;
    // The code is the server's to judge; nothing here knows which code pays.
    web->PostHttpRequest({{"code", code}}, GiftCode::kPath,
                         [self = Engine::ComponentRef<ActiveGiftCode>(this), code](
                             bool ok, const std::optional<std::string>& text) {
                             // The answer may arrive after the panel is gone, so it is reached
                             // through a reference that is tested first, not through a captured
                             // pointer.
                             if (ActiveGiftCode* panel = self.get()) panel->OnServerAnswer(code, ok, text);
                         });
}

void ActiveGiftCode::OnServerAnswer(const std::string& code, bool ok,
                                    const std::optional<std::string>& text) {
    std::int64_t amount = 0;
    switch (GiftCode::ReadReply(ok, text, &amount)) {
        case GiftCode::Outcome::Refused:
            Engine::Log::Info("gift code not accepted");
            return;
        case GiftCode::Outcome::UsedBefore:
            Engine::Log::Info("gift code already used by this account");
            return;
        case GiftCode::Outcome::Paid:
            break;
    }
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (agent == nullptr) return;
    const std::string now = DateTime::UtcNow().ToRoundTripString();
    agent->SetUserExtraConfString("gift_code_active_time", now);
    // The list carries the same time string that was stored above, and this one list is both saved
    // and given to the inbox.
    const Json list = GiftCode::MessageList(now, amount);
    agent->SetUserExtraConfString("Gift_Message", JsonText::Dump(list));
    if (Engine::ComponentRegistry::Has(LoginServiceNames::INBOX))
        if (auto* inbox = dynamic_cast<ILoginInbox*>(GameSingleton::GetInstance(LoginServiceNames::INBOX)))
            inbox->ProcessZephMessage(list, false);
    agent->SetUserExtraConfString("Gift_code", code);
    gameObject()->SetActive(false);
}
