/*
 * Fetches the player's friends for inviting, sends the invitations and has the accepted ones
 * rewarded. GetInvitableFriends sends the query, QueryCallback checks the reply through
 * ReadFriends and stores it, and later calls are answered from the stored lists. SendInvitation
 * passes the raw reply to its callback, and InviteFriendsRewards reads the recipients out of such
 * a text, limits the reward by the remaining quota and reports them to the server. All of this
 * state lives in one shared object that Inst creates on demand and Reset discards.
 */
#include "social/FacebookOpenGraph.h"

#include <algorithm>
#include <memory>

#include "core/runtime/GameMessageType.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/util/Json.h"
#include "lobby/LobbyManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/events/Messenger.h"
#include "social/InviteRewards.h"

namespace {

std::unique_ptr<FacebookOpenGraph>& Holder() {
    static std::unique_ptr<FacebookOpenGraph> graph;
    return graph;
}

// Parsing runs without exceptions, so unreadable text yields a non-object and counts as not
// cancelled. The flag must be a JSON boolean; a string "true" does not match.
bool IsCancelled(const std::string& raw) {
    const Json parsed = Json::parse(raw, nullptr, false);
    if (!parsed.is_object()) return false;
    const auto it = parsed.find("cancelled");
    return it != parsed.end() && it->is_boolean() && it->get<bool>();
}

// A friends section as the query's reply carries it: {"data": [...]}.
bool IsFriendsSection(const Json& root, const char* key) {
    const auto part = root.find(key);
    if (part == root.end()) return false;
    // contains has to come before the lookup, because operator[] on a constant JSON object
    // requires the key to exist.
    return part->is_object() && part->contains("data") && (*part)["data"].is_array();
}

}  // namespace

FacebookOpenGraph& FacebookOpenGraph::Inst() {
    auto& graph = Holder();
    if (!graph) graph = std::make_unique<FacebookOpenGraph>();
    return *graph;
}

// Drops the stored friends, the query state and the excluded names together; the next Inst call
// starts with a fresh object.
void FacebookOpenGraph::Reset() {
    Holder().reset();
}

void FacebookOpenGraph::GetInvitableFriends(std::function<void(bool)> completion) {
    _queryCallback = std::move(completion);
    // After one successful query the completion runs at once, before this function returns. A
    // failed query leaves the flag false, so the next call asks again.
    if (_isQueryOK) {
        if (_queryCallback) _queryCallback(true);
        return;
    }
    // The reply handler goes through Inst() and captures no pointer, so a reply that arrives after
    // Reset reaches the new object and not the destroyed one.
    Social::FacebookClient::Instance().API(
        strInvitableFriendsQuery, false, {},
        [](const Social::Result& result) { Inst().QueryCallback(result); });
}

std::optional<std::vector<ZephSocialKitPlayerProfile>> FacebookOpenGraph::ReadFriends(
    const std::string& raw) {
    const Json root = Json::parse(raw, nullptr, false);
    // One readable section is enough; the reply is refused when both are missing or malformed.
    if (!root.is_object() ||
        (!IsFriendsSection(root, "invitable_friends") && !IsFriendsSection(root, "friends"))) {
        FBUtil::LogError("friends reply unreadable");
        return std::nullopt;
    }
    auto all = FBUtil::DeserializeJSONFriends(raw);
    // The limit is checked on the full list, before incomplete entries are dropped, and an
    // oversized reply is refused as a whole, not cut down.
    if (all.size() > kMaxFriends) {
        FBUtil::LogError("friends reply holds " + std::to_string(all.size()) + " friends, more than the " +
                         std::to_string(kMaxFriends) + " asked for");
        return std::nullopt;
    }
    // A friend without an id cannot be invited, one without a name cannot be shown.
    const auto bad = std::remove_if(all.begin(), all.end(), [](const ZephSocialKitPlayerProfile& p) {
        return p.userId.empty() || p.userName.empty();
    });
    if (bad != all.end()) {
        FBUtil::LogError("friends reply: " + std::to_string(all.end() - bad) +
                         " entries without id or name dropped");
        all.erase(bad, all.end());
    }
    if (all.empty()) {
        FBUtil::LogError("friends reply holds no friend");
        return std::nullopt;
    }
    return all;
}

void FacebookOpenGraph::QueryCallback(const Social::Result& result) {
    FBUtil::Log("QueryCallback");
    // Taken first: the completion may ask again.
    auto callback = _queryCallback;
    if (result.error) {
        FBUtil::LogError(*result.error);
        if (callback) callback(false);
        return;
    }
    auto read = ReadFriends(result.rawResult);
    if (!read) {
        if (callback) callback(false);
        return;
    }
    // The flag and both lists are in place before the completion runs, so it can read them or call
    // GetInvitableFriends again and be answered directly. The failure paths above leave earlier
    // results untouched.
    _isQueryOK = true;
    invitableUsers = std::move(*read);
    friends = FBUtil::DeserializeJSONGameFriends(result.rawResult);
    if (callback) callback(true);
    for (const std::string& name : friends)
        FBUtil::Log("friends " + name + " \n");
}

