/*
 * Adds achievements and inbox messages to the login reply and answers the three social routes.
 * Each route first resolves the player from the session, then checks its form field, and leaves
 * the decision and the payment to a single PlayerStore call whose outcome it turns into a reply.
 * The handlers keep no state of their own between requests. The shared inbox list goes into both
 * the login reply and the claim, so the ids a client is shown are the ids it can claim.
 */
#include "devserver/SocialApi.h"

#include <httplib.h>

#include <charconv>

#include "core/util/DateTime.h"
#include "devserver/AchievementTable.h"
#include "devserver/ApiReply.h"
#include "devserver/ApiRoutes.h"
#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "devserver/HttpForms.h"
#include "platform/engine/Log.h"

namespace Devserver {
namespace {

using ojson = nlohmann::ordered_json;
constexpr size_t kMaxAchieveRecords = 256;  // records of one upload
constexpr size_t kMaxMessageIdBytes = 64;

// Accepts a JSON integer or a string that is a whole decimal number, so 12 and "12" both give 12,
// while 12.0, "12a", "" and true give nullopt. A JSON integer of 2^63 or more turns negative in
// the conversion to int64_t, so callers that need a count must refuse values below zero.
std::optional<int64_t> WholeNumber(const ojson& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (!v.is_string()) return std::nullopt;
    const std::string& t = v.get_ref<const std::string&>();
    int64_t out = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return out;
}

// The uploaded list {"achid", "status", "star", "value"}; nullopt when any record is malformed.
std::optional<std::vector<AchieveRecord>> ReadRecords(const std::string& text) {
    // With exceptions switched off, bad JSON gives a discarded value, which is no array and so is
    // refused by the next line. An empty list "[]" is valid and yields no records.
    const ojson list = ojson::parse(text, nullptr, false);
    if (!list.is_array() || list.size() > kMaxAchieveRecords) return std::nullopt;
    std::vector<AchieveRecord> out;
    for (const ojson& item : list) {
        if (!item.is_object()) return std::nullopt;
        // Filled in the order of keys: v[0] is achid, v[1] status, v[2] star and v[3] value. The
        // range check and the casts below rely on that order.
        std::optional<int64_t> v[4];
        const char* keys[4] = {"achid", "status", "star", "value"};
        for (int i = 0; i < 4; ++i) {
            const auto it = item.find(keys[i]);
            // The assignment inside the condition is intended: a missing key and an unreadable
            // number both refuse the whole upload, so no part of a bad list is stored.
            if (it == item.end() || !(v[i] = WholeNumber(*it))) return std::nullopt;
        }
        // These ranges keep the casts to int32_t below lossless. For example
        // {"achid":"7","status":1,"star":2,"value":"150"} becomes {7, 1, 2, 150}, while a star of
        // 4 refuses the list. Repeated achids are not filtered here.
        if (*v[0] < 0 || *v[0] > INT32_MAX || *v[1] < 0 || *v[1] > 1 || *v[2] < 0 || *v[2] > 3 || *v[3] < 0)
            return std::nullopt;
        out.push_back(
            {static_cast<int32_t>(*v[0]), static_cast<int32_t>(*v[1]), static_cast<int32_t>(*v[2]), *v[3]});
    }
    return out;
}

ojson MessageJson(const InboxMessage& m) {
    ojson o{{"id", m.id},
            {"created_time", DateTime::FromUnixSeconds(m.at).ToRoundTripString()},
            {"message", m.message}};
    // A message without a reward, such as "news1", carries neither rewards key, rather than zeros.
    if (m.rewardsType != 0) {
        o["rewards_type"] = m.rewardsType;
        o["rewards_amount"] = m.amount;
    }
    return o;
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid
// and may be read from several threads. The reward text spells out its amount, so the text and the
// number next to it must be changed together.
const std::vector<InboxMessage>& EveryonesInbox() {
    // 2026-01-01T00:00:00Z
    static const std::vector<InboxMessage> messages = {
        {"welcome1", "Welcome to Marzelle Slots! Here are 5,000 coins to start your journey.", 1, 5000,
         1767225600},
        {"news1", "New machines open as you level up. Spin on and see what comes next!", 0, 0, 1767225600},
    };
    return messages;
}

// The message text names its amount literally and does not follow Rules::kGiftCodeChips, so a
// change of that constant needs a change of the text.
void AddGiftCodeMessage(PlayerStore& store, int64_t uid, const std::string& code) {
    // The redemption granted the chips under ("giftcode", code); the claim pays that same grant.
    const InboxMessage m{
        "giftcode",
        "You have successfully activated the 30,000 coins bonus, come back tomorrow for more "
        "rewards.",
        1, Rules::kGiftCodeChips, store.Now()};
    // The function returns nothing, so a message that could not be stored shows up in the log
    // alone and the caller carries on.
    if (!store.AddInboxMessage(uid, m, "giftcode", code))
        Engine::Log::Warning("gift code message of uid " + std::to_string(uid) + " not stored");
}

// Sets both keys in data in place, replacing earlier values. When the store cannot deliver a list,
// its key still appears with an empty array, so the client cannot tell a failed read from having
// nothing.
void AddSocialLogin(PlayerStore& store, int64_t uid, ojson& data) {
    ojson achievements = ojson::array();
    if (const auto records = store.Achievements(uid))
        for (const AchieveRecord& r : *records)
            achievements.push_back(
                {{"achid", r.achid}, {"status", r.status}, {"star", r.star}, {"value", r.value}});
    data["achievements"] = std::move(achievements);
    ojson inbox = ojson::array();
    if (const auto messages = store.Inbox(uid, EveryonesInbox()))
        for (const InboxMessage& m : *messages)
            inbox.push_back(MessageJson(m));
    data["inbox"] = std::move(inbox);
}

namespace SocialRoutes {

using HttpForms::Send;

void UpdAch(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = HttpForms::Session(store, req, res);
    if (!player) return;
    const auto records = ReadRecords(req.get_param_value("newAchieve"));
    if (!records) {
        Engine::Log::Warning("achievements of uid " + player->uidText() + " refused: bad list");
        Send(res, ErrorReply(ApiCode::kBadRequest, "bad achievement list"));
        return;
    }
    // A null result means the storage failed. An empty list of claims is a success and is answered
    // with totals of 0.
    const auto claims = store.StoreAchievements(player->uid, *records);
    if (!claims) {
        Send(res, ErrorReply(ApiCode::kStorage, "achievements not stored"));
        return;
    }
    // The totals cover this upload alone: claims of 1000 coins and of 500 coins with 2 free answer
    // paid 1500 and free 2, with both listed under "claims".
    int64_t coins = 0, free = 0;
    ojson paid = ojson::array();
    for (const AchieveClaim& c : *claims) {
        coins += c.coins;
        free += c.free;
        paid.push_back({{"achid", c.achid}, {"star", c.star}, {"coins", c.coins}, {"free", c.free}});
    }
    Send(res, OkReply({{"paid", coins}, {"free", free}, {"claims", std::move(paid)}}));
}

void ClaimMsg(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = HttpForms::Session(store, req, res);
    if (!player) return;
    const std::string id = req.get_param_value("id");
    // Bounds the id before it goes to the store and, if no message has it, into the log.
    if (id.empty() || id.size() > kMaxMessageIdBytes) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "bad message id"));
        return;
    }
    const InboxClaimOutcome out = store.ClaimInbox(player->uid, id, EveryonesInbox());
    switch (out.status) {
        case InboxClaimStatus::Paid: {
            // Starts as an object so that "data" is {} and not null when neither reward type
            // matches. A payment of 5000 for "welcome1" answers {"c": 5000}.
            ojson reward = ojson::object();
            if (out.message.rewardsType == 1) reward["c"] = out.paid;
            if (out.message.rewardsType == 2) reward["f"] = out.message.amount;
            Send(res, OkReply({{"id", id}, {"paid", out.paid}, {"data", std::move(reward)}}));
            return;
        }
        case InboxClaimStatus::AlreadyClaimed:
            Send(res, ErrorReply(ApiCode::kRefused, "message claimed before"));
            return;
        case InboxClaimStatus::NoMessage:
            Engine::Log::Warning("inbox claim of uid " + player->uidText() + " refused: no message " + id);
            Send(res, ErrorReply(ApiCode::kRefused, "no such message"));
            return;
        // Any outcome without its own case ends here as a storage error, so a new status needs a
        // case to get its own answer.
        default:
            Send(res, ErrorReply(ApiCode::kStorage, "claim failed"));
            return;
    }
}

void ChkInv(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = HttpForms::Session(store, req, res);
    if (!player) return;
    // The form text is wrapped as a JSON string, not parsed as JSON, so WholeNumber applies its
    // string rule to it.
    const auto code = WholeNumber(ojson(req.get_param_value("code")));
    // Undoes InviteCodeOf: code 100042 names uid 42. Code 100000 would name uid 0 and is refused
    // here, so the uid passed on below is at least 1.
    if (!code || *code <= kInviteCodeBase) {
        Send(res, ErrorReply(ApiCode::kRefused, "unknown invitation code"));
        return;
    }
    switch (store.CheckInvite(player->uid, *code - kInviteCodeBase, kInviteChips)) {
        case InviteStatus::Paid:
            Send(res, OkReply({{"accepted", 1}, {"paid", kInviteChips}}));
            return;
        case InviteStatus::AlreadyChecked:
            Send(res, ErrorReply(ApiCode::kRefused, "an invitation code was accepted before"));
            return;
        // Answers with the same text as an unreadable code, so the client sees no difference
        // between the two.
        case InviteStatus::Refused:
            Send(res, ErrorReply(ApiCode::kRefused, "unknown invitation code"));
            return;
        default:
            Send(res, ErrorReply(ApiCode::kStorage, "check failed"));
            return;
    }
}

}  // namespace SocialRoutes

}  // namespace Devserver
