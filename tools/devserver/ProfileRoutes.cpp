// What the player sets and the records the server keeps for a player.
#include <httplib.h>

#include "devserver/ApiReply.h"
#include "devserver/ApiRoutes.h"
#include "devserver/HttpForms.h"
#include "devserver/PlayerStore.h"

namespace Devserver::ProfileRoutes {
namespace {

using namespace HttpForms;

// Records of every player of one address count against its hour too.
bool AddressAllows(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    if (ctx.quota->TakeRecord(req.remote_addr, req.body.size())) return true;
    Send(res, ErrorReply(ApiCode::kTooEarly, "hourly limit of stored records reached for this address"));
    return false;
}

}  // namespace

void SetProfile(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    PlayerStore& store = ctx.store;
    const auto player = Session(store, req, res);
    if (!player) return;
    // Each field is trimmed; a field left out or blank keeps what is stored, one that is
    // there but wrong refuses the whole change.
    const auto field = [&req](const char* key) { return TrimBlanks(req.get_param_value(key)); };
    const auto number = [&](const char* key, int64_t stored, int64_t most) -> std::optional<int64_t> {
        const std::string text = field(key);
        if (text.empty()) return stored;
        const auto value = ParseInt(text);
        if (!value || *value < 0 || *value > most) return std::nullopt;
        return value;
    };
    const auto picId = number("picID", player->picId, 999);
    const auto age = number("age", player->age, 150);
    std::string gender = field("gender");
    if (gender.empty()) gender = player->gender;
    const bool genderKnown = gender.empty() || gender == "MALE" || gender == "FEMALE" || gender == "none";
    std::string name = field("userName");
    if (name.empty()) name = player->nick;
    std::string mail = field("mail");
    if (!req.has_param("mail")) mail = player->mail;
    if (!picId || !age || !genderKnown || name.size() > 64 || mail.size() > 128) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "bad profile field"));
        return;
    }
    if (!store.SetProfile(player->uid, name, static_cast<int>(*picId), static_cast<int>(*age), gender,
                          mail)) {
        Send(res, ErrorReply(ApiCode::kStorage, "update failed"));
        return;
    }
    Send(res, OkReply());
}

// The device's push id for the player of the session (a "uid" field is not taken).
void PushId(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    const auto player = Session(ctx.store, req, res);
    if (!player) return;
    const std::string pid = req.get_param_value("pid");
    if (pid.empty() || pid.size() > kMaxIdBytes) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "bad pid"));
        return;
    }
    if (!ctx.store.SetPushId(player->uid, pid)) {
        Send(res, ErrorReply(ApiCode::kStorage, "push id not stored"));
        return;
    }
    Send(res, OkReply());
}

void Feedback(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    const auto player = Session(ctx.store, req, res);
    if (!player || !AddressAllows(ctx, req, res)) return;
    SendRecordStatus(
        res, ctx.store.AddReport(player->uid, "feedback",
                                 req.get_param_value("name") + ";" + req.get_param_value("mail") + ";" +
                                     req.get_param_value("data")));
}

void LogStat(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    const auto player = Session(ctx.store, req, res);
    if (!player || !AddressAllows(ctx, req, res)) return;
    SendRecordStatus(res, ctx.store.AddUsageLine(player->uid, req.get_param_value("data")));
}

// Kept only for a player with a session, within the player's daily bounds.
void Report(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    const auto player = Session(ctx.store, req, res);
    if (!player) return;
    const std::string type = req.get_param_value("type");
    if (type.empty()) {
        Send(res, ErrorReply(ApiCode::kBadRequest, "missing type"));
        return;
    }
    if (!AddressAllows(ctx, req, res)) return;
    SendRecordStatus(res, ctx.store.AddReport(player->uid, type, req.get_param_value("data")));
}

}  // namespace Devserver::ProfileRoutes
