// Binds the data facade's slots to the GameManager operations that forward to the data agent.
#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "slotmath/config/ConfigDataTag.h"
#include "slotmath/config/FileIOHelper.h"
#include "slotmath/data/GameManager.h"

namespace Zeph::Data {
namespace {

// Machine ids are plain names; anything else never reaches a file path.
bool PlainName(const std::string& file) {
    // An empty name is refused here, since the loop below would let it through.
    if (file.empty()) return false;
    // The characters are read as unsigned because std::isalnum is undefined for the negative
    // values a plain char can hold.
    for (const unsigned char c : file)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

// The built-in machine data file "Data/" + file + "_9", a resource under the content folders
// set at start-up.
std::optional<std::vector<uint8_t>> GetGameData(const std::string& file) {
    // The name is tested before the path is built, so a name such as "../x" ends here and is never
    // handed to Load.
    if (!PlainName(file)) return std::nullopt;
    const auto resource = Engine::Resources::Load("Data/" + file + "_9");
    if (!resource) return std::nullopt;
    const std::string& bytes = resource->text();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

// Fills the callback slots through which DataManager reaches player values, files and settings.
// LevelDataList tests levelTableRevision and initLevelConfig before it calls them.
void GameManager::BindDataManager(DataManager& data) {
    data.readDataFile = &GameManager::ReadDataFile;
    data.isInShield = &GameManager::IsInShield;
    data.isShieldSpin = &GameManager::IsShieldSpin;
    data.getUserChip = &GameManager::GetUserChip;
    data.modifyUserChip = &GameManager::ModifyUserChip;
    data.getUserExp = &GameManager::GetUserExp;
    data.setUserExp = &GameManager::SetUserExp;
    data.incUserExp = &GameManager::IncUserExp;
    data.getGameDataLong = &GameManager::GetLGameData;
    data.setGameDataLong = &GameManager::SetLGameData;
    data.getUserConfigInt = &GameManager::GetUserConfigInt;
    data.setUserConfigInt = &GameManager::SetUserConfigInt;
    data.initLevelConfig = &GameManager::InitLevelConfig;
    // Without a web client the revision is 0, so a level table already read at revision 0 is kept
    // until a client reports another number.
    data.levelTableRevision = [] {
        const WebServiceClient* web = WebServiceClient::Current();
        return web ? web->LevelConfigRevision() : uint64_t{0};
    };
    data.outputLog = &GameManager::OutputLog;
    data.getInterSceneParamInt = &GameManager::GetInterSceneParamInt;
    data.clearInterSceneParamInt = &GameManager::ClearInterSceneParamInt;
    data.getAsyncParamIntData = &GameManager::GetAsyncParamIntData;
}

// The output is emptied first, so a failed read leaves the caller with no bytes from an earlier
// file.
bool GameManager::ReadDataFile(const std::string& file, std::vector<uint8_t>& data) {
    data.clear();
    // The game always decodes the built-in binary form.
    DataManager::Instance().WebConfigMode(false);
    Engine::Log::Info("data file : " + file);
    auto bytes = GetGameData(file);
    // An empty resource counts as missing, so true means at least one byte.
    if (!bytes || bytes->empty()) {
        Engine::Log::Error("no game data " + file);
        return false;
    }
    data = std::move(*bytes);
    Engine::Log::Info("got game data len " + std::to_string(data.size()) + " , file : " + file);
    return true;
}

// Returns the integer rows of the "slot" array, or an empty table when the text is not usable.
// Parsing without exceptions gives a discarded value for malformed text, which is not an object
// and so takes the first return.
LevelTable GameManager::ParseSlotLevelRows(std::string_view text) {
    LevelTable rows;
    const auto doc = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return rows;
    const auto slot = doc.find("slot");
    if (slot == doc.end() || !slot->is_array()) return rows;
    for (const auto& row : *slot) {
        // One bad row drops the whole table: {"slot":[[1,0],[2,"x"]]} gives no rows, not one.
        // InitLevelConfig can then fall back to the built-in table instead of keeping half of a
        // damaged one.
        if (!row.is_array()) return {};
        LevelRow values;
        for (const auto& v : row) {
            if (!v.is_number_integer()) return {};
            values.push_back(v.get<int64_t>());
        }
        rows.push_back(std::move(values));
    }
    return rows;
}

// Leaves the list untouched and returns false when neither source gives rows.
bool GameManager::InitLevelConfig(LevelTable& list) {
    // The stored level configuration, or on a first start the built-in one it is copied from.
    auto text = LocalStorageHelper::GetConf(StoreKeys::LEVEL_CFG);
    LevelTable rows = text ? ParseSlotLevelRows(*text) : LevelTable{};
    // Covers both a missing stored text and one that does not parse.
    if (rows.empty()) {
        text = Engine::Resources::LoadText("Data/level");
        if (text) rows = ParseSlotLevelRows(*text);
    }
    if (rows.empty()) return false;
    list = DataManager::DeriveLevelTable(rows);
    return true;
}

void GameManager::OutputLog(const std::string& text) {
    Engine::Log::Error(text);
}

// Two keys are answered from the lobby's settings and never reach the data agent; other keys are
// forwarded to it.
std::optional<int32_t> GameManager::GetInterSceneParamInt(const std::string& key) {
    if (key == ConfigDataTag::L_max_Multiple) {
        const auto lobby = lobbyGameSettings ? lobbyGameSettings() : std::nullopt;
        // Below 1 every charge-free draw would be refused and redrawn for ever.
        return lobby && lobby->maxMultiple >= 1 ? lobby->maxMultiple : 100;
    }
    if (key == ConfigDataTag::L_free_spins) {
        const auto lobby = lobbyGameSettings ? lobbyGameSettings() : std::nullopt;
        if (!lobby) return 0;
        // A missing vipLevel callback counts as level 0. A negative setting means the default: at
        // level 2 a vipFreeSpins of -1 gives 10, while 0 stays 0.
        if ((vipLevel ? vipLevel() : 0) >= 1) return lobby->vipFreeSpins < 0 ? 10 : lobby->vipFreeSpins;
        return lobby->freeSpins < 0 ? 0 : lobby->freeSpins;
    }
    const auto* agent = DataStoreAgent::Instance();
    return agent ? agent->GetInterSceneParamInt(key) : std::nullopt;
}

void GameManager::ClearInterSceneParamInt(const std::string& key) {
    if (auto* agent = DataStoreAgent::Instance()) agent->ClearInterSceneParamInt(key);
}

void GameManager::GetAsyncParamIntData(const std::string& /*key*/,
                                       std::function<void(std::optional<int32_t>)> action) {
    // Answers at once, before returning, and with no value whatever the key.
    if (action) action(std::nullopt);
}

}  // namespace Zeph::Data
