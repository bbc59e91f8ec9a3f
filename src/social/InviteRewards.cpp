/*
 * Reports sent invitations to the server and turns its replies into credited chips. Report posts
 * the form and hands done the result of ReadGrant, which accepts only a complete, non-negative
 * grant. The caller then passes that grant to Credit, which updates the stored quota and books the
 * chips; Report itself changes no balance.
 */
#include "social/InviteRewards.h"

#include <algorithm>

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/Json.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"

namespace InviteRewards {
namespace {

// Takes JSON integers only: a fraction or a number written as a string gives nullopt, the same as
// a missing key.
std::optional<std::int64_t> Whole(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

}  // namespace

std::optional<Grant> ReadGrant(const std::optional<std::string>& reply) {
    if (!reply) return std::nullopt;
    const Json parsed = JsonText::Parse(*reply);
    if (!parsed.is_object()) return std::nullopt;
    const auto code = Whole(parsed, "code");
    const auto data = parsed.find("data");
    if (!code || *code != 0 || data == parsed.end() || !data->is_object()) return std::nullopt;
    const auto paid = Whole(*data, "paid");
    const auto left = Whole(*data, "left");
    // A paid of 0 is a valid grant, because its left still has to reach the stored quota. Negative
    // amounts spoil the whole reply.
    if (!paid || *paid < 0 || !left || *left < 0) return std::nullopt;
    // Capped before the cast, so a left beyond 32 bits becomes INT32_MAX instead of wrapping to
    // some other number.
    return Grant{*paid, static_cast<std::int32_t>(std::min<std::int64_t>(*left, INT32_MAX))};
}

// Calls done, if given, on either path: at once when there is no web client, otherwise when the
// reply arrives.
void Report(const std::string& kind, const std::vector<std::string>& to, std::int32_t quota,
            std::optional<std::int64_t> win, std::function<void(std::optional<Grant>)> done) {
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) {
        Engine::Log::Error("invitation reward of " + kind + ": no web client, nothing granted");
        if (done) done(std::nullopt);
        return;
    }
    // The recipients go as the text of one JSON array in a single form field, for example
    // ["a","b"].
    FormFields fields = {{"kind", kind}, {"to", Json(to).dump()}, {"quota", std::to_string(quota)}};
    if (win) fields.emplace_back("win", std::to_string(*win));
    web->PostHttpRequest(std::move(fields), kPath,
                         [kind, done = std::move(done)](bool ok, const std::optional<std::string>& reply) {
                             const auto grant = ReadGrant(ok ? reply : std::nullopt);
                             if (!grant)
                                 Engine::Log::Warning("invitation reward of " + kind + " not granted");
                             if (done) done(grant);
                         });
}

std::int64_t Credit(const std::optional<Grant>& grant, const char* quotaKey, std::int32_t left) {
    if (!grant) return 0;
    // Stores the lower count, never below 0: a client count of 3 against the server's 5 stores 3,
    // against 1 stores 1. This comes before the check of paid, so a grant of 0 chips still updates
    // the quota.
    LocalStorageHelper::UpdateMiscIntConf(quotaKey, std::max(0, std::min(left, grant->left)));
    if (grant->paid <= 0) return 0;
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (!agent) return 0;
    // The server granted it for this invitation; the change log carries it there.
    agent->modifyUserChip(grant->paid, true);
    return grant->paid;
}

}  // namespace InviteRewards
