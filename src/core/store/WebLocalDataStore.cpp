/*
 * Answers the web client's requests for local data from two places: account and profile values
 * come from the DataStoreAgent singleton, table texts from LocalStorageHelper. The class adds no
 * state of its own, so each agent call looks the singleton up again. Without an agent, reads give
 * an empty or zero result. Stored and Store both take their key from Name, which keeps reading and
 * writing on the same entry.
 */
#include "core/store/WebLocalDataStore.h"

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"

namespace {

// Every profile write goes to the agent; without one (it could not be made) nothing is kept.
template <class F>
void WithAgent(F&& f) {
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) f(*agent);
}

}  // namespace

std::optional<WebSessionIds> WebLocalDataStore::SessionIds() const {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    if (!agent) return std::nullopt;
    return WebSessionIds{agent->Uid, agent->Skey};
}

// A result of 0 can mean a missing agent as well as a count of 0.
std::int64_t WebLocalDataStore::Chips() const {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    return agent ? agent->getUserChip() : 0;
}

std::string_view WebLocalDataStore::Name(WebTable table) const {
    switch (table) {
        case WebTable::Level:
            return StoreKeys::LEVEL_CFG;
        case WebTable::OnlineBonus:
            return StoreKeys::ONLINE_BONUS_CFG;
        case WebTable::Wheel:
            return StoreKeys::WHEEL_CFG_FILE_NAME;
        case WebTable::WeeklyRank:
            return StoreKeys::MISC_KEY_WEEKLY_RANK;
    }
    // Reached only by a value outside the four cases; Stored and Store then pass the empty view on
    // as the key.
    return {};
}

std::optional<std::string> WebLocalDataStore::Stored(WebTable table) const {
    return LocalStorageHelper::GetConf(Name(table));
}

bool WebLocalDataStore::Store(WebTable table, std::string_view text) {
    return LocalStorageHelper::UpdateConf(Name(table), text);
}

std::string WebLocalDataStore::InviteBy() const {
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    return agent ? agent->inviteBy : std::string();
}

void WebLocalDataStore::SetInviteCode(std::string code) {
    // Capturing by reference is enough because WithAgent runs the lambda before it returns, while
    // the by-value argument is still alive to be moved from.
    WithAgent([&](DataStoreAgent& a) { a.inviteCode = std::move(code); });
}

void WebLocalDataStore::SetInviteBy(std::string code) {
    WithAgent([&](DataStoreAgent& a) { a.inviteBy = std::move(code); });
}

void WebLocalDataStore::SetNickName(std::string name) {
    WithAgent([&](DataStoreAgent& a) { a.nickName = std::move(name); });
}

void WebLocalDataStore::SetGender(std::string gender) {
    WithAgent([&](DataStoreAgent& a) { a.gender = std::move(gender); });
}

void WebLocalDataStore::SetMail(std::string mail) {
    WithAgent([&](DataStoreAgent& a) { a.userMail = std::move(mail); });
}

void WebLocalDataStore::SetAge(std::int32_t age) {
    WithAgent([&](DataStoreAgent& a) { a.userAge = age; });
}

void WebLocalDataStore::SetPicId(std::int32_t picId) {
    WithAgent([&](DataStoreAgent& a) { a.userPicID = picId; });
}
