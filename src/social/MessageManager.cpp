/*
 * Keeps two lists of inbox rows, server messages in _msgFromServer and social requests in
 * _listMessageDataI, and settles their rewards with the server. ProcessZephMessage and
 * processMessageList build the rows from JSON; the latter also starts an invitation check for each
 * request that carries a code. Both server calls end in callbacks, which look their row up again
 * by id, because the lists may have been rebuilt by then. A paid claim passes through
 * AddCoinsFromMsg, is noted in the stores and reaches the caller's callback last.
 */
#include "social/MessageManager.h"

#include <ctime>

#include "core/runtime/GameSingleton.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/DateTime.h"
#include "core/util/JsonValue.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "lobby/LobbyManager.h"
#include "lobby/LobbySceneCtrl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "social/InviteFriends.h"
#include "social/MessageCtrl.h"

REGISTER_COMPONENT(MessageManager);

namespace {

// Uses the device's time zone, so the same second reads differently from place to place. The
// result has 19 characters for a four-digit year, which fits the buffer with its terminator.
std::string LocalText(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

// Must stay equal to the prefix OpenInvitation::Send puts before the code, or invitations would be
// taken for reward data.
constexpr const char* kInvitePrefix = "invite";

// A missing value and a JSON null both become empty text. Strings come without their quotes and
// other values as JSON text, so an id sent as 12 and one sent as "12" compare equal later.
std::string TextOf(const Json* v) {
    if (v == nullptr || v->is_null()) return "";
    return v->is_string() ? v->get<std::string>() : JsonText::Dump(*v);
}

}  // namespace

MessageManager* MessageManager::Instance() {
    return GameSingleton::GetInstance<MessageManager>("MessageManager");
}

// Stores a copy, so the caller's list need not live on; a null pointer drops the list kept before.
void MessageManager::SetServerMessageList(const Json* list) {
    _listMessageData = list ? std::optional<Json>(*list) : std::nullopt;
}

void MessageManager::ProcessZephMessage(const Json& list, bool clear) {
    // Clearing comes before the array check, so a reply that holds no array still empties the list
    // when asked to.
    if (clear) _msgFromServer.clear();
    if (!list.is_array()) return;
    for (const Json& item : list) {
        const Json* id = JsonValue::Member(item, "id");
        const Json* text = JsonValue::Member(item, "message");
        if (id == nullptr || text == nullptr) {
            Engine::Log::Warning("inbox message without id or text skipped");
            continue;
        }
        MessageDataI m;
        m.msg_id = TextOf(id);
        m.message = TextOf(text);
        const Json* created = JsonValue::Member(item, "created_time");
        // A missing or unreadable time falls back to the present moment, so the row still shows a
        // time.
        const std::optional<DateTime> when = created ? DateTime::Parse(TextOf(created)) : std::nullopt;
        m.created_time = LocalText(when ? when->ToUnixSeconds() : DateTime::UtcNow().ToUnixSeconds());
        if (const Json* type = JsonValue::Member(item, "rewards_type")) {
            const Json* amountValue = JsonValue::Member(item, "rewards_amount");
            const std::optional<std::int64_t> amount =
                amountValue ? JsonValue::ToInt64(*amountValue) : std::nullopt;
            // With a reward type present the amount is required, whatever the type; only messages
            // without "rewards_type" get by without one.
            if (!amount) {
                Engine::Log::Warning("inbox message " + *m.msg_id +
                                     " skipped: its amount is no whole number");
                continue;
            }
            // The reward is written from the parsed number, never from the server's text.
            const std::optional<std::int32_t> kind = JsonValue::ToInt32(*type);
            // Type 1 with amount 500 stores "c" as 500, and type 2 stores "f" as 500. With another
            // type the row is kept, but its data stays unset and it offers no reward.
            if (kind == 1) m.data = JsonText::Dump(Json{{"c", *amount}});
            if (kind == 2) m.data = JsonText::Dump(Json{{"f", *amount}});
        }
        _msgFromServer.push_back(std::move(m));
    }
}

const std::vector<MessageDataI>& MessageManager::processMessageList(const Json& list) {
    // Starts a fresh list before the input is checked, so a non-array gives an empty list and not
    // the rows of an earlier call.
    _listMessageDataI.emplace();
    if (!list.is_array()) return *_listMessageDataI;
    for (const Json& item : list) {
        if (!item.is_object()) {
            Engine::Log::Warning("social request that is no object skipped");
            continue;
        }
        const Json* from = JsonValue::Member(item, "from");
        const Json* app = JsonValue::Member(item, "application");
        MessageDataI m;
        // TextOf turns missing parts into empty strings, so these optionals are set from here on
        // and can be dereferenced below without a test.
        m.fb_app_id = TextOf(app ? JsonValue::Member(*app, "id") : nullptr);
        m.from_id = TextOf(from ? JsonValue::Member(*from, "id") : nullptr);
        m.from_name = TextOf(from ? JsonValue::Member(*from, "name") : nullptr);
        m.created_time = TextOf(JsonValue::Member(item, "created_time"));
        m.fb_id = TextOf(JsonValue::Member(item, "id"));
        m.message = TextOf(JsonValue::Member(item, "message"));
        if (const Json* data = JsonValue::Member(item, "data"); data && !data->is_null()) {
            const std::string text = TextOf(data);
            // "inviteAB12" yields the code "AB12" and leaves the row's data unset until the server
            // grants a reward. Other text is kept as the reward data itself.
            if (text.starts_with(kInvitePrefix)) {
                const std::string code = text.substr(std::string_view(kInvitePrefix).size());
                invitedByCode = code;
                Engine::Log::Info("Message, invitedByCode: " + code);
                // The reply looks for this row by fb_id in the list, where it stands only from the
                // push_back below on.
                CheckInvitation(code, *m.fb_id, *m.from_name);
            } else {
                m.data = text;
            }
        }
        Engine::Log::Info("Message, from_id: " + *m.from_id + " mdi.fb_id: " + *m.fb_id);
        _listMessageDataI->push_back(std::move(m));
    }
    return *_listMessageDataI;
}

// The callback holds its own copies of the texts, since the row they came from may be gone when
// the reply arrives.
void MessageManager::CheckInvitation(const std::string& code, const std::string& fbId,
                                     const std::string& fromName) {
    WebServiceClient* web = WebServiceClient::Instance();
    if (web == nullptr) return;
    web->PostHttpRequest(
        {{"code", code}}, URLs::CHK_USER_INVITE_CODE,
        [code, fbId, fromName](bool ok, const std::optional<std::string>& reply) {
            // Only the server's grant counts: a refused code pays nothing.
            const auto paid = InviteFriends::PaidBy(ok ? reply : std::nullopt);
            Engine::Log::Info(std::string("Message, CheckInviteCode: ") + (paid ? "True" : "False"));
            if (!paid) return;
            MessageManager* inbox = MessageManager::Instance();
            if (inbox && inbox->_listMessageDataI)
                for (MessageDataI& m : *inbox->_listMessageDataI)
                    if (m.fb_id == fbId) {
                        // The text and the reward data take the same granted amount, so the row
                        // can't promise one sum and carry another.
                        m.message = "You accept the invitation by " + fromName + ", claim " +
                                    std::to_string(*paid) + " coins now.";
                        m.data = JsonText::Dump(Json{{"c", *paid}});
                    }
            // Stands outside the list lookup, so the grant is credited even if the row or the
            // inbox no longer exists.
            InviteFriends::CreditInvitation(code, *paid);
        });
}

void MessageManager::DeleteMessageById(const std::string& id) {
    for (auto it = _msgFromServer.begin(); it != _msgFromServer.end(); ++it) {
        if (it->msg_id == id) {
            // Erasing invalidates the iterator, so the loop has to end here.
            _msgFromServer.erase(it);
            return;
        }
    }
}

// Coins and spins are handled independently. A missing key counts as 0, and so does an unreadable
// value, which is also logged.
void MessageManager::AddCoinsFromMsg(const Json& reward) {
    const auto read = [&](const char* key) -> std::int64_t {
        const Json* v = JsonValue::Member(reward, key);
        if (v == nullptr) return 0;
        std::string error;
        const auto n = JsonValue::ToInt64(*v, &error);
        if (!n) Engine::Log::Error("parse int err " + error);
        return n.value_or(0);
    };
    const std::int64_t spins = read("s");
    const std::int64_t coins = read("c");
    if (spins > 0) {
        // Adds to the stored count: 3 spins in hand and 5 granted store 8.
        const std::int32_t have = LocalStorageHelper::GetMiscIntConf("present_user_free_cnt").value_or(0);
        LocalStorageHelper::UpdateMiscIntConf("present_user_free_cnt",
                                              have + static_cast<std::int32_t>(spins));
    }
    if (coins > 0) {
        // The balance changes before the lobby calls that follow it. Each of the three objects may
        // be absent without holding up the others.
        if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->modifyUserChip(coins, true);
        if (LobbySceneCtrl* lobby = LobbySceneCtrl::Instance()) lobby->UpdateLobby();
        if (LobbyManager* header = LobbyManager::Instance()) header->TweenMyChip();
    }
}

void MessageManager::SetClaimedIdsToExtraData(const std::string& id) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (agent == nullptr) return;
    const std::optional<std::string> have = agent->GetUserExtraConfString("Claimed_IDs");
    // Ids are joined by commas, the first one without: "12", then "12,15".
    agent->SetUserExtraConfString("Claimed_IDs", have ? *have + "," + id : id);
}

