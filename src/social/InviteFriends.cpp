/*
 * Runs the invitation dialog from creation to closing, and the entry of another player's code.
 * Sending an invitation goes through OpenInvitation and closes the dialog when the answer comes.
 * Entering a code opens the host keyboard, waits for it in a coroutine, checks the text locally
 * and posts it to the server. The reply passes through OnChecked and PaidBy, and only a positive
 * grant reaches CreditInvitation. Replies hold the dialog through a ComponentRef, since it may
 * have closed in the meantime.
 */
#include "social/InviteFriends.h"

#include <charconv>

#include "core/store/DataStatKey.h"
#include "core/store/DataStoreAgent.h"
#include "core/util/Json.h"
#include "core/util/Utilities.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "lobby/LobbyManager.h"
#include "lobby/rewards/WidgetLookup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/host/Keyboard.h"
#include "platform/ui/UILabel.h"
#include "social/OpenInvitation.h"

InviteFriends::InviteFriends() {
    RegisterMessage("OnClose", &InviteFriends::OnClose);
    RegisterMessage("OnInviteFriends", &InviteFriends::OnInviteFriends);
    RegisterMessage("OnInputInvititionCode", &InviteFriends::OnInputInvititionCode);
}

// Returns null if the UI root is missing or the template cannot be instantiated. The component is
// added when the template does not carry it.
InviteFriends* InviteFriends::Create() {
    Engine::Transform* root = Utilities::GetUIRootTransform();
    if (root == nullptr) return nullptr;
    Engine::GameObject* go = Engine::Resources::Instantiate(kTemplate, &root->gameObject());
    if (go == nullptr) return nullptr;
    InviteFriends* dialog = go->GetComponent<InviteFriends>();
    return dialog ? dialog : go->AddComponent<InviteFriends>();
}

// Accepts text that is a whole decimal number of at least kSmallestCode. "123456" passes; "99999"
// is too small, "123456a" leaves a character unread, and " 123456" fails because from_chars skips
// no spaces. A number too large for 64 bits comes back as an error and is refused as well.
bool InviteFriends::IsCheckableCode(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
           value >= kSmallestCode;
}

void InviteFriends::Start() {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    if (auto* code = Widget<UI::UILabel>(gameObject(), "Dlg/inviteCodeLabel/codeLabel"))
        code->SetText(agent ? agent->inviteCode : std::string());
    if (agent && !agent->inviteBy.empty()) inviteBy = agent->inviteBy;
    // A player who already has an inviter gets no code entry. The invite button then moves to x =
    // 0, keeping its height, as it no longer shares the row.
    if (inviteBy) {
        if (Engine::GameObject* entry = gameObject()->FindChild("Dlg/activeCodeBtn")) entry->SetActive(false);
        if (Engine::GameObject* invite = gameObject()->FindChild("Dlg/inviteBtn")) {
            Engine::Vector3 at = invite->transform().localPosition();
            at.x = 0;
            invite->transform().SetLocalPosition(at);
        }
    }
}

void InviteFriends::Show(std::function<void()> onClose) {
    gameObject()->SetActive(true);
    _callback = std::move(onClose);
}

// Closes once, however often it is called: both the close button and the answer to a sent
// invitation lead here.
void InviteFriends::OnClose() {
    if (closed_) return;
    // Set before the callback runs, so a callback that calls OnClose again returns at once. The
    // callback in turn runs before the object is destroyed.
    closed_ = true;
    if (auto callback = std::move(_callback)) callback();
    Engine::Destroy(gameObject());
}

void InviteFriends::OnInviteFriends() {
    OpenInvitation::Send(
        [self = Engine::ComponentRef<InviteFriends>(this)](const std::optional<std::string>& error) {
            // The dialog closes whether or not the sending worked; an error is only logged.
            if (InviteFriends* dialog = self.get()) dialog->OnClose();
            if (error) Engine::Log::Warning("send invitation err " + *error);
        });
}

void InviteFriends::OnInputInvititionCode() {
    // One entry at a time: a second tap while the keyboard is open would start another coroutine
    // waiting on the same keyboard, and the code would be posted twice.
    if (entering_) return;
    entering_ = true;
    Host::Keyboard::Open("", "Invitation code");
    StartCoroutine(WaitForCode());
}

// Polls the keyboard until it is no longer visible, then reads the text and posts it if it looks
// like a code.
Engine::Routine InviteFriends::WaitForCode() {
    while (Host::Keyboard::status() == Host::KeyboardStatus::Visible)
        co_await Engine::WaitForSeconds(0);
    // Cleared before the checks below, so that each early exit leaves the player free to try
    // again.
    entering_ = false;
    // A cancelled keyboard still hands over what was typed.
    const std::string code = Host::Keyboard::text();
    Engine::Log::Info("OnInputInvititionCode: " + code);
    if (!IsCheckableCode(code)) co_return;
    WebServiceClient* web = WebServiceClient::Instance();
    if (web == nullptr) co_return;
    web->PostHttpRequest({{"code", code}}, URLs::CHK_USER_INVITE_CODE,
                         [self = Engine::ComponentRef<InviteFriends>(this), code](
                             bool ok, const std::optional<std::string>& text) {
                             if (InviteFriends* dialog = self.get())
                                 dialog->OnChecked(code, ok ? text : std::nullopt);
                         });
}

// Walks the reply step by step and gives up at the first thing out of place.
// {"code":0,"data":{"paid":500}} yields 500; a nonzero code, a paid of 0 or a paid written as the
// string "500" yields nullopt.
std::optional<std::int64_t> InviteFriends::PaidBy(const std::optional<std::string>& reply) {
    if (!reply) return std::nullopt;
    const Json parsed = JsonText::Parse(*reply);
    // A reply that is no object gets the end iterator, so the check below rejects it without
    // looking further.
    const auto code = parsed.is_object() ? parsed.find("code") : parsed.end();
    if (code == parsed.end() || !code->is_number_integer() || code->get<std::int64_t>() != 0)
        return std::nullopt;
    const auto data = parsed.find("data");
    if (data == parsed.end() || !data->is_object()) return std::nullopt;
    const auto paid = data->find("paid");
    if (paid == data->end() || !paid->is_number_integer() || paid->get<std::int64_t>() <= 0)
        return std::nullopt;
    return paid->get<std::int64_t>();
}

void InviteFriends::OnChecked(const std::string& code, const std::optional<std::string>& reply) {
    const auto paid = PaidBy(reply);
    if (!paid) {
        Engine::Log::Info("invitation code " + code + " not accepted");
        return;
    }
    Engine::Log::Info("GetUserInput, invitedByCode: " + code);
    CreditInvitation(code, *paid);
}

// Needs the data store: without it neither the inviter nor the chips are recorded. The inviter is
// stored first, then the chips are booked, and last the lobby header counts up to them.
void InviteFriends::CreditInvitation(const std::string& code, std::int64_t paid) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (!agent) return;
    agent->SetUserExtraConfString(DataStatKey::DATA_KEY_INIVITED_BY, code);
    // What the server granted for this check; the change log carries it there.
    agent->modifyUserChip(paid, true);
    // Only the lobby counts its header up; elsewhere the balance shows at the next count.
    if (Engine::SceneManager::activeSceneName() == "Lobby")
        if (LobbyManager* header = LobbyManager::Instance()) header->TweenMyChip();
}
