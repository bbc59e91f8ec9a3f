#pragma once
// The inbox service, created on first use through the service registry under "MessageManager":
// the server's messages of the login reply (plus the gift-code message), accepted social app
// requests, the reward data a message carries ({"c": coins, "s": present spins, "f": nothing})
// and the claims, which the server checks and pays once.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/lobby/LoginServices.h"
#include "core/lobby/SocialServices.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

// One inbox message.
struct MessageDataI {
    std::optional<std::string> msg_id;  // server messages
    std::optional<std::string> fb_app_id;
    std::optional<std::string> fb_id;  // social app requests
    std::optional<std::string> from_id;
    std::optional<std::string> from_name;
    std::string message;
    std::optional<std::string> data;  // reward data, a JSON object text
    std::string created_time;
    bool processed = false;
};

class MessageManager : public Engine::Component, public ILoginInbox, public IInboxService {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* CLAIM_PATH = "/api/user/claimmsg";
    static constexpr const char* GIFT_CODE_ID = "giftcode";
    static constexpr const char* GIFT_DAILY_ID = "giftdaily";

    static MessageManager* Instance();

    void SetServerMessageList(const Json* list) override;
    // Each object becomes a server message; `clear` empties the earlier ones first. An element
    // that is not an object, lacks "id" or "message", or names an amount that is no whole number
    // is skipped.
    void ProcessZephMessage(const Json& list, bool clear) override;
    std::optional<std::string> GetInvititionCode() override { return invitedByCode; }
    // Accepted social app requests become the second inbox list, which is returned. A request
    // whose data is "invite" + code is the player's invitation: the code is checked with the
    // server, and only the server's grant turns it into a reward (credited at once, as an
    // entered code is).
    const std::vector<MessageDataI>& processMessageList(const Json& list);
    // Removes the first server message with this id.
    void DeleteMessageById(const std::string& id);

    // The claim of a server message: the server pays it once and answers with the reward it
    // paid, which is credited here; `done` gets whether it was paid (a message the server says
    // was claimed before is marked processed and pays nothing).
    enum class ClaimResult { Paid, ClaimedBefore, Failed };
    void ClaimServerMessage(MessageDataI& message, std::function<void(ClaimResult)> done);
    // Credits reward data: "c" coins through the change log (with the lobby's count-up), "s"
    // present spins; "f" and values of 0 or below grant nothing.
    static void AddCoinsFromMsg(const Json& reward);
    // Appends a claimed id to the extra configuration's "Claimed_IDs".
    static void SetClaimedIdsToExtraData(const std::string& id);

    // IInboxService
    void ShowInbox() override;
    bool IsInboxShowing() const override;

    // The raw server messages of the login reply (none when it held no list).
    std::optional<Json> _listMessageData;
    std::vector<MessageDataI> _msgFromServer;
    // Accepted social app requests; none until a caller hands some over.
    std::optional<std::vector<MessageDataI>> _listMessageDataI;
    // Set when an invitation through the social kit is accepted.
    std::optional<std::string> invitedByCode;

  private:
    void CheckInvitation(const std::string& code, const std::string& fbId, const std::string& fromName);
};
