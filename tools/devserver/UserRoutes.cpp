// Session and account routes.
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "devserver/ApiReply.h"
#include "devserver/ApiRoutes.h"
#include "devserver/GameRules.h"
#include "devserver/HttpForms.h"
#include "devserver/PlayerStore.h"
#include "devserver/SocialApi.h"
#include "devserver/UpdateLine.h"
#include "platform/engine/Log.h"

namespace Devserver::UserRoutes {
namespace {

using ojson = nlohmann::ordered_json;
using namespace HttpForms;

// Dotted version compare: true when a < b.
bool OlderVersion(const std::string& a, const std::string& b) {
    // Parts are compared as numbers from left to right, and the first difference decides: "1.9" is
    // older than "1.10". A part that is missing or that ParseInt does not accept counts as 0, so
    // "1.2" and "1.2.0" are equal.
    std::istringstream sa(a), sb(b);
    std::string pa, pb;
    while (true) {
        const bool ha = static_cast<bool>(std::getline(sa, pa, '.'));
        const bool hb = static_cast<bool>(std::getline(sb, pb, '.'));
        // Both texts ran out without a difference, so the versions are equal and neither is older.
        // This is also what ends the loop.
        if (!ha && !hb) return false;
        const int64_t va = ha ? ParseInt(pa).value_or(0) : 0;
        const int64_t vb = hb ? ParseInt(pb).value_or(0) : 0;
        if (va != vb) return va < vb;
    }
}

ojson LoginData(const LoginOutcome& login) {
    const Player& p = login.player;
    ojson data;
    data["achievements"] = ojson::array();
    data["vipPoints"] = p.vipPoints;
    data["inbox"] = ojson::array();
    data["inviteCode"] = std::to_string(InviteCodeOf(p.uid));
    data["shortId"] = p.uidText();
    data["chips"] = p.chips;
    data["exp"] = p.exp;
    data["lastClaimFreeTime"] = Iso8601(p.lastClaimFree);
    data["shieldTime"] = nullptr;
    // Parsed without exceptions, so stored text that is not a JSON object is sent as null and does
    // not fail the login.
    const auto extra = ojson::parse(p.extraConf, nullptr, false);
    data["extraConf"] = extra.is_object() ? extra : ojson(nullptr);
    // The key is left out altogether, not sent as null, when this login carries no streak day.
    if (login.loginStreakDay) data["loginStreakDay"] = *login.loginStreakDay;
    data["isNewUser"] = login.isNewUser;
    data["name"] = p.nick;
    data["gender"] = p.gender;
    data["age"] = p.age;
    data["picID"] = p.picId;
    data["mail"] = p.mail;
    return data;
}

}  // namespace

void VersionCheck(ApiContext&, const httplib::Request& req, httplib::Response& res) {
    const std::string ver = req.get_param_value("currentVer");
    // A request without currentVer is not compared and gets the same answer as an up-to-date
    // client.
    if (!ver.empty() && OlderVersion(ver, kCurrentClientVersion)) {
        Send(res, OkReply({{"newVer", kCurrentClientVersion},
                           {"prompt", "A new version is available."},
                           {"force", false},
                           {"uri", ""}}));
        return;
    }
    // Code 0 without "data": nothing to offer.
    Send(res, R"({"code":0,"message":""})");
}

// Logs in by Facebook id when both fbId and fbToken are given, otherwise by device id, so an fbId
// without its token falls through to the guest branch. Each refusal sends its own error code and
// returns, and the cookies are set only once a login is certain.
void Login(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    AddressQuota& quota = *ctx.quota;
    const std::string fbId = req.get_param_value("fbId");
    const std::string fbToken = req.get_param_value("fbToken");
    const std::string deviceId = req.get_param_value("deviceId");
    // The limit is checked before either id reaches the store or the quota.
    if (fbId.size() > kMaxIdBytes || deviceId.size() > kMaxIdBytes) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "id too long"));
        return;
    }
    std::optional<LoginOutcome> login;
    // A new account counts against its client address's hour.
    bool tooMany = false;
    // Handed to the store as a callback, so the quota is drawn on only if the store calls it. The
    // refusal is also noted in tooMany, because an empty login alone does not tell a used-up quota
    // from a storage failure. Both captures are by reference, which holds because the callback is
    // used within this function's own calls.
    const auto mayCreate = [&] {
        tooMany = !quota.TakeGuest(req.remote_addr);
        return !tooMany;
    };
    if (!fbId.empty() && !fbToken.empty()) {
        // The Facebook token cannot be checked without the network; a local server takes it.
        login = store.LoginSocial(fbId, deviceId, mayCreate);
    } else if (!deviceId.empty()) {
        // Reported apart from the result, so that a device tied to a Facebook account gets the
        // code that sends the player to that login instead of a general failure.
        bool facebookBound = false;
        login = store.LoginGuest(deviceId, &facebookBound, mayCreate);
        if (facebookBound) {
            Send(res, ErrorReply(ApiCode::kUseFacebook, "log in with Facebook"));
            return;
        }
    } else {
        Send(res, ErrorReply(ApiCode::kBadRequest, "missing deviceId"));
        return;
    }
    // Has to come before the test for an empty login, which would answer a refused quota as a
    // storage error.
    if (tooMany) {
        Engine::Log::Warning("login refused: address " + req.remote_addr + " made its hour's new accounts");
        Send(res, ErrorReply(ApiCode::kTooEarly, "too many new accounts from this address; try later"));
        return;
    }
    if (!login) {
        Send(res, ErrorReply(ApiCode::kStorage, "login failed"));
        return;
    }
    // In httplib set_header adds a header and does not replace one of the same name, so both
    // cookies go out. HttpOnly keeps skey from page scripts, while uid stays readable to them.
    res.set_header("Set-Cookie", "uid=" + login->player.uidText() + "; Path=/");
    res.set_header("Set-Cookie", "skey=" + login->player.sessionKey + "; Path=/; HttpOnly");
    Engine::Log::Info("login uid " + login->player.uidText() + (login->isNewUser ? " (new)" : ""));
    ojson data = LoginData(*login);
    // Must run before data is moved into the reply on the next line.
    AddSocialLogin(store, login->player.uid, data);
    Send(res, OkReply(std::move(data)));
}

