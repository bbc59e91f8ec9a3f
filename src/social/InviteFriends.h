#pragma once
// The invitation dialog (template "Prefabs/inviteFriends", opened by the lobby's social tile):
// the player's own invitation code, the open invitation carrying it, and the entry of the code
// of the player who invited this one, which the server checks and pays once. Children:
// "Dlg/inviteCodeLabel/codeLabel", "Dlg/inviteBtn", "Dlg/activeCodeBtn", "btnClose".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Routine.h"

class InviteFriends : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "Prefabs/inviteFriends";
    static constexpr std::int64_t kSmallestCode = 100000;

    InviteFriends();
    // Made under the UI root; null without one.
    static InviteFriends* Create();
    // Whether the text is a code worth asking the server about.
    static bool IsCheckableCode(const std::string& text);
    // The chips a check's reply says were granted; none for a refusal or an unreadable reply.
    static std::optional<std::int64_t> PaidBy(const std::optional<std::string>& reply);
    // Keeps the accepted code as the player's inviter and credits what the server granted for it
    // through the change log (the lobby counts its header up).
    static void CreditInvitation(const std::string& code, std::int64_t paid);

    void Start() override;
    void Show(std::function<void()> onClose);
    void OnClose();
    void OnInviteFriends();
    void OnInputInvititionCode();
    bool entering() const { return entering_; }

  private:
    Engine::Routine WaitForCode();
    void OnChecked(const std::string& code, const std::optional<std::string>& reply);
    std::function<void()> _callback;
    std::optional<std::string> inviteBy;
    bool entering_ = false;
    bool closed_ = false;
};
REGISTER_COMPONENT(InviteFriends);
