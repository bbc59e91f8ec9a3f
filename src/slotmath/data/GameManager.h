#pragma once
// Binds the data facade's callback slots to the data agent on first use, and owns the cache of machine
// engines (one per SlotGameName). The engine factory, GetSlotEngine, lives with the engines
// (slotmath/engine/GameManagerEngines.cpp); the binding lives in GameManagerBinding.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "slotmath/data/DataManager.h"
#include "slotmath/data/SlotGameName.h"

namespace Zeph::Data {

class SlotEngine;

class GameManager {
  public:
    static constexpr const char* SHIELD_KEY_PREFIX = "shieldKey";

    // Creates the singleton on first use and runs Initialize on it once.
    static GameManager& Instance();

    // Binds every slot of DataManager::Instance() and creates the empty engine cache.
    void Initialize();

    // The engine of a machine, made and initialised on first request and cached; nullptr for a machine
    // without an engine or whose initialisation failed (not cached, so the next request tries again).
    SlotEngine* GetSlotEngine(SlotGameName name);

    // The same one-byte scramble as FileIOHelper::BytesXor.
    static void BytesXor(std::span<uint8_t> buffer);

    // The lobby's game settings that the slot math reads (from the lobby data, when there is any).
    struct LobbyGameSettings {
        int32_t maxMultiple = 0;   // the multiple cap of present spins
        int32_t freeSpins = 0;     // daily present spins below VIP level 1
        int32_t vipFreeSpins = 0;  // daily present spins from VIP level 1
    };
    // Where those come from; unset (or answering none) means there is no lobby data yet.
    static inline std::function<std::optional<LobbyGameSettings>()> lobbyGameSettings;
    static inline std::function<int32_t()> vipLevel;

    // The operations bound to the facade's slots (forwarding to the data agent; with no agent the
    // facade's neutral answers).
    static bool ReadDataFile(const std::string& file, std::vector<uint8_t>& data);
    static int64_t GetUserChip();
    static void ModifyUserChip(int64_t delta, const std::string& comment);
    static int64_t GetUserExp();
    static void SetUserExp(int64_t exp);
    static void IncUserExp(int64_t delta);
    static int64_t GetLGameData(const std::string& key);
    static void SetLGameData(const std::string& key, int64_t value);
    static int32_t GetUserConfigInt(const std::string& key);
    static void SetUserConfigInt(const std::string& key, int32_t value);
    // Inside the protected period: the lobby's shield settings switch it on (rookie or customer,
    // a positive length in minutes) and the player record's shield time is at most that long ago.
    static bool IsInShield();
    // Inside the period, one test of a bet: true at most once per threshold (kept per player
    // under "shieldKey" + two digits, or "customer_shieldKey_" + two digits), for the first
    // unused threshold not below chips / Amount. False for a bet of 0 or less.
    static bool IsShieldSpin(int32_t Amount);
    static bool InitLevelConfig(LevelTable& list);
    // Rows of a level configuration text {"ver": ..., "slot": [[...], ...]}; empty when malformed.
    static LevelTable ParseSlotLevelRows(std::string_view text);
    static void OutputLog(const std::string& text);
    static std::optional<int32_t> GetInterSceneParamInt(const std::string& key);
    static void ClearInterSceneParamInt(const std::string& key);
    static void GetAsyncParamIntData(const std::string& key,
                                     std::function<void(std::optional<int32_t>)> action);

    // The engine cache of the current engine context, filled by GetSlotEngine; a fresh context
    // starts with an empty one.
    static std::map<SlotGameName, std::shared_ptr<SlotEngine>>& SlotEngineDic();

  private:
    struct PerContext;
    GameManager() = default;
    // Binds the slots to the operations above (GameManagerBinding.cpp).
    static void BindDataManager(DataManager& data);
};

}  // namespace Zeph::Data
