// The configuration tables the client downloads.
#include <httplib.h>

#include "devserver/AchievementTable.h"
#include "devserver/ApiReply.h"
#include "devserver/ApiRoutes.h"
#include "devserver/GameTables.h"
#include "devserver/HttpForms.h"
#include "devserver/OfferTables.h"
#include "devserver/PlayerStore.h"
#include "devserver/TaskPurchase.h"

namespace Devserver::ConfigRoutes {
namespace {

using ojson = nlohmann::ordered_json;
using HttpForms::Send;

// For tables that depend on the client's version: Refresh gets the table together with the
// request's clientVer, and its result goes into the usual OK reply.
void SendRefreshed(const ojson& table, const httplib::Request& req, httplib::Response& res) {
    Send(res, OkReply(Refresh(table, req.get_param_value("clientVer"))));
}

}  // namespace

// The lobby's gift packs end at times of the server's clock; the rest of the table is fixed.
void Lobby(ApiContext& ctx, const httplib::Request&, httplib::Response& res) {
    // Works on a copy, because ctx.lobby serves every request and the time-dependent gifts must
    // not be written into it.
    ojson data = ctx.lobby;
    data["gifts_config"] = GiftsTable(ctx.store.Now());
    Send(res, OkReply(std::move(data)));
}

void LevelCfg(ApiContext&, const httplib::Request& req, httplib::Response& res) {
    SendRefreshed(LevelTable(), req, res);
}

void IdleCoinBonusCfg(ApiContext&, const httplib::Request& req, httplib::Response& res) {
    SendRefreshed(OnlineBonusTable(), req, res);
}

void SpinWheelCfg(ApiContext&, const httplib::Request& req, httplib::Response& res) {
    SendRefreshed(WheelTable(), req, res);
}

void VipConf(ApiContext&, const httplib::Request& req, httplib::Response& res) {
    SendRefreshed(VipTable(), req, res);
}

// The one answer here that is not wrapped by OkReply: the page goes out as plain HTML.
void VipPage(ApiContext& ctx, const httplib::Request&, httplib::Response& res) {
    res.set_content(ctx.vipPage, "text/html; charset=utf-8");
}

// Built anew for each request from the store's clock, the same clock the lobby's gifts use, so
// both agree on what time it is.
void TaskPurchaseCfg(ApiContext& ctx, const httplib::Request&, httplib::Response& res) {
    Send(res, OkReply(TaskPurchaseConfig(ctx.store.Now())));
}

// Takes neither clock nor client version, so the table is sent just as Daily7Table returns it.
void Daily7(ApiContext&, const httplib::Request&, httplib::Response& res) {
    Send(res, OkReply(Daily7Table()));
}

void AchievementCfg(ApiContext&, const httplib::Request& req, httplib::Response& res) {
    SendRefreshed(AchievementTable(), req, res);
}

}  // namespace Devserver::ConfigRoutes
