#pragma once
// The lobby configuration as the client stores it (conf "lb"): the background picture, the
// free-chips timer, the Facebook-connect reward, the tiles, the spin-protection settings, the
// game tuning values and the gift offers. The server's reply uses other member names; its reader
// is WebServiceClient::parseLobbyData (LobbyDataReply.cpp).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lobby/SmallRecords.h"
#include "core/util/IJSONObj.h"

struct LobbyItemType {
    static constexpr std::int32_t ComingSoon = 0;
    static constexpr std::int32_t Social = 1;
    static constexpr std::int32_t Collect = 2;
    static constexpr std::int32_t Slot = 3;
    static constexpr std::int32_t SlotBig = 4;
    static constexpr std::int32_t Promo = 5;
    static constexpr std::int32_t LastSlot = 6;
};

struct LobbyItemSlotFlag {
    static constexpr std::int32_t None = 0;
    static constexpr std::int32_t Featured = 1;
    static constexpr std::int32_t Special = 2;
    static constexpr std::int32_t New = 3;
    static constexpr std::int32_t Hot = 4;
    static constexpr std::int32_t ComingSoon = 5;
};

struct LoginResult {
    static constexpr std::int32_t OK = 0;
    static constexpr std::int32_t FAILED = -1;
};

struct LoginRetcode {
    static constexpr std::int32_t USE_FB = 2002;
};

// A machine id has the form "s" and one or two digits ("s1" .. "s99"). Server texts name files,
// resource paths and scenes only once they pass this check.
bool IsMachineId(std::string_view id);

class FreeChipsConf : public IJSONObj {
  public:
    std::int32_t intervalMin = 0;
    std::int32_t amount = 0;

    Json ToJSONObj() const override;
    bool LoadFromJSONObj(const Json& objDict) override;  // both members required
};

class LobbyItemData : public IJSONObj {
  public:
    static constexpr std::int32_t DEFAULT_SIZE = 65538;  // 0x00010002

    std::int32_t type = 0;
    std::optional<std::string> gameId;
    std::int32_t unlockLevel = 0;
    std::int32_t sceneVersion = 0;
    std::int32_t dataVersion = 0;
    std::int32_t minBet = 0;
    std::optional<std::string> panelURL;
    std::optional<std::string> downloadURL;
    std::int32_t position = 0;
    std::int32_t size = 0;  // entries from the reply keep 0; the stored form defaults to 65538
    std::int32_t flag = 0;
    std::int32_t jackpotPool = 0;

    Json ToJSONObj() const override;
    bool LoadFromJSONObj(const Json& objDict) override;
};

class LobbyGameConf : public IJSONObj {
  public:
    std::int32_t betMultiple = 40;
    std::int32_t promoLessChips = 3000;
    std::int32_t promoAmountMul = 3;
    std::int32_t promoLessChips2 = 5000;
    std::int32_t maxMultiple = 100;
    std::int32_t newUserFreeSpin = 5;
    std::int32_t noviceLessChips = 2500;
    std::int32_t noviceMoreChips = 15000;
    std::int32_t freeSpins = 5;
    std::int32_t vipFreeSpins = 10;

    Json ToJSONObj() const override;
    // Always true: a member that is missing or unreadable keeps its default.
    bool LoadFromJSONObj(const Json& objDict) override;
};

class ShieldInfoConf : public IJSONObj {
  public:
    bool _rookie = false;
    std::optional<std::vector<std::int32_t>> _rookieDataList;
    bool _customer = false;
    std::optional<std::vector<std::int32_t>> _customerDataList;
    std::int32_t _multiAmount = 0;
    std::int32_t _shieldMinute = 0;

    Json ToJSONObj() const override;
    // False only for a threshold list holding an element that is no integer.
    bool LoadFromJSONObj(const Json& objDict) override;
};

class GiftItemData : public IJSONObj {
  public:
    static constexpr std::int64_t DEFAULT_COLOR = 4294902015;  // 0xFFFF00FF

    std::optional<std::string> name;
    std::optional<std::string> sku;
    std::optional<std::string> tip;
    std::optional<std::string> image;
    std::string startTime;
    std::string endTime;
    std::int32_t id = 0;
    std::int32_t countDown = 0;
    std::int32_t maxBuy = 1;
    std::int32_t debug = 0;
    std::int32_t icon = 0;
    std::optional<std::vector<std::int64_t>> bonusList;
    std::int64_t color = DEFAULT_COLOR;
    bool downLoadOK = false;

    // The server's keys, which the stored form keeps.
    Json ToJSONObj() const override;
    // False without "id" (an integer), "name" or a text "sku".
    bool LoadFromJSONObj(const Json& objDict) override;
};

class GiftsConf {
  public:
    std::optional<std::vector<GiftItemData>> items;
};

class LobbyData : public IJSONObj {
  public:
    std::optional<std::string> bgURL;
    FreeChipsConf freeChipsConf;
    SocialConnectConf socialConnectConf;
    std::optional<std::vector<LobbyItemData>> items;
    std::int32_t dontSortItems = 0;
    std::optional<std::vector<std::vector<std::int64_t>>> levelConfig;
    std::optional<ShieldInfoConf> shieldInfoConf;
    std::optional<LobbyGameConf> lobbyGameConf;
    std::optional<GiftsConf> giftsConf;

    Json ToJSONObj() const override;
    bool LoadFromJSONObj(const Json& objDict) override;
};

// The lobby's jackpot pools: grown every frame by the data agent once a key list is set.
class JackpotModel {
  public:
    std::map<std::string, std::int32_t, std::less<>> pools;
    std::optional<std::vector<std::string>> keys;

    void Init(std::vector<std::string> poolKeys) { keys = std::move(poolKeys); }
    // Adds 100 to 199 (from `random`, any value) to each listed pool.
    void Update(std::uint32_t random);
};
