#pragma once
// The inbox service: the server's messages and the inviter code of an accepted invitation,
// created on first use through the service registry under "MessageManager". This is the part
// the login needs; the inbox screen and gift messages build on it.
#include <optional>
#include <string>
#include <vector>

#include "core/lobby/LoginServices.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class MessageManager : public Engine::Component, public ILoginInbox {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    struct ZephMessage {
        std::string id;
        std::string createdTime;  // local time, "yyyy-MM-dd HH:mm:ss"
        std::string message;
        std::optional<Json> rewards;  // {"c": chips} for type 1, {"f": amount} for type 2
    };

    static MessageManager* Instance();

    void SetServerMessageList(const Json* list) override;
    // Each object becomes a server message; `clear` empties the earlier ones first.
    void ProcessZephMessage(const Json& list, bool clear) override;
    std::optional<std::string> GetInvititionCode() override { return invitationCode; }

    // The raw server messages of the login reply (none when it held no list).
    std::optional<Json> _listMessageData;
    std::vector<ZephMessage> serverMessages;
    // Set when an invitation through the social kit is accepted.
    std::optional<std::string> invitationCode;
};
