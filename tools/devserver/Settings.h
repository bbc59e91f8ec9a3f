#pragma once
// The server's settings: command-line flags over built-in defaults. Loopback unless --bind says
// otherwise; port 0 picks a free port (the chosen ports are printed on start).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devserver/GameRules.h"

namespace Devserver {

struct Settings {
    std::string bindAddress = "127.0.0.1";
    uint16_t httpPort = 3009;
    uint16_t socketPort = 4000;
    std::string dbPath = "devserver.db";
    // UTC seconds of the player store's clock; empty: the system clock (tests set a fixed one).
    std::function<int64_t()> clock;
    std::string staticDir;        // empty: the build's generated server data folder
    std::string machineDataDir;   // empty: the build's generated machine data files
    std::string bonusRulesDir;    // each machine's bonus rules "<id>.json"; empty: the source tree's
    uint64_t seed = 0;            // 0: the spin generator is seeded from the system's entropy
    int newPlayerLevel = 1;       // the level a new player starts at
    int64_t newPlayerChips = -1;  // chips of a new player; -1: the game rules' start chips
    // Socket threads: one per core, so spins of different players are decided in parallel.
    int socketThreads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    // A connection that sends nothing for this long is closed, freeing its seat (the client
    // sends a heartbeat every 6 s).
    int idleTimeoutMs = 60000;
    // An HTTP request's head and body must have arrived this long after its first byte, else its
    // connection is closed: a slow sender holds a worker no longer than this.
    int httpRequestDeadlineMs = 10000;
    // HTTP connections served at once (a worker each, made as they are needed).
    int httpWorkers = 256;
    bool logSpins = false;  // a log line for every settled spin (else a periodic count)
    // New guest accounts one client address may make in an hour.
    int guestsPerAddressHour = Rules::kGuestsPerAddressHour;
    // The gift code players may enter (checked here, never in the client); each account redeems it once.
    std::string giftCode = Rules::kDefaultGiftCode;
    // The app store's public key (PEM): receipts it signed are verified and their packs paid.
    // Empty: no receipt is verified.
    std::string storePublicKey;
};

// nullopt (with *error set) for an unknown flag, a missing value or a bad port.
std::optional<Settings> ParseSettings(const std::vector<std::string>& args, std::string* error);
std::string SettingsUsage();

}  // namespace Devserver