void MessageManager::ClaimServerMessage(MessageDataI& message, std::function<void(ClaimResult)> done) {
    WebServiceClient* web = WebServiceClient::Instance();
    // Here `done` runs before this method returns, unlike the usual path, where it runs from the
    // reply.
    if (web == nullptr || !message.msg_id) {
        if (done) done(ClaimResult::Failed);
        return;
    }
    // Copied because `message` may be erased or moved within its list before the reply arrives.
    const std::string id = *message.msg_id;
    web->PostHttpRequest(
        {{"id", id}}, CLAIM_PATH,
        [self = Engine::ComponentRef<MessageManager>(this), id, done = std::move(done)](
            bool ok, const std::optional<std::string>& text) {
            // Stays -1 unless a reply is parsed, so a lost connection ends as Failed. Code 0 means
            // Paid and 403 ClaimedBefore.
            std::int32_t code = -1;
            std::optional<std::string> reason;
            std::optional<Json> data;
            if (ok && text) WebServiceClient::parseAPIResult(*text, code, reason, data);
            // Null once the component is gone. Crediting uses static methods and still takes
            // place; only the list update needs the inbox.
            MessageManager* inbox = self.get();
            const ClaimResult result = code == 0     ? ClaimResult::Paid
                                       : code == 403 ? ClaimResult::ClaimedBefore
                                                     : ClaimResult::Failed;
            if (result == ClaimResult::Failed)
                Engine::Log::Warning("inbox claim of " + id + " failed: " + reason.value_or("no reply"));
            if (result == ClaimResult::Paid) {
                // What the server paid, not what the message said.
                const Json* reward = data ? JsonValue::Member(*data, "data") : nullptr;
                if (reward && reward->is_object()) AddCoinsFromMsg(*reward);
                if (id == GIFT_DAILY_ID) LocalStorageHelper::UpdateMiscIntConf("gift_code_daily_count", 0);
                if (id == GIFT_CODE_ID)
                    if (DataStoreAgent* agent = DataStoreAgent::Instance())
                        agent->SetUserExtraConfString("Gift_Message", "done");
                // The daily gift's id is left out of "Claimed_IDs"; its claim resets the daily
                // count instead.
                if (id != GIFT_DAILY_ID) SetClaimedIdsToExtraData(id);
            }
            if (inbox && result != ClaimResult::Failed) {
                // The two gift rows are removed, while others stay and are marked processed. A
                // failed claim changes no row, so it can be tried again.
                if (id == GIFT_DAILY_ID || id == GIFT_CODE_ID) {
                    inbox->DeleteMessageById(id);
                } else {
                    for (MessageDataI& m : inbox->_msgFromServer)
                        if (m.msg_id == id) m.processed = true;
                }
            }
            // Called last, so the caller finds the credit and the list already up to date.
            if (done) done(result);
        });
}

void MessageManager::ShowInbox() {
    if (MessageCtrl* dialog = MessageCtrl::Instance()) dialog->Show([] {});
}

bool MessageManager::IsInboxShowing() const {
    return MessageCtrl::IsShowing();
}
