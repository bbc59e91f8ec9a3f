// The data agent's configuration records: lobby, level table, online-bonus table, and the fixed
// tables of machine scenes, tile sprites and VIP badges.
#include <array>
#include <cmath>
#include <cstdio>

#include "core/store/DataStoreAgent.h"
#include "core/store/StoreKeys.h"
#include "core/util/JsonValue.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"

namespace {

constexpr std::array<float, 6> kBuiltInSecondsPerCoin = {2.0f,        1.0f,         0.4f,
                                                         0.21739131f, 0.108695656f, 0.054054055f};
constexpr std::array<std::int32_t, 6> kBuiltInMaxBonus = {20000, 40000, 80000, 150000, 300000, 600000};

struct SceneName {
    const char* gameId;
    const char* scene;
};
constexpr std::array<SceneName, 10> kSceneNames = {{{"s1", "RuzavEzirud"},
                                                    {"s2", "LuckyVegas"},
                                                    {"s3", "Pirate"},
                                                    {"s4", "CandyMagic"},
                                                    {"s5", "ForestAdventure"},
                                                    {"s6", "Classic7"},
                                                    {"s7", "MythsOfGreece"},
                                                    {"s8", "Zerirev"},
                                                    {"s9", "Witch"},
                                                    {"s10", "IceFire"}}};

std::optional<std::int32_t> IntOfText(const Json* value) {
    return value ? JsonValue::ToInt32(*value) : std::nullopt;
}

}  // namespace

void DataStoreAgent::Start() {
    if (!reloadApp) reloadApp = [this] { reloadGame(); };
    RefreshOnlineBonusConfig();
}

std::optional<LobbyData> DataStoreAgent::GetLobbyData() const {
    return GetConfRecord<LobbyData>(StoreKeys::LOBBY);
}

void DataStoreAgent::UpdateLobbyData(const LobbyData& lobbyData) {
    UpdateConfRecord(StoreKeys::LOBBY, lobbyData);
}

std::vector<LobbyItemData> DataStoreAgent::GetDefaultLobbyItemData() {
    std::vector<LobbyItemData> items;
    for (std::int32_t i = 1; i <= 4; ++i) {
        LobbyItemData item;
        item.type = LobbyItemType::Slot;
        item.gameId = "s" + std::to_string(i);
        item.unlockLevel = i;
        item.minBet = 100 * i;
        items.push_back(std::move(item));
    }
    LobbyItemData social;
    social.type = LobbyItemType::Social;
    items.push_back(social);
    LobbyItemData collect;
    collect.type = LobbyItemType::Collect;
    items.push_back(collect);
    return items;
}

std::vector<std::vector<std::int64_t>> DataStoreAgent::GetSlotLevelData() const {
    std::vector<std::vector<std::int64_t>> rows;
    const auto text = LocalStorageHelper::GetConf(StoreKeys::LEVEL_CFG);
    if (!text) return rows;
    const Json parsed = JsonText::Parse(*text);
    const Json* slot = JsonValue::Member(parsed, "slot");
    if (!slot || !slot->is_array()) return rows;
    for (const Json& row : *slot) {
        auto values = JsonHelper::parseInt64List(row);
        if (!values) return {};
        rows.push_back(std::move(*values));
    }
    return rows;
}

// --- online bonus -------------------------------------------------------------------------------

void DataStoreAgent::RefreshOnlineBonusConfig() {
    std::string version = "0";
    if (const auto stored = LocalStorageHelper::GetConf(StoreKeys::ONLINE_BONUS_CFG);
        stored && stored->size() > 10) {
        const Json cfg = JsonText::Parse(*stored);
        const Json* ver = JsonValue::Member(cfg, "ver");
        if (ver && !ver->is_null()) {
            version = ver->is_string() ? ver->get<std::string>() : JsonText::Dump(*ver);
            LoadOnlineBonusConfig(cfg);
        }
    }
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) return;
    web->GetOnlineBonusConfig(version, [this](bool ok, const std::optional<std::string>& text) {
        Engine::Log::Info("GetOnlineBonusConfig " + text.value_or(""));
        if (!ok || !text) return;
        const Json reply = JsonText::Parse(*text);
        const Json* data = JsonValue::Member(reply, "data");
        if (data && data->is_object() && !data->empty()) LoadOnlineBonusConfig(*data);
    });
}

void DataStoreAgent::LoadOnlineBonusConfig(const Json& cfg) {
    _freeBonusOnlineCoinsDeltaTime.clear();
    _freeBonusOnlineStgs.clear();
    _dictOnlineBonusCfg.clear();
    if (const Json* stages = JsonValue::Member(cfg, "stg"); stages && stages->is_array()) {
        for (const Json& stage : *stages)
            if (auto v = JsonValue::ToInt32(stage)) _freeBonusOnlineStgs.push_back(*v);
    }
    const Json* rows = JsonValue::Member(cfg, "cfg");
    if (!rows || !rows->is_object()) return;
    for (const auto& [key, row] : rows->items()) {
        const auto level = JsonValue::ToInt32(Json(key));
        const auto vip = IntOfText(JsonValue::Member(row, "vipLevel"));
        const auto hours = IntOfText(JsonValue::Member(row, "maxHour"));
        const auto bonus = IntOfText(JsonValue::Member(row, "maxBonus"));
        if (!level || !vip || !hours || !bonus) {
            Engine::Log::Warning("online bonus row " + key + " unreadable");
            continue;
        }
        _dictOnlineBonusCfg[*level] = OnlineBonusCfgItem{*vip, *hours, *bonus};
        // A row without coins or hours would divide by zero: its entry is 0, which the readers
        // below take as "no idle coins" (the list stays indexed by VIP level).
        const bool usable = *hours > 0 && *bonus > 0;
        _freeBonusOnlineCoinsDeltaTime.push_back(
            usable ? static_cast<float>(*hours) * 3600.0f / static_cast<float>(*bonus) : 0.0f);
    }
}

