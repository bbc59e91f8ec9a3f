#pragma once
// The slot math's one door to the player's values, the machine data and the level table: a facade of
// callback slots that GameManager binds to the data agent on first use. Unbound slots answer neutral
// values (-1, 0, false, nullopt), so the engine and its tests run without any binding.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "slotmath/config/ConfigData.h"
#include "slotmath/config/SLotDataFile.h"

namespace Zeph::Data {

using LevelRow = std::vector<int64_t>;
using LevelTable = std::vector<LevelRow>;

class DataManager {
  public:
    // The facade of the current engine context, created on first use (Engine::Reset makes a
    // fresh one).
    static DataManager& Instance();
    // The same facade, for an engine to keep: a spin then reads it without a lookup.
    static std::shared_ptr<DataManager> Shared();
    DataManager() = default;
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // Callback slots. GameManager binds each once; tests may set them directly.
    std::function<bool(const std::string& file, std::vector<uint8_t>& data)> readDataFile;
    std::function<bool()> isInShield;
    std::function<bool(int32_t Amount)> isShieldSpin;
    std::function<int64_t()> getUserChip;
    std::function<void(int64_t delta, const std::string& comment)> modifyUserChip;
    std::function<int64_t()> getUserExp;
    std::function<void(int64_t exp)> setUserExp;
    std::function<void(int64_t delta)> incUserExp;
    std::function<bool(LevelTable& listListData)> initLevelConfig;
    // Changes whenever a new level table is stored; the table is filled again at its next use.
    std::function<uint64_t()> levelTableRevision;
    std::function<void(const std::string& text)> outputLog;
    std::function<int64_t(const std::string& key)> getGameDataLong;
    std::function<void(const std::string& key, int64_t lData)> setGameDataLong;
    std::function<int32_t(const std::string& key)> getUserConfigInt;
    std::function<void(const std::string& key, int32_t data)> setUserConfigInt;
    std::function<std::optional<int32_t>(const std::string& key)> getInterSceneParamInt;
    std::function<void(const std::string& key)> clearInterSceneParamInt;
    std::function<void(const std::string& key, std::function<void(std::optional<int32_t>)> reply)>
        getAsyncParamIntData;

    // Forwarding operations; with nothing bound each answers the neutral value.
    bool ReadDataFile(const std::string& file, std::vector<uint8_t>& data) const;  // false, data empty
    bool IsInShield() const;                                                       // false
    bool IsShieldSpin(int32_t Amount) const;                                       // false
    int64_t GetUserChip() const;                                                   // -1
    void ModifyUserChip(int64_t delta, const std::string& comment) const;
    int64_t GetUserExp() const;  // -1
    void SetUserExp(int64_t exp) const;
    void IncUserExp(int64_t delta) const;
    void OutputLog(const std::string& text) const;
    int64_t GetGameDataLong(const std::string& key) const;  // -1
    void SetGameDataLong(const std::string& key, int64_t value) const;
    int32_t GetUserConfigInt(const std::string& key) const;  // 0
    void SetUserConfigInt(const std::string& key, int32_t value) const;
    std::optional<int32_t> GetInterSceneParamInt(const std::string& key) const;  // nullopt
    void ClearInterSceneParamInt(const std::string& key) const;
    void GetAsyncParamIntData(const std::string& key,
                              std::function<void(std::optional<int32_t>)> action) const;

    // Mode flags.
    bool DebugMode() const { return _debugMode; }
    void DebugMode(bool on) { _debugMode = on; }
    bool WebConfigMode() const { return _webConfigMode; }
    void WebConfigMode(bool on) { _webConfigMode = on; }
    void SetCheckDataLogic(bool on) { _checkDataLogic = on; }
    bool GetCheckDataLogic() const { return _checkDataLogic; }

    // Machine data. The configuration of a machine id, loaded once and cached; nullptr when it cannot
    // be read, does not decode, or is not usable by a reel engine (the reason is logged).
    std::shared_ptr<ConfigData> getSlotData(const std::string& id);
    std::shared_ptr<ConfigData> getSlotGameSlotData(const std::string& name);
    // The authoring tool's entry: JSON_TYPE writes the web data file, NORMAL_TYPE the built-in one.
    void CreateSlotDataFile(const std::string& path, const std::string& fileName, EnumDataType dataType);

    // Level table (rows of the level configuration, each followed by its three derived columns).
    const LevelTable& LevelDataList();
    std::optional<LevelRow> GetLevelData(int64_t exp);
    int32_t GetLevelExp(int32_t level);  // 0 for a level outside the table
    int32_t GetMaxLevel();               // 0 for an empty table
    std::optional<LevelRow> GetLevelDataByL(int32_t level);

    // Builds the level table from source rows: each row copied, then a copy of column 1 and the last
    // non-zero columns 3 and 4 met from the first row down. Empty source gives an empty table.
    static LevelTable DeriveLevelTable(const LevelTable& source);

  private:
    // Per instance: the facade itself is per engine context, so a reset drops the cache with it.
    std::mutex _lock;  // guards _dicDataFile
    std::map<std::string, SLotDataFile> _dicDataFile;
    LevelTable _listLevelData;
    uint64_t _levelTableRevision = 0;  // of the stored table _listLevelData was filled from
    bool _checkDataLogic = false;
    bool _webConfigMode = false;
    bool _debugMode = false;
};

}  // namespace Zeph::Data