void FacebookOpenGraph::SendInvitation(std::vector<std::string> inviteTokens, InvitationCallback cb) {
    // An empty callback is replaced by one that does nothing, so the reply handler can call cb
    // without testing it.
    if (!cb) cb = [](int, const std::optional<std::string>&) {};
    Social::AppRequestArgs request;
    request.message = INVITE_CONTENT;
    // The count has to be read before the next line moves the tokens away.
    request.maxRecipients = static_cast<int>(inviteTokens.size());
    request.to = std::move(inviteTokens);
    request.title = INVITE_TITLE;
    Social::FacebookClient::Instance().AppRequest(request, [cb](const Social::Result& result) {
        // Errors and cancellations both give -1 without a text; otherwise the code is 0 with the
        // raw reply. An error that is present but empty does not count as a failure here, unlike
        // in QueryCallback.
        if (result.error && !result.error->empty()) {
            FBUtil::LogError("send invitation err " + *result.error);
            cb(-1, std::nullopt);
            return;
        }
        if (IsCancelled(result.rawResult)) {
            cb(-1, std::nullopt);
            return;
        }
        cb(0, result.rawResult);
    });
}

void FacebookOpenGraph::InviteFriendsRewards(const std::string& name, const std::string& text,
                                             const std::vector<std::string>* asked) {
    FacebookOpenGraph& graph = Inst();
    // Recorded before the quota check, so the name is excluded even when nothing is paid.
    if (!name.empty()) graph._excludeNames.push_back(name);
    // No quota stored (before the first daily reset) pays nothing, like a spent one.
    const std::int32_t quota =
        LocalStorageHelper::GetMiscIntConf(StoreKeys::MISC_KEY_INVITE_TIMES).value_or(0);
    if (quota <= 0) return;
    FBUtil::Log("InviteFriendsRewards, result: " + text);
    std::vector<std::string> to = FBUtil::DeserializeRequestToID(text);
    // With a list of asked ids, recipients outside it are removed before anything is counted; a
    // null pointer skips this filter.
    if (asked) {
        const auto notAsked = std::remove_if(to.begin(), to.end(), [asked](const std::string& id) {
            return std::find(asked->begin(), asked->end(), id) == asked->end();
        });
        if (notAsked != to.end()) {
            FBUtil::LogError("invitation result names " + std::to_string(to.end() - notAsked) +
                             " recipients that were not invited");
            to.erase(notAsked, to.end());
        }
    }
    const auto n = static_cast<std::int64_t>(to.size());
    // With 8 recipients and a quota of 5, 5 are rewarded and 0 remain; with 3 recipients, 2
    // remain. The minimum keeps the remainder from going below zero.
    const std::int64_t rewarded = std::min<std::int64_t>(n, quota);
    const auto left = static_cast<std::int32_t>(quota - rewarded);
    FBUtil::Log("inviteFriendsCount: " + std::to_string(n) + " remainTime " + std::to_string(left));
    // The achievement counts all n recipients, including those above the quota, and the event goes
    // out even for 0, since the empty check follows it.
    Events::Messenger::Broadcast<std::int32_t, std::int64_t>(ZephSocialKitFacebook::kAchievementEvent,
                                                             kInvitedFriendsAchievement, n);
    if (to.empty()) return;
    // The server pays for the friends, and says how much; only that is credited.
    InviteRewards::Report(
        InviteRewards::kFriends, to, quota, std::nullopt, [left](std::optional<InviteRewards::Grant> grant) {
            const std::int64_t amount = InviteRewards::Credit(grant, StoreKeys::MISC_KEY_INVITE_TIMES, left);
            if (amount < 1) return;
            // The lobby counts its header up; anywhere else the screen's own count-up carries it.
            LobbyManager* header =
                Engine::SceneManager::activeSceneName() == "Lobby" ? LobbyManager::Instance() : nullptr;
            // The header is also null when the lobby scene has no LobbyManager, in which case the
            // broadcast takes over.
            if (header)
                header->TweenMyChip();
            else
                Events::Messenger::Broadcast<std::int64_t>(GameMessageType::PLUS_MYCASH_ANIMATION, amount);
        });
}

// Compares the exact text, including case, with the names collected by InviteFriendsRewards since
// the shared object was created.
bool FacebookOpenGraph::IsExcludedName(const std::string& name) {
    const auto& names = Inst()._excludeNames;
    return std::find(names.begin(), names.end(), name) != names.end();
}
