/*
 * Routes the hooks of the shared DataManager instance to the maps of one MemoryPlayer, so what the
 * engine stores or credits in a test can be read straight off that object. Constructing a player
 * clears the hooks and modes, then sets just the hooks it can answer; destroying it clears them
 * again. Since there is one set of hooks, two players must not overlap: the later one takes them
 * over, and the first to be destroyed unbinds both.
 */
#pragma once
// Binds the data facade to an in-memory player for one test, and unbinds it afterwards, so every
// test starts from a facade with nothing bound and every mode off.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "slotmath/data/DataManager.h"

namespace Zeph::Data::Fixture {

inline void UnbindFacade() {
    DataManager& data = DataManager::Instance();
    data.readDataFile = nullptr;
    data.isInShield = nullptr;
    data.isShieldSpin = nullptr;
    data.getUserChip = nullptr;
    data.modifyUserChip = nullptr;
    data.getUserExp = nullptr;
    data.setUserExp = nullptr;
    data.incUserExp = nullptr;
    data.initLevelConfig = nullptr;
    data.outputLog = nullptr;
    data.getGameDataLong = nullptr;
    data.setGameDataLong = nullptr;
    data.getUserConfigInt = nullptr;
    data.setUserConfigInt = nullptr;
    data.getInterSceneParamInt = nullptr;
    data.clearInterSceneParamInt = nullptr;
    data.getAsyncParamIntData = nullptr;
    data.DebugMode(false);
    data.WebConfigMode(false);
    data.SetCheckDataLogic(false);
}

class MemoryPlayer {
  public:
    std::map<std::string, std::int64_t> gameData;    // per-user 64-bit values
    std::map<std::string, std::int32_t> interScene;  // values handed between scenes
    std::vector<std::int64_t> credits;               // every ModifyUserChip delta
    std::int64_t exp = 0;

    // The lambdas capture this, so the hooks hold good just as long as the player lives.
    MemoryPlayer() {
        UnbindFacade();
        DataManager& data = DataManager::Instance();
        data.getGameDataLong = [this](const std::string& key) {
            const auto found = gameData.find(key);
            // A key never stored reads as -1, which keeps it apart from a stored 0.
            return found == gameData.end() ? std::int64_t{-1} : found->second;
        };
        data.setGameDataLong = [this](const std::string& key, std::int64_t v) { gameData[key] = v; };
        data.getInterSceneParamInt = [this](const std::string& key) -> std::optional<std::int32_t> {
            const auto found = interScene.find(key);
            if (found == interScene.end()) return std::nullopt;
            return found->second;
        };
        data.clearInterSceneParamInt = [this](const std::string& key) { interScene.erase(key); };
        data.getAsyncParamIntData = [](const std::string&,
                                       std::function<void(std::optional<std::int32_t>)> reply) {
            // The reply comes before the call returns and carries no value.
            reply(std::nullopt);
        };
        data.modifyUserChip = [this](std::int64_t delta, const std::string&) { credits.push_back(delta); };
        data.getUserExp = [this] { return exp; };
    }
    ~MemoryPlayer() { UnbindFacade(); }
    // A copy would have maps no hook points to, and its destructor would unbind the original.
    MemoryPlayer(const MemoryPlayer&) = delete;
    MemoryPlayer& operator=(const MemoryPlayer&) = delete;
};

}  // namespace Zeph::Data::Fixture
