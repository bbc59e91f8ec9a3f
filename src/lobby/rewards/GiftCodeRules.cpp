/*
 * Turns the server's answer to a gift code into one of three outcomes, and builds the inbox
 * message for an accepted code.
 */
#include "lobby/rewards/GiftCodeRules.h"

#include "lobby/rewards/OnlineBonusRules.h"

namespace GiftCode {

Outcome ReadReply(bool ok, const std::optional<std::string>& text, std::int64_t* amount) {
    const auto data = ok ? OnlineBonus::ReplyData(text) : std::nullopt;
    if (!data || !data->is_object()) return Outcome::Refused;
    const auto paid = data->find("paid");
    const auto chips = data->find("amount");
    if (paid == data->end() || !paid->is_number_integer()) return Outcome::Refused;
    // The amount is not looked at for an entry that was not paid, so a used code is recognised
    // even without one.
    if (paid->get<std::int64_t>() != 1) return Outcome::UsedBefore;
    if (chips == data->end() || !chips->is_number_integer() || chips->get<std::int64_t>() <= 0)
        return Outcome::Refused;
    // Written only for Paid; for the other outcomes the caller's variable keeps its value. A null
    // pointer is accepted.
    if (amount) *amount = chips->get<std::int64_t>();
    return Outcome::Paid;
}

Json MessageList(const std::string& createdTime, std::int64_t amount) {
    Json message = Json::object();
    message["id"] = "giftcode";
    message["type"] = 3;
    message["created_time"] = createdTime;
    message["message"] = kMessage;
    message["rewards_type"] = 1;
    message["rewards_amount"] = amount;
    Json list = Json::array();
    list.push_back(std::move(message));
    return list;
}

}  // namespace GiftCode