const std::vector<float>& DataStoreAgent::GetOnlineCoinsDeltaTime() {
    if (_freeBonusOnlineCoinsDeltaTime.size() <= 4)
        _freeBonusOnlineCoinsDeltaTime.assign(kBuiltInSecondsPerCoin.begin(), kBuiltInSecondsPerCoin.end());
    return _freeBonusOnlineCoinsDeltaTime;
}

float DataStoreAgent::GetOnlineCoinsSpeed(std::int32_t vipLevel) {
    if (const auto it = _dictOnlineBonusCfg.find(vipLevel); it != _dictOnlineBonusCfg.end()) {
        const OnlineBonusCfgItem& row = it->second;
        if (row.maxHour > 0 && row.maxBonus > 0)
            return static_cast<float>(row.maxBonus) / (static_cast<float>(row.maxHour) * 3600.0f);
    }
    const float seconds = GetOnlineBonusDeltaTime(vipLevel);
    return seconds > 0 ? 1.0f / seconds : 0.0f;
}

float DataStoreAgent::GetOnlineBonusDeltaTime(std::int32_t vipLevel) {
    if (vipLevel < 0 || vipLevel > 5) return 0.0f;
    const auto& list = GetOnlineCoinsDeltaTime();
    if (static_cast<std::size_t>(vipLevel) >= list.size()) return 0.0f;
    return list[static_cast<std::size_t>(vipLevel)];
}

std::int32_t DataStoreAgent::GetVipOnlineBonus(std::int32_t level) const {
    if (const auto it = _dictOnlineBonusCfg.find(level); it != _dictOnlineBonusCfg.end())
        return it->second.maxBonus;
    if (level < 0 || level >= static_cast<std::int32_t>(kBuiltInMaxBonus.size())) return 0;
    return kBuiltInMaxBonus[static_cast<std::size_t>(level)];
}

std::int32_t DataStoreAgent::GetOnlineBonusVipStg(std::int32_t level, std::int64_t myCoins) const {
    const auto it = _dictOnlineBonusCfg.find(level);
    const std::int32_t maxBonus = it == _dictOnlineBonusCfg.end() ? 0 : it->second.maxBonus;
    // Without a cap any positive coin count passes every stage.
    const float ratio = maxBonus > 0 ? static_cast<float>(myCoins) * 100.0f / static_cast<float>(maxBonus)
                                     : (myCoins > 0 ? INFINITY : 0.0f);
    for (std::size_t i = _freeBonusOnlineStgs.size(); i-- > 0;)
        if (static_cast<float>(_freeBonusOnlineStgs[i]) < ratio) return static_cast<std::int32_t>(i);
    return 0;
}

// --- fixed tables ---------------------------------------------------------------------------

std::string DataStoreAgent::GetVipLevelImgae(std::int32_t vipLevel) {
    if (vipLevel >= 1 && vipLevel <= 5) return "vip" + std::to_string(vipLevel) + "a";
    return "vip0a";
}

bool DataStoreAgent::IsBuiltinGame(std::string_view gameId) {
    return gameId == "s1" || gameId == "s3";
}

std::optional<std::string> DataStoreAgent::GetLevelName(std::string_view slotMachineId) {
    for (const SceneName& entry : kSceneNames)
        if (slotMachineId == entry.gameId) return std::string(entry.scene);
    return std::nullopt;
}

std::int32_t DataStoreAgent::getLevelByGameId(std::string_view gameId) {
    if (!IsMachineId(gameId)) return -1;
    return std::stoi(std::string(gameId.substr(1)));
}

std::optional<std::string> DataStoreAgent::getMainSpriteName(const std::optional<std::string>& slotId,
                                                             bool isBig) {
    if (!slotId) return std::string();
    const std::int32_t number = getLevelByGameId(*slotId);
    if (number < 1 || number > 11) return std::nullopt;
    char name[16];
    std::snprintf(name, sizeof(name), "%03d_%s", number, isBig ? "d" : "x");
    return std::string(name);
}

std::optional<std::string> DataStoreAgent::GetSlotURL(std::string_view slotId) const {
    const auto lobby = GetLobbyData();
    if (!lobby || !lobby->items) return std::nullopt;
    for (const LobbyItemData& item : *lobby->items)
        if (item.gameId && *item.gameId == slotId) return item.downloadURL;
    return std::nullopt;
}
