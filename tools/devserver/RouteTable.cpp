// The one table of the HTTP API's routes.
#include <httplib.h>

#include "devserver/ApiReply.h"
#include "devserver/ApiRoutes.h"
#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "devserver/HttpForms.h"
#include "platform/engine/Log.h"

namespace Devserver {

// A wheelSector function, when set, decides the sector alone and the random generator is left
// untouched. Otherwise each sector is equally likely; both bounds of the distribution are
// inclusive, hence the minus 1: 8 sectors would give 0 to 7.
int ApiContext::NextWheelSector() {
    if (wheelSector) return wheelSector();
    // Each draw changes the generator's state, and httplib runs requests on several threads, so
    // draws must take turns.
    std::lock_guard lock(rngMutex);
    return static_cast<int>(std::uniform_int_distribution<int>(0, kWheelSectors - 1)(rng));
}

// Each row joins a kind, a path and a handler, and RegisterRoutes is what puts them on the server,
// so a new endpoint needs only a row here. Paths are regular expressions and must match the whole
// request path: /static/gd/s10_42 matches and captures s10 and 42, while /static/gd/s11_42 matches
// nothing.
const std::vector<Route>& ApiRouteTable() {
    using K = Route::Kind;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the language makes this first construction safe across threads.
    static const std::vector<Route> table = {
        // Rewards decided by the server.
        {K::Form, "/api/spinWheel", &RewardRoutes::SpinWheel},
        {K::Form, "/api/minigame/pexa", &RewardRoutes::Pexa},
        // Achievements, inbox, invitation codes.
        {K::Get, "/api/achievement", &ConfigRoutes::AchievementCfg},
        {K::Form, "/api/user/updach", &SocialRoutes::UpdAch},
        {K::Form, "/api/user/claimmsg", &SocialRoutes::ClaimMsg},
        {K::Form, "/api/user/chkinv", &SocialRoutes::ChkInv},
        {K::Form, "/api/user/invitereward", &SocialRoutes::InviteReward},
        // Session.
        {K::Form, "/api/version/check", &UserRoutes::VersionCheck},
        {K::Form, "/api/user/login", &UserRoutes::Login},
        {K::Form, "/api/user/update", &UserRoutes::Update},
        {K::Form, "/api/user/connect", &UserRoutes::Connect},
        // Configuration tables.
        {K::Get, "/api/lobby", &ConfigRoutes::Lobby},
        {K::Get, "/api/levelCfg", &ConfigRoutes::LevelCfg},
        {K::Get, "/api/idleCoinBonusCfg", &ConfigRoutes::IdleCoinBonusCfg},
        {K::Get, "/api/spinWheelCfg", &ConfigRoutes::SpinWheelCfg},
        {K::Get, "/api/vipconf", &ConfigRoutes::VipConf},
        {K::Get, "/vip/", &ConfigRoutes::VipPage},
        {K::Get, "/api/task_purchase_cfg", &ConfigRoutes::TaskPurchaseCfg},
        {K::Get, "/api/daily7", &ConfigRoutes::Daily7},
        // Rewards.
        {K::Form, "/api/chips/getfree", &RewardRoutes::GetFree},
        {K::Form, "/api/idleCoinBonusView", &RewardRoutes::IdleBonusView},
        {K::Form, "/api/idleCoinBonusReceive", &RewardRoutes::IdleBonusReceive},
        {K::Form, "/api/giftcode", &RewardRoutes::GiftCode},
        // Shop, purchases, VIP.
        {K::Get, "/api/shop", &ShopRoutes::Shop},
        {K::Get, R"(/api/shop/special/.*)", &ShopRoutes::Special},
        {K::Form, "/api/shop/verify", &ShopRoutes::Verify},
        {K::Get, R"(/api/shop/checkclaimfbpay/(\d{1,19}))", &ShopRoutes::CheckClaimFbPay},
        {K::Form, "/api/pushid", &ProfileRoutes::PushId},
        {K::Form, "/api/user/updvip", &ShopRoutes::UpdVip},
        {K::Form, "/api/task_purchase_progress", &ShopRoutes::TaskPurchaseProgress},
        {K::Form, "/api/task_purchase_recv", &ShopRoutes::TaskPurchaseRecv},
        // Ranks, profile, records.
        {K::Get, "/api/weeklyRank", &RankRoutes::Weekly},
        {K::Get, "/api/monthlyRank", &RankRoutes::Monthly},
        {K::Get, "/api/vipPointsRank", &RankRoutes::VipPoints},
        {K::Get, "/api/dailyWinRank", &RankRoutes::DailyWin},
        {K::Form, "/api/user/setprofile", &ProfileRoutes::SetProfile},
        {K::Form, "/api/feedback", &ProfileRoutes::Feedback},
        {K::Form, "/api/user/logstat", &ProfileRoutes::LogStat},
        {K::Form, "/api/report", &ProfileRoutes::Report},
        // Static downloads: file names are rebuilt from the validated parts, never taken from the path.
        {K::Get, R"(/static/gd/(s[1-9]|s10)_(\d{1,9}))", &StaticRoutes::GameData},
        {K::Get, R"(/static/gab_android/(s[1-9]|s10)_(\d{1,9})\.gab)", &StaticRoutes::AssetBundle},
        {K::Get, R"(/static/face/([A-Za-z0-9_-]{1,64}\.(png|jpg)))", &StaticRoutes::Face},
    };
    return table;
}

// The registered handlers keep a reference to ctx, so it must outlive the server's last request.
void RegisterRoutes(httplib::Server& server, ApiContext& ctx) {
    // A body above the form limit is cut off by the library and refused by the form reading.
    server.set_payload_max_length(HttpForms::kMaxFormBytes + 1);
    // An exception that leaves a handler ends here as an ordinary error reply. The log gets the
    // request path only; the text of the exception is not read.
    server.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
        Engine::Log::Error("request " + req.path + " failed inside the server");
        HttpForms::Send(res, ErrorReply(ApiCode::kStorage, "server error"));
    });
    for (const Route& route : ApiRouteTable()) {
        // The handler is copied into the closure, so a request does not depend on the loop's route
        // reference.
        const RouteHandler handler = route.handler;
        // Adapts the table's three-argument handlers to the two arguments httplib passes, adding
        // the shared context.
        const auto call = [handler, &ctx](const httplib::Request& req, httplib::Response& res) {
            handler(ctx, req, res);
        };
        // Get rows go straight to the server, and every other kind goes through HttpForms::Post,
        // so a new kind would be treated as a form until it gets its own branch.
        if (route.kind == Route::Kind::Get)
            server.Get(route.path, call);
        else
            HttpForms::Post(server, route.path, call);
    }
}

}  // namespace Devserver
