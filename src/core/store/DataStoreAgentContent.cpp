// The data agent's configuration records: lobby, level table, online-bonus table, and the fixed
// tables of machine scenes, tile sprites and VIP badges.
#include <array>
#include <cstdio>

#include "core/store/DataStoreAgent.h"
#include "core/store/StoreKeys.h"
#include "core/util/JsonValue.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"

namespace {

// Both pointers refer to string literals, so entries own nothing and stay valid for the whole run.
struct SceneName {
    const char* gameId;
    const char* scene;
};
// The array's size is part of its type: a new row needs the count raised too. A count above the
// number of rows would leave null ids, which GetLevelName would then compare as strings.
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

}  // namespace

// Sets the reload handler only when none is there, so one assigned before Start stays in place.
void DataStoreAgent::Start() {
    if (!reloadApp) reloadApp = [this] { reloadGame(); };
    RefreshOnlineBonusConfig();
}

// Reads and parses the conf again on each call; nothing is cached here, so callers in a loop
// should keep the result.
std::optional<LobbyData> DataStoreAgent::GetLobbyData() const {
    return GetConfRecord<LobbyData>(StoreKeys::LOBBY);
}

void DataStoreAgent::UpdateLobbyData(const LobbyData& lobbyData) {
    UpdateConfRecord(StoreKeys::LOBBY, lobbyData);
}

// Builds a fixed lobby: four machines, then the social and the collect entry. For i = 3 the item
// is "s3", unlocked at level 3, with a minimum bet of 300.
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

// An empty result covers a missing conf, text without a "slot" array, and a row that does not
// parse.
std::vector<std::vector<std::int64_t>> DataStoreAgent::GetSlotLevelData() const {
    std::vector<std::vector<std::int64_t>> rows;
    const auto text = LocalStorageHelper::GetConf(StoreKeys::LEVEL_CFG);
    if (!text) return rows;
    const Json parsed = JsonText::Parse(*text);
    const Json* slot = JsonValue::Member(parsed, "slot");
    if (!slot || !slot->is_array()) return rows;
    for (const Json& row : *slot) {
        auto values = JsonHelper::parseInt64List(row);
        // One bad row discards the whole table; skipping just that row would shift the index of
        // those after it.
        if (!values) return {};
        rows.push_back(std::move(*values));
    }
    return rows;
}

// --- online bonus -------------------------------------------------------------------------------

void DataStoreAgent::RefreshOnlineBonusConfig() {
    // Sent when no stored table with a usable version is found.
    std::string version = "0";
    if (const auto stored = LocalStorageHelper::GetConf(StoreKeys::ONLINE_BONUS_CFG);
        stored && stored->size() > 10) {
        const Json cfg = JsonText::Parse(*stored);
        const Json* ver = JsonValue::Member(cfg, "ver");
        if (ver && !ver->is_null()) {
            // A string version is taken as it is, because dumping it would add quotes: the JSON
            // string "7" and the number 7 both give 7 here.
            version = ver->is_string() ? ver->get<std::string>() : JsonText::Dump(*ver);
            // The stored table is loaded before the request goes out, so its values are there
            // while the answer is pending or if it fails.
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
        // A missing, non-object or empty "data" leaves the table already loaded untouched.
        if (data && data->is_object() && !data->empty()) LoadOnlineBonusConfig(*data);
    });
}

// Both sources pass through here: the stored table first, then the server's reply when it carries
// one.
void DataStoreAgent::LoadOnlineBonusConfig(const Json& cfg) {
    onlineBonus_.Load(cfg);
}

const std::vector<float>& DataStoreAgent::GetOnlineCoinsDeltaTime() {
    return onlineBonus_.CoinsDeltaTime();
}

float DataStoreAgent::GetOnlineCoinsSpeed(std::int32_t vipLevel) {
    return onlineBonus_.CoinsSpeed(vipLevel);
}

float DataStoreAgent::GetOnlineBonusDeltaTime(std::int32_t vipLevel) {
    return onlineBonus_.BonusDeltaTime(vipLevel);
}

std::int32_t DataStoreAgent::GetVipOnlineBonus(std::int32_t level) const {
    return onlineBonus_.VipBonus(level);
}

std::int32_t DataStoreAgent::GetOnlineBonusVipStg(std::int32_t level, std::int64_t myCoins) const {
    return onlineBonus_.VipStage(level, myCoins);
}

// --- fixed tables ---------------------------------------------------------------------------

std::string DataStoreAgent::GetVipLevelImgae(std::int32_t vipLevel) {
    // Levels 1 to 5 have their own badge, so 3 gives "vip3a"; 0, negative levels and 6 or more
    // fall back to "vip0a".
    if (vipLevel >= 1 && vipLevel <= 5) return "vip" + std::to_string(vipLevel) + "a";
    return "vip0a";
}

bool DataStoreAgent::IsBuiltinGame(std::string_view gameId) {
    // GetGameAssetBundle answers null for these two ids without looking for a bundle file.
    return gameId == "s1" || gameId == "s3";
}

std::optional<std::string> DataStoreAgent::GetLevelName(std::string_view slotMachineId) {
    for (const SceneName& entry : kSceneNames)
        if (slotMachineId == entry.gameId) return std::string(entry.scene);
    return std::nullopt;
}

// Gives the number after the first letter, so "s10" becomes 10, and -1 for an id of the wrong
// form. The form is checked first because stoi throws on text that does not start with a number.
std::int32_t DataStoreAgent::getLevelByGameId(std::string_view gameId) {
    if (!IsMachineId(gameId)) return -1;
    return std::stoi(std::string(gameId.substr(1)));
}

std::optional<std::string> DataStoreAgent::getMainSpriteName(const std::optional<std::string>& slotId,
                                                             bool isBig) {
    // No id gives an empty name, which callers can tell from the none returned for an id outside
    // the range.
    if (!slotId) return std::string();
    const std::int32_t number = getLevelByGameId(*slotId);
    if (number < 1 || number > 11) return std::nullopt;
    char name[16];
    // "s7" gives "007_d" when big and "007_x" otherwise. The range check above keeps the result at
    // five characters, well within the buffer.
    std::snprintf(name, sizeof(name), "%03d_%s", number, isBig ? "d" : "x");
    return std::string(name);
}

// The first item with this id decides. None can mean that there is no lobby record, that it has no
// item list, or that no item matches.
std::optional<std::string> DataStoreAgent::GetSlotURL(std::string_view slotId) const {
    const auto lobby = GetLobbyData();
    if (!lobby || !lobby->items) return std::nullopt;
    for (const LobbyItemData& item : *lobby->items)
        if (item.gameId && *item.gameId == slotId) return item.downloadURL;
    return std::nullopt;
}
