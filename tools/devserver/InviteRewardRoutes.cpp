// The rewards of invitations sent to friends, granted by the server: the share panel's after a
// big win the server settled, and the friends dialog's, each per friend under the day's quota.
#include <httplib.h>

#include <mutex>
#include <random>

#include <nlohmann/json.hpp>

#include "devserver/ApiReply.h"
#include "devserver/ApiRoutes.h"
#include "devserver/GameRules.h"
#include "devserver/HttpForms.h"
#include "devserver/PlayerStore.h"
#include "platform/engine/Log.h"

namespace Devserver::SocialRoutes {
namespace {

using ojson = nlohmann::ordered_json;
using namespace HttpForms;

constexpr size_t kMaxFriendIdBytes = 64;

// The recipients' ids, the first kMaxInviteRecipients of them; nullopt unless a list of ids.
std::optional<std::vector<std::string>> ReadRecipients(const std::string& text) {
    const ojson list = ojson::parse(text, nullptr, false);
    if (!list.is_array() || list.empty()) return std::nullopt;
    std::vector<std::string> ids;
    for (const ojson& id : list) {
        if (!id.is_string() || id.get_ref<const std::string&>().empty() ||
            id.get_ref<const std::string&>().size() > kMaxFriendIdBytes)
            return std::nullopt;
        if (ids.size() < static_cast<size_t>(Rules::kMaxInviteRecipients))
            ids.push_back(id.get<std::string>());
    }
    return ids;
}

// The grant, or why there is none; `refused` is the warning logged when no big win backs it.
void Answer(httplib::Response& res, const InviteRewardOutcome& out, const std::string& refused) {
    switch (out.status) {
        case InviteRewardStatus::Paid:
        case InviteRewardStatus::QuotaUsed:
            Send(res, OkReply({{"paid", out.paid}, {"rewarded", out.rewarded}, {"left", out.left}}));
            return;
        case InviteRewardStatus::NoBigWin:
            Engine::Log::Warning(refused);
            Send(res, ErrorReply(ApiCode::kRefused, "no big win to share"));
            return;
        case InviteRewardStatus::UnknownPlayer:
            Send(res, ErrorReply(ApiCode::kBadSession, "unknown player"));
            return;
        default:
            Send(res, ErrorReply(ApiCode::kStorage, "reward could not be granted"));
            return;
    }
}

// A feed post of a big win: the server draws its reward.
void FeedReward(ApiContext& ctx, const httplib::Request& req, httplib::Response& res, const Player& player) {
    const auto win = ParseInt(req.get_param_value("win"));
    if (!win || *win <= 0) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "bad feed post report"));
        return;
    }
    int64_t chips = 0;
    {
        std::lock_guard lock(ctx.rngMutex);
        chips = std::uniform_int_distribution<int64_t>(Rules::kFeedRewardMinSteps,
                                                       Rules::kFeedRewardMaxSteps)(ctx.rng) *
                Rules::kFeedRewardStep;
    }
    const InviteRewardOutcome out = ctx.store.PayFeedReward(player.uid, *win, chips);
    if (out.status == InviteRewardStatus::Paid)
        Engine::Log::Info("feed post reward uid " + player.uidText() + " granted " +
                          std::to_string(out.paid));
    Answer(
        res, out,
        "feed post of uid " + player.uidText() + " refused: no unposted big win of " + std::to_string(*win));
}

}  // namespace

void InviteReward(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    const auto player = Session(ctx.store, req, res);
    if (!player) return;
    const std::string kind = req.get_param_value("kind");
    if (kind == "feed") {
        FeedReward(ctx, req, res, *player);
        return;
    }
    const bool share = kind == "share";
    const auto friends = ReadRecipients(req.get_param_value("to"));
    // The client's own count of what it may still claim can only lower the day's.
    const std::string quotaText = req.get_param_value("quota");
    const auto quota =
        quotaText.empty() ? std::optional<int64_t>(Rules::kMaxInviteRecipients) : ParseInt(quotaText);
    const auto win = share ? ParseInt(req.get_param_value("win")) : std::nullopt;
    if ((!share && kind != "friends") || !friends || !quota || *quota < 0 || (share && (!win || *win <= 0))) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "bad invitation report"));
        return;
    }
    const InviteRewardRule rule =
        share ? InviteRewardRule{"share_invite", Rules::kShareInviteChips, Rules::kShareInvitesPerDay, 0}
              : InviteRewardRule{"friend_invite", Rules::kFriendInviteChips, Rules::kFriendInvitesPerDay, 0};
    InviteRewardRule limited = rule;
    limited.most = static_cast<int>(std::min<int64_t>(*quota, Rules::kMaxInviteRecipients));
    const InviteRewardOutcome out = ctx.store.PayInviteReward(player->uid, limited, *friends, win);
    if (out.status == InviteRewardStatus::Paid)
        Engine::Log::Info("invitation reward uid " + player->uidText() + " " + kind + " " +
                          std::to_string(out.rewarded) + " friends granted " + std::to_string(out.paid));
    Answer(res, out,
           "share of uid " + player->uidText() + " refused: no unshared big win of " +
               std::to_string(win.value_or(0)));
}

}  // namespace Devserver::SocialRoutes