void Update(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = Session(store, req, res);
    // Nothing is sent here when there is no session; the reply is left to Session, which was given
    // res.
    if (!player) return;
    // The player's session key is also the key of the line. Text that fails to decode and text
    // that decodes but does not parse end in the same bad-request reply.
    const auto plain = Unscramble(req.get_param_value("data"), player->sessionKey);
    const auto line = plain ? ParseUpdateLine(*plain) : std::nullopt;
    if (!line) {
        Engine::Log::Warning("update from uid " + player->uidText() + " refused: bad update data");
        Send(res, ErrorReply(ApiCode::kBadRequest, "bad update data"));
        return;
    }
    // The decoded text goes along with the parsed line. The outcomes tell the same line sent
    // again, which is confirmed with the balance, from a different line under a used id, which is
    // refused.
    const UpdateOutcome out = store.ApplyUpdateLine(player->uid, *line, *plain);
    switch (out.status) {
        case UpdateStatus::Applied:
            Send(res, OkReply({{"chips", out.chips}, {"exp", out.exp}}));
            return;
        case UpdateStatus::Replayed:
            // The client lost our reply and sends the same line again: confirm it, apply nothing.
            Engine::Log::Warning("update from uid " + player->uidText() + ": line " + line->lineId +
                                 " was applied before; answered with the balance, nothing applied");
            Send(res, OkReply({{"chips", out.chips}, {"exp", out.exp}}));
            return;
        case UpdateStatus::OverLimit:
            Send(res, ErrorReply(ApiCode::kRefused, "line beyond what the rewards allow"));
            return;
        case UpdateStatus::RepeatedLine:
            Engine::Log::Warning("update from uid " + player->uidText() + " refused: another line under id " +
                                 line->lineId + ", which was applied before");
            Send(res, ErrorReply(ApiCode::kRepeatedLine, "line id already used"));
            return;
        // Any status not named above is answered as a storage error, so a value added to the enum
        // later still gets a reply.
        default:
            Send(res, ErrorReply(ApiCode::kStorage, "update failed"));
            return;
    }
}

void Connect(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = Session(store, req, res);
    if (!player) return;
    const std::string fbId = req.get_param_value("fbId");
    if (fbId.empty() || fbId.size() > kMaxIdBytes || req.get_param_value("fbToken").empty()) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "missing fbId or fbToken"));
        return;
    }
    // Guards the reward below: when the store sets it, the && stops before GrantCredit and the
    // reward is 0. The grant's ref is the constant "first" and not the fbId, so binding a
    // different account asks for the same grant again; when GrantCredit returns false, the reward
    // is 0 too.
    bool alreadyBound = false;
    if (!store.BindFacebook(player->uid, fbId, &alreadyBound)) {
        Send(res, ErrorReply(ApiCode::kRefused, "facebook account belongs to another player"));
        return;
    }
    // The reward is granted once per player, for the first account bound; the client
    // credits it through its change log, which this grant covers.
    const int64_t reward =
        !alreadyBound && store.GrantCredit(player->uid, "connect", "first", Rules::kSocialConnectReward)
            ? Rules::kSocialConnectReward
            : 0;
    // The player was loaded before the grant, and chips is sent as read then, with the reward
    // beside it and not added in.
    Send(res, OkReply({{"chips", player->chips}, {"reward", reward}}));
}

}  // namespace Devserver::UserRoutes
