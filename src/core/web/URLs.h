#pragma once
// The game server's address, the API paths and the builders of full addresses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Form fields or query parameters in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

class URLs {
  public:
    static constexpr const char* CUR_VER = "3.1.9";
    static constexpr const char* FACE_PATH = "/static/face/";
    static constexpr const char* GAME_DATA_PATH = "/static/gd/";
    static constexpr const char* GAME_ASSET_BUNDLE_PATH = "/static/gab_android/";
    // Extension of the asset-bundle files the server serves.
    static constexpr const char* ASSET_BUNDLE_EXTENSION = ".gab";

    static constexpr const char* VER_CHECK_URL = "/api/version/check";
    static constexpr const char* LOGIN_URL = "/api/user/login";
    static constexpr const char* UPDATECHIP_URL = "/api/user/update";
    static constexpr const char* CONNECT_URL = "/api/user/connect";
    static constexpr const char* LOBBY_URL = "/api/lobby";
    static constexpr const char* GET_LEVEL_CFG = "/api/levelCfg?clientVer=";
    static constexpr const char* GET_ONLINE_BONUS_CFG = "/api/idleCoinBonusCfg?clientVer=";
    static constexpr const char* spinWheel_CFG = "/api/spinWheelCfg?clientVer=";
    static constexpr const char* DAILY7_CFG = "/api/daily7";
    static constexpr const char* CLAIM_FREE_URL = "/api/chips/getfree";
    static constexpr const char* idleCoinBonusView = "/api/idleCoinBonusView";
    static constexpr const char* idleCoinBonusReceive = "/api/idleCoinBonusReceive";
    static constexpr const char* SHOP_URL = "/api/shop";
    static constexpr const char* SHOP_SPECIAL_URL = "/api/shop/special/";
    static constexpr const char* PURCHASE_VERIFY_URL = "/api/shop/verify";
    static constexpr const char* POLLFBPAY_URL = "/api/shop/checkclaimfbpay";
    static constexpr const char* PUSH_ID_URL = "/api/pushid";
    static constexpr const char* GET_VIP_CFG = "/api/vipconf?clientVer=";
    static constexpr const char* UPLOAD_USER_VIP_PTS = "/api/user/updvip";
    static constexpr const char* TASK_PURCHASE_CFG = "/api/task_purchase_cfg";
    static constexpr const char* TASK_PURCHASE_PROGRESS = "/api/task_purchase_progress";
    static constexpr const char* TASK_PURCHASE_RECV = "/api/task_purchase_recv";
    static constexpr const char* UPDATE_USER_ACHIEVE = "/api/achievement?clientVer=";
    static constexpr const char* UPLOAD_USER_ACHIEVE = "/api/user/updach";
    static constexpr const char* WEEKLY_RANK_URL = "/api/weeklyRank?clientVer=";
    static constexpr const char* VIP_POINTS_RANK_URL = "/api/vipPointsRank?clientVer=";
    static constexpr const char* MONTHLY_RANK_URL = "/api/monthlyRank?clientVer=";
    static constexpr const char* DAILY_RANK_URL = "/api/dailyWinRank?clientVer=";
    static constexpr const char* CHK_USER_INVITE_CODE = "/api/user/chkinv";
    static constexpr const char* SET_USER_PROFILE = "/api/user/setprofile";
    static constexpr const char* Feedback = "/api/feedback";
    static constexpr const char* UPLOAD_USER_DATA = "/api/user/logstat";
    static constexpr const char* REPORT_URL = "/api/report";

    // The game server the client starts with when its settings name none.
    static constexpr const char* kDefaultServer = "127.0.0.1";
    static constexpr int kDefaultHttpPort = 3009;

    // The server's base address: scheme, host and port, no trailing "/". Made from the server
    // and HTTP port the client set at start-up ("http://" unless the server names its scheme;
    // an IPv6 address in brackets), unless an address was set explicitly.
    static std::string URL_PREFIX();
    static void SetServer(std::string_view server, int httpPort);
    // Trailing "/" characters are dropped; an empty address goes back to the server set.
    static void SetUrlPrefix(std::string_view prefix);

    // A full "http://" or "https://" address unchanged, anything else appended to URL_PREFIX.
    static std::string getFullURL(std::string_view path);
    static std::string getFullFaceURL(std::string_view fileName);
    static std::string getGameDataURL(std::string_view gameId, std::int32_t ver);
    static std::string getGameAssetBundleURL(std::string_view gameId, std::int32_t ver);
    // The base address, then (when paramDict is given) "?" and "&name=value" per entry, as written.
    static std::string buildHTTPGetURL(std::string_view baseURL, const std::optional<FormFields>& paramDict);

    static bool IsFullAddress(std::string_view path);
};
