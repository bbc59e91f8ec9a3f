#pragma once
// The routes of the HTTP API: what every handler is given (ApiContext), one handler function per
// route grouped by concern, and the one table that registers them all. A handler takes the request
// as the form reading left it (fields parsed, limits checked), so tests can call it directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "devserver/AddressQuota.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Devserver {

class PlayerStore;

// What a genuine receipt names: the product bought and the store's transaction, and the offer
// the purchase was made for (the developer payload's "offer"; empty for a plain pack).
struct VerifiedReceipt {
    std::string productId;
    std::string transactionId;
    std::string offer;
};
// Checks a purchase proof with the store that issued it: what a genuine receipt names, else
// nullopt. Without one no proof counts as verified.
using ReceiptVerifier = std::function<std::optional<VerifiedReceipt>(
    const std::string& type, const std::string& purchase, const std::string& signature)>;

// The asset-bundle file extension of "/static/gab_android/" + id + "_" + version + extension.
inline constexpr const char* kAssetBundleExtension = ".gab";
// The client version this server expects; older clients are offered an update.
inline constexpr const char* kCurrentClientVersion = "3.1.9";

// The server's state the handlers read and change.
struct ApiContext {
    PlayerStore& store;
    std::unique_ptr<AddressQuota> quota;  // new accounts and records per client address
    std::string staticDir;                // gd/, gab_android/ and face/ of the downloads
    nlohmann::ordered_json lobby;         // the lobby table, its gift packs added per request
    std::string vipPage;
    std::string giftCode;
    ReceiptVerifier verifier;
    std::function<int()> wheelSector;  // tests fix where the wheel stops
    std::mutex rngMutex;
    std::mt19937_64 rng;

    // Where the lobby wheel stops (0 to kWheelSectors - 1).
    int NextWheelSector();
};

using RouteHandler = void (*)(ApiContext& ctx, const httplib::Request& req, httplib::Response& res);
struct Route {
    enum class Kind { Get, Form };  // Form: a POST read by HttpForms::Post
    Kind kind;
    const char* path;  // a literal path or a pattern of the library's
    RouteHandler handler;
};

// Every route of the API, registered in this order.
const std::vector<Route>& ApiRouteTable();
void RegisterRoutes(httplib::Server& server, ApiContext& ctx);

#define DEVSERVER_ROUTE(name) void name(ApiContext& ctx, const httplib::Request& req, httplib::Response& res)

// Session and account: "/api/version/check", "/api/user/login", "/api/user/update" (the change
// log: a credit the ledger cannot tie to a grant is refused), "/api/user/connect".
namespace UserRoutes {
DEVSERVER_ROUTE(VersionCheck);
DEVSERVER_ROUTE(Login);
DEVSERVER_ROUTE(Update);
DEVSERVER_ROUTE(Connect);
}  // namespace UserRoutes

// Configuration tables.
namespace ConfigRoutes {
DEVSERVER_ROUTE(Lobby);
DEVSERVER_ROUTE(LevelCfg);
DEVSERVER_ROUTE(IdleCoinBonusCfg);
DEVSERVER_ROUTE(SpinWheelCfg);
DEVSERVER_ROUTE(VipConf);
DEVSERVER_ROUTE(VipPage);
DEVSERVER_ROUTE(TaskPurchaseCfg);
DEVSERVER_ROUTE(Daily7);
DEVSERVER_ROUTE(AchievementCfg);
}  // namespace ConfigRoutes

// Rewards the server decides and pays: free chips, the online bonus, the gift code, the lobby
// wheel and the briefcase game.
namespace RewardRoutes {
DEVSERVER_ROUTE(GetFree);
DEVSERVER_ROUTE(IdleBonusView);
DEVSERVER_ROUTE(IdleBonusReceive);
DEVSERVER_ROUTE(GiftCode);
DEVSERVER_ROUTE(SpinWheel);
DEVSERVER_ROUTE(Pexa);
}  // namespace RewardRoutes

// Shop, purchases, VIP and the seven-day purchase promotion.
namespace ShopRoutes {
DEVSERVER_ROUTE(Shop);
DEVSERVER_ROUTE(Special);
DEVSERVER_ROUTE(Verify);
DEVSERVER_ROUTE(CheckClaimFbPay);
DEVSERVER_ROUTE(UpdVip);
DEVSERVER_ROUTE(TaskPurchaseProgress);
DEVSERVER_ROUTE(TaskPurchaseRecv);
}  // namespace ShopRoutes

// Achievements, the inbox and invitation codes (SocialApi.cpp), and the rewards of invitations
// sent to friends (InviteRewardRoutes.cpp): "/api/user/invitereward" with "kind" "share" (after
// the big win "win" the server settled) or "friends", the recipients "to" (a JSON list of ids) and
// "quota", the friends the client may still claim today. The reply's "paid" is granted to the
// change log, which then carries it; "left" is the day's friends still paid for.
namespace SocialRoutes {
DEVSERVER_ROUTE(UpdAch);
DEVSERVER_ROUTE(ClaimMsg);
DEVSERVER_ROUTE(ChkInv);
DEVSERVER_ROUTE(InviteReward);
}  // namespace SocialRoutes

// The leader boards.
namespace RankRoutes {
DEVSERVER_ROUTE(Weekly);
DEVSERVER_ROUTE(Monthly);
DEVSERVER_ROUTE(VipPoints);
DEVSERVER_ROUTE(DailyWin);
}  // namespace RankRoutes

// What the player sets and the records the server keeps: profile, push id, feedback, usage lines
// and reports.
namespace ProfileRoutes {
DEVSERVER_ROUTE(SetProfile);
DEVSERVER_ROUTE(PushId);
DEVSERVER_ROUTE(Feedback);
DEVSERVER_ROUTE(LogStat);
DEVSERVER_ROUTE(Report);
}  // namespace ProfileRoutes

// Static downloads: machine data, asset bundles and pictures.
namespace StaticRoutes {
DEVSERVER_ROUTE(GameData);
DEVSERVER_ROUTE(AssetBundle);
DEVSERVER_ROUTE(Face);
}  // namespace StaticRoutes

#undef DEVSERVER_ROUTE

}  // namespace Devserver
